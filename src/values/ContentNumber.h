#pragma once

#include <optional>

#include "values/IValue.h"

namespace smokestack {

// The number a value has in a fresh game when the content alone fixes it: a constant, or a
// variable whose base factors are such numbers (its run-time multipliers start empty). Empty
// for everything else (levels, stored numbers, what the world or the player decides), and for
// values nested or chained too deep to follow. Reads nothing from the preferences store.
std::optional<double> contentNumber(const IValuePtr& value);

}  // namespace smokestack
