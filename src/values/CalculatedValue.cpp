/*
 * Passes reads and subscriptions on to the input value and stores no result, so each read computes
 * the number anew.
 */
#include "values/CalculatedValue.h"

namespace smokestack {

double CalculatedValue::Value() const {
    if (!inputValue) return 0;
    double input = inputValue->Value();
    return mappingFunction ? mappingFunction->Evaluate(input) : input;
}

Handlers& CalculatedValue::OnValueChanged() {
    // Handlers stay on the list they were added to, so the input has to be set before anyone
    // subscribes.
    return inputValue ? inputValue->OnValueChanged() : own_;
}

}  // namespace smokestack
