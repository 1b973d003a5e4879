// The stored list of current missions: any text reads as a list (records that cannot be read
// are left out); a list that reads is written as a text that reads back to the same list.
#include "FuzzSupport.h"
#include "progression/PersistentListMissions.h"

using smokestack::PersistentListMissions;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz_support::quietLog();
    const std::string text = fuzz_support::text(data, size);
    auto list = PersistentListMissions::FromJson(text, "CurrentMissions");
    fuzz_support::require(list != nullptr);
    const std::string written = PersistentListMissions::ToJson(*list);
    auto again = PersistentListMissions::FromJson(written, "CurrentMissions");
    fuzz_support::require(again && again->size() == list->size());
    fuzz_support::require(PersistentListMissions::ToJson(*again) == written);
    return 0;
}
