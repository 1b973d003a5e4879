/*
 * Translates between number formats and the names content uses for them, and teaches the content
 * registry to build a formatted-text value. One table serves both directions of lookup and the
 * error text. While content is read, the registered reader takes the value first and then hands
 * the format field to the shared field reader, which reports a bad name on that field and still
 * returns a usable format.
 */
#include "economy/FormatKinds.h"

#include <array>
#include <string>
#include <utility>

#include "engine/content/ContentRegistry.h"
#include "engine/content/ObjectReader.h"
#include "values/ValueToString.h"

namespace smokestack {

using content::ObjectReader;

namespace {

// A format left out of this table cannot be authored, and its name would come back as "Full". The
// array size has to grow with it.
constexpr std::array<std::pair<std::string_view, NumberFormat>, 6> kFormatNames = {{
    {"Amount", NumberFormat::Amount},
    {"Percentage", NumberFormat::Percentage},
    {"Time", NumberFormat::Time},
    {"Frequency", NumberFormat::Frequency},
    {"Full", NumberFormat::Full},
    {"PercentChange", NumberFormat::PercentChange},
}};

}  // namespace

std::optional<NumberFormat> numberFormatFromName(std::string_view name) {
    for (const auto& [formatName, format] : kFormatNames)
        if (formatName == name) return format;
    return std::nullopt;
}

std::string_view numberFormatName(NumberFormat format) {
    for (const auto& [formatName, known] : kFormatNames)
        if (known == format) return formatName;
    return "Full";
}

NumberFormat readNumberFormat(ObjectReader& reader, std::string_view field,
                              NumberFormat defaultFormat) {
    if (!reader.has(field)) {
        reader.raw(field);
        return defaultFormat;
    }
    const auto* json = reader.raw(field);
    // A value such as 3 ends here, reported as "found 3".
    if (!json->is_string()) {
        reader.fieldError(field, "expected the name of a number format, found " + json->dump());
        return defaultFormat;
    }
    const auto& name = json->get_ref<const std::string&>();
    if (auto format = numberFormatFromName(name)) return *format;
    // Built from the table, so the message lists whatever names the lookup accepts.
    std::string known;
    for (const auto& [formatName, format] : kFormatNames) {
        if (!known.empty()) known += ", ";
        known += formatName;
    }
    reader.fieldError(field, "unknown number format \"" + name + "\" (known: " + known + ")");
    return defaultFormat;
}

void registerFormatKinds(content::ContentRegistry& registry) {
    // An explicit null value is allowed and writes the empty text.
    registry.add<ValueToString>("ValueToString", [](ValueToString& v, ObjectReader& r) {
        v.value = r.requiredObject<IValue>("value");
        v.format = readNumberFormat(r, "format");
    });
}

}  // namespace smokestack
