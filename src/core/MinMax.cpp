/*
 * Wraps two numbers as value objects and interpolates between them.
 */
#include "core/MinMax.h"

#include <memory>

#include "values/Adapters.h"

namespace smokestack {

MinMax::MinMax(double minValue, double maxValue)
    : min(std::make_shared<AbsoluteValue>(minValue)),
      max(std::make_shared<AbsoluteValue>(maxValue)) {}

double MinMax::GetInterValue(float t) const {
    const double low = valueOr(min, 0);
    const double high = valueOr(max, 0);
    // Not clamped: from 2 to 6, t = 0.25 gives 3 and t = 2 gives 10.
    return low + (high - low) * t;
}

}  // namespace smokestack
