#pragma once

#include "engine/Authored.h"
#include "values/IValue.h"

namespace smokestack {

// A range between two values.
class MinMax : public virtual Authored {
public:
    IValuePtr min;
    IValuePtr max;

    MinMax() = default;
    // A range between two constants.
    MinMax(double minValue, double maxValue);

    // min + (max - min) * t, t not clamped (2 gives a point beyond max). A missing bound reads 0.
    double GetInterValue(float t) const;
};

}  // namespace smokestack
