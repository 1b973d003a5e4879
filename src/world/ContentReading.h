#pragma once

#include <string_view>

#include "engine/content/ObjectReader.h"
#include "engine/Math.h"

namespace smokestack {

// A colour field: "#RRGGBB", "#RRGGBBAA" or a list [r, g, b] / [r, g, b, a] of 0..1 numbers.
eng::Color readColor(content::ObjectReader& reader, std::string_view field, eng::Color fallback);

}  // namespace smokestack
