#pragma once

#include <optional>
#include <string_view>

#include "economy/NumberFormat.h"

namespace smokestack {

namespace content {
class ContentRegistry;
class ObjectReader;
}  // namespace content

// Registers the number-formatting kinds content can author ("ValueToString").
void registerFormatKinds(content::ContentRegistry& registry);

// The format with this name ("Amount", "Percentage", "Time", "Frequency", "Full",
// "PercentChange"; exact spelling), or none.
std::optional<NumberFormat> numberFormatFromName(std::string_view name);

// The name of a format ("Full" for a value outside the enumeration, as it is written in full).
std::string_view numberFormatName(NumberFormat format);

// Reads a field holding a format's name. An absent field gives `defaultFormat`; anything but a
// known name is a content error on the field and also gives `defaultFormat`.
NumberFormat readNumberFormat(content::ObjectReader& reader, std::string_view field,
                              NumberFormat defaultFormat = NumberFormat::Amount);

}  // namespace smokestack
