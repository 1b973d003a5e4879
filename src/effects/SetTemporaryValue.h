#pragma once

#include "effects/EmbeddedEffect.h"
#include "values/IValue.h"

namespace smokestack {

class TemporaryValue;

// Sets a timed value for a duration: the duration replaces the time left when
// `canOverrideDuration` is set and is added to it otherwise. `canAddDuration` only decides when
// the effect counts as used: once the value holds the target and (with it set) no more time fits
// under the value's maximum.
class SetTemporaryValue : public EmbeddedEffect {
public:
    IAccessorPtr<TemporaryValue*> setValue;
    IValuePtr toValue;      // absent: 0
    IValuePtr forDuration;  // seconds; absent: 0
    bool canAddDuration = false;
    bool canOverrideDuration = false;

    void Apply() override;
    bool IsReady() override { return true; }
    bool IsUsed() override;

private:
    TemporaryValue* target() const { return setValue ? setValue->Value() : nullptr; }
};

}  // namespace smokestack
