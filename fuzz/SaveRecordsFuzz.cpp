// Save.Data and AB.Data: any text either reads as its record or is refused; a record that
// reads is written as a text that reads again (never a null where a number belongs).
#include "FuzzSupport.h"
#include "persistence/SaveData.h"

using namespace smokestack;

namespace {

template <class Record>
void roundTrip(const std::string& text) {
    Record record;
    if (!fromJsonText(text, record)) return;
    Record again;
    fuzz_support::require(fromJsonText(toJsonText(record), again));
    fuzz_support::require(toJsonText(again) == toJsonText(record));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz_support::quietLog();
    const std::string text = fuzz_support::text(data, size);
    roundTrip<SaveData>(text);
    roundTrip<ABData>(text);
    return 0;
}
