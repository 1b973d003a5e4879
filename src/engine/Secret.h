#pragma once

#include <cstdlib>
#include <string>
#include <utility>

namespace eng {

// A key or token of an outside service (the ad service's SDK key, the attribution service's app
// token). It is a setting given to the game from outside (an environment variable), never part
// of the source, and it cannot be written out by accident: there is no text conversion, only
// reveal() for the service that needs it. Log lines say whether it is set, never what it is.
class Secret {
public:
    Secret() = default;
    explicit Secret(std::string value) : value_(std::move(value)) {}

    // The value of an environment variable; empty when unset.
    static Secret fromEnvironment(const char* name) {
        const char* value = name ? std::getenv(name) : nullptr;
        return Secret(value ? value : "");
    }

    bool empty() const { return value_.empty(); }
    // For log lines: "set" or "not set".
    const char* state() const { return value_.empty() ? "not set" : "set"; }
    const std::string& reveal() const { return value_; }

private:
    std::string value_;
};

}  // namespace eng
