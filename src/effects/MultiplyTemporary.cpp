/*
 * Hands a variable a keyed multiplier together with its duration. This effect holds no timer or
 * state of its own: IsUsed asks the variable whether the key is still there.
 */
#include "effects/MultiplyTemporary.h"

#include "values/Accessors.h"
#include "values/Adapters.h"
#include "values/Variable.h"

namespace smokestack {

// Wraps the fixed variable and numbers in accessors, so Apply reads constants and changing values
// the same way.
MultiplyTemporary::MultiplyTemporary(std::shared_ptr<Variable> variable, double multiplier,
                                     double duration, std::string key, bool canAddTime)
    : MultiplyTemporary(std::make_shared<Accessible<Variable>>(std::move(variable)),
                        std::make_shared<AbsoluteValue>(multiplier),
                        std::make_shared<AbsoluteValue>(duration), std::move(key), canAddTime) {}

MultiplyTemporary::MultiplyTemporary(IAccessorPtr<Variable*> value, IValuePtr multiplier,
                                     IValuePtr duration, std::string key, bool canAddTime)
    : value(std::move(value)),
      multiplier(std::move(multiplier)),
      duration(std::move(duration)),
      key(std::move(key)),
      canAddTime(canAddTime) {}

void MultiplyTemporary::Apply() {
    Variable* target = variable();
    // A missing multiplier cancels the effect, whereas a missing duration is passed on as 0.
    if (!target || !multiplier) return;
    target->SetTemporaryMultiplier(key, multiplier->Value(), valueOr(duration, 0));
}

bool MultiplyTemporary::IsUsed() {
    Variable* target = variable();
    // Only the key is looked up, so a multiplier that another effect placed under the same key
    // counts too.
    return target && target->HasMultiplier(key) && !canAddTime;
}

}  // namespace smokestack
