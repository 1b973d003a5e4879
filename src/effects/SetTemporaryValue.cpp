/*
 * Writes a value together with its duration, and judges from the value's current state whether
 * doing so again would still count.
 */
#include "effects/SetTemporaryValue.h"

#include "values/TemporaryValue.h"

namespace smokestack {

void SetTemporaryValue::Apply() {
    if (TemporaryValue* v = target())
        v->SetValue(valueOr(toValue, 0), valueOr(forDuration, 0), canOverrideDuration);
}

bool SetTemporaryValue::IsUsed() {
    // A replacing duration can be applied again at any time, so the effect never counts as used.
    if (canOverrideDuration) return false;
    TemporaryValue* v = target();
    if (!v) return false;
    const bool atTarget = v->Value() == valueOr(toValue, 0);
    if (!canAddDuration) return atTarget;
    if (!atTarget) return false;
    return !v->CanAddDuration(valueOr(forDuration, 0));
}

}  // namespace smokestack
