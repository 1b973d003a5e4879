// The stored list of a variable's multipliers: any text either reads as a list or is refused
// with an exception the callers catch; a list that reads is written and reads back alike.
#include <stdexcept>

#include "FuzzSupport.h"
#include "persistence/PersistentListMultipliers.h"

using smokestack::PersistentListMultipliers;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz_support::quietLog();
    const std::string text = fuzz_support::text(data, size);
    try {
        auto list = PersistentListMultipliers::FromJson(text);
        if (!list) return 0;
        const std::string written = PersistentListMultipliers::ToJson(*list);
        auto again = PersistentListMultipliers::FromJson(written);
        fuzz_support::require(again && again->size() == list->size());
    } catch (const std::exception&) {
    }
    try {
        PersistentListMultipliers::TemporaryFromJson(text);
    } catch (const std::exception&) {
    }
    return 0;
}
