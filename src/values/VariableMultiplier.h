#pragma once

#include <memory>
#include <string>

#include "values/Accessors.h"
#include "values/Variable.h"

namespace smokestack {

// The run-time multiplier of a variable with a given identifier (absent when none matches).
class VariableMultiplier : public IAccessor<Multiplier*> {
public:
    IAccessorPtr<Variable*> variable;
    IAccessorPtr<std::string> id = std::make_shared<ConstantText>();

    Multiplier* Value() const override {
        Variable* v = variable ? variable->Value() : nullptr;
        if (!v) return nullptr;
        return v->GetMultiplier(id ? id->Value() : std::string()).get();
    }
};

// Remaining time of a timed multiplier; 0 when it is absent or permanent (a boost that was
// restored after a restart reads as permanent). Its handlers are never raised.
class MultiplierDuration : public IValue {
public:
    IAccessorPtr<Multiplier*> multiplier;

    double Value() const override {
        Multiplier* m = multiplier ? multiplier->Value() : nullptr;
        auto* t = dynamic_cast<TemporaryMultiplier*>(m);
        return t ? t->duration : 0;
    }
    Handlers& OnValueChanged() override { return handlers_; }

private:
    Handlers handlers_;
};

}  // namespace smokestack
