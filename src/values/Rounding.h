#pragma once

#include <cmath>

namespace smokestack {

// Rounds to the nearest whole number, halves to the even neighbour (2.5 -> 2, 3.5 -> 4,
// -2.5 -> -2): the rounding every price and amount of the game uses. Exact for halves whatever
// the floating-point rounding mode.
inline double RoundHalfToEven(double v) {
    double r = std::round(v);  // halves away from zero
    if (std::fabs(v - std::trunc(v)) == 0.5) r = 2.0 * std::round(v / 2.0);
    return r;
}

}  // namespace smokestack
