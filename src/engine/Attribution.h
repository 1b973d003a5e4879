#pragma once

#include <cstddef>
#include <deque>
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/JsonLinesFile.h"
#include "engine/Secret.h"
#include "engine/UtcText.h"

namespace eng {

class UtcClock;

// How the install-attribution service is started.
struct AttributionConfig {
    std::string environment = "production";
    std::string logLevel = "info";
    bool sendInBackground = true;
    Secret appToken;  // never logged
};

// The install-attribution service: it tracks event tokens. Tokens tracked before start() are
// kept too (a phone's service queues them until it starts). Nothing is kept while the player
// has switched collection off.
class Attribution {
public:
    virtual ~Attribution() = default;

    void start(AttributionConfig config);
    bool started() const { return started_; }
    const AttributionConfig& config() const { return config_; }

    void setAllowed(bool allowed) { allowed_ = allowed; }
    bool allowed() const { return allowed_; }
    void trackEvent(std::string_view token) {
        if (allowed_) record(token);
    }
    virtual void flush() {}

protected:
    virtual void record(std::string_view token) = 0;

private:
    AttributionConfig config_;
    bool started_ = false;
    bool allowed_ = true;
};

// Keeps the tokens in a size-bounded log of JSON lines:
//   {"time":"2026-01-01T00:00:00.000Z","token":"SwitchLot"}
class LocalAttribution : public Attribution {
public:
    LocalAttribution(std::filesystem::path file, const UtcClock& clock,
                     std::uintmax_t maxBytes = JsonLinesFile::kDefaultMaxBytes);
    void flush() override { file_.flush(); }
    const JsonLinesFile& file() const { return file_; }

protected:
    void record(std::string_view token) override;

private:
    JsonLinesFile file_;
    const UtcClock& clock_;
    UtcTextCache time_;
    std::string line_;
};

// Keeps the latest tokens in memory (tests, and runs without a data folder).
class RecordingAttribution : public Attribution {
public:
    static constexpr std::size_t kKept = 1024;
    const std::deque<std::string>& tokens() const { return tokens_; }
    void clear() { tokens_.clear(); }

protected:
    void record(std::string_view token) override {
        if (tokens_.size() >= kKept) tokens_.pop_front();
        tokens_.emplace_back(token);
    }

private:
    std::deque<std::string> tokens_;
};

}  // namespace eng
