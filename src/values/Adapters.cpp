/*
 * Draws the number on the first read and keeps it, so changing the bounds afterwards has no
 * effect.
 */
#include "values/Adapters.h"

#include "engine/Engine.h"
#include "values/Rounding.h"

namespace smokestack {

double RandomValue::Value() const {
    if (!valueInitialized_) {
        float r = eng::random().value();
        // Bounds of 1 and 4 with a draw of 0.5 give 2.5, which rounds to 2.
        value_ = RoundHalfToEven(minValue + (maxValue - minValue) * r);
        valueInitialized_ = true;
    }
    return value_;
}

}  // namespace smokestack
