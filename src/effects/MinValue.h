#pragma once

#include "effects/EmbeddedEffect.h"
#include "values/IValue.h"

namespace smokestack {

// A gate: ready only while `value` is at least `minValue`. Applying it does nothing. A missing
// value reads 0.
class MinValue : public EmbeddedEffect {
public:
    IValuePtr value;
    IValuePtr minValue;

    void Apply() override {}
    bool IsReady() override { return valueOr(value, 0) >= valueOr(minValue, 0); }
};

}  // namespace smokestack
