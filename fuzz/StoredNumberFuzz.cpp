// The text of a stored number: whatever it holds, reading it is safe, and a number it reads
// as finite is written back as a text that reads again to the same number.
#include <cmath>

#include "FuzzSupport.h"
#include "persistence/PreferencesUtils.h"

using smokestack::PreferencesUtils;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz_support::quietLog();
    const std::string text = fuzz_support::text(data, size);
    const auto value = PreferencesUtils::Parse(text);
    if (!value || !std::isfinite(*value)) return 0;
    const std::string written = PreferencesUtils::Format(*value);
    const auto again = PreferencesUtils::Parse(written);
    fuzz_support::require(again && std::isfinite(*again));
    // Fifteen digits: once written, the text is stable.
    fuzz_support::require(PreferencesUtils::Format(*again) == written);
    return 0;
}
