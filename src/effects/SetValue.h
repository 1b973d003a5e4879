#pragma once

#include "effects/EmbeddedEffect.h"
#include "values/IValue.h"

namespace smokestack {

class SettableValue;

// Sets a settable value to a target; ready only while the value differs from the target.
// Without a value to set it is never ready.
class SetValue : public EmbeddedEffect {
public:
    IAccessorPtr<SettableValue*> setValue;
    IValuePtr toValue;  // absent: 0

    void Apply() override;
    bool IsReady() override;

private:
    SettableValue* target() const { return setValue ? setValue->Value() : nullptr; }
};

}  // namespace smokestack
