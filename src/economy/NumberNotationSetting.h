#pragma once

#include <string>

#include "economy/NumberFormatter.h"

namespace smokestack {

// The player's choice of notation for big amounts, shown in the settings dialog: the suffixes
// (the default), scientific or engineering. Stored under "NumberNotation" (0, 1 or 2; the
// suffixes while absent or unknown) and applied to the formatter at once.
class NumberNotationSetting {
public:
    static NumberNotation stored();
    // Stores the choice and applies it.
    static void choose(NumberNotation notation);
    // Applies the stored choice (at start).
    static void apply();
    // The same amount (123 456 789) in `notation`: "123M", "1.23e8", "123e6".
    static std::string sample(NumberNotation notation);
};

}  // namespace smokestack
