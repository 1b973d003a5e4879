#pragma once

#include <memory>
#include <string>
#include <vector>

#include "effects/EmbeddedEffect.h"
#include "values/IValue.h"

namespace smokestack {

// Sends one analytics event: a name, optionally a value and named parameters (in order; their
// keys must be distinct).
class LogEvent : public EmbeddedEffect {
public:
    struct CustomParam {
        std::string key;
        std::shared_ptr<IAccessor<std::string>> value;
    };

    std::shared_ptr<IAccessor<std::string>> eventName;
    std::shared_ptr<IAccessor<std::string>> eventValue;  // optional
    std::vector<CustomParam> customParams;
    bool hasCustomParams = false;  // authored with a parameter list (even an empty one)

    void Apply() override;
    bool IsReady() override { return true; }
};

}  // namespace smokestack
