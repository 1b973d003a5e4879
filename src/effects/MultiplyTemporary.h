#pragma once

#include <memory>
#include <string>

#include "effects/EmbeddedEffect.h"
#include "values/IValue.h"

namespace smokestack {

class Variable;

// Puts a named multiplier on a variable for a time. Applying it again while it runs replaces the
// factor and adds the duration to the time left (a repeated boost lasts longer). It counts as
// used while it runs, unless more time may be added.
class MultiplyTemporary : public EmbeddedEffect {
public:
    IAccessorPtr<Variable*> value;
    IValuePtr multiplier;
    IValuePtr duration;  // seconds
    std::string key;
    bool canAddTime = false;

    MultiplyTemporary() = default;
    MultiplyTemporary(std::shared_ptr<Variable> variable, double multiplier, double duration,
                      std::string key, bool canAddTime);
    MultiplyTemporary(IAccessorPtr<Variable*> value, IValuePtr multiplier, IValuePtr duration,
                      std::string key, bool canAddTime);

    void Apply() override;
    bool IsReady() override { return true; }
    bool IsUsed() override;

private:
    Variable* variable() const { return value ? value->Value() : nullptr; }
};

}  // namespace smokestack
