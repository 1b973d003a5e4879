#pragma once

namespace smokestack {

// How a number is written for the player. The numbering is stored in authored data: keep it.
enum class NumberFormat : int {
    Amount = 0,         // money, prices, counts: shortened with a thousands suffix (1.5K, 2aa)
    Percentage = 1,     // a ratio shown in percent (0.25 -> 25%)
    Time = 2,           // a duration in seconds (1d 1h 1m 1s)
    Frequency = 3,      // a rate per second (2.5/s)
    Full = 4,           // the number in full, unshortened (general form, 15 significant digits)
    PercentChange = 5,  // a multiplier as a signed percentage change (1.25 -> +25%)
};

}  // namespace smokestack
