/*
 * Writes a number to the value its accessor yields, looking that value up again on each call.
 */
#include "effects/SetValue.h"

#include "values/SettableValue.h"

namespace smokestack {

void SetValue::Apply() {
    if (SettableValue* v = target()) v->SetValue(valueOr(toValue, 0));
}

bool SetValue::IsReady() {
    SettableValue* v = target();
    return v && v->Value() != valueOr(toValue, 0);
}

}  // namespace smokestack
