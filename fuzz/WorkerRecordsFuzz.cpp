// The stored worker and video-floor records: any text either reads as a record or is refused
// with a reason (never a crash or an exception); a record that reads is written in the stored
// form and reads back the same.
#include "FuzzSupport.h"
#include "world/records/AgeWorkers.h"
#include "world/records/RVAmountList.h"

using smokestack::AgeWorkers;
using smokestack::RVAmountList;

namespace {

template <class Record>
void check(const std::string& text) {
    std::string why;
    const auto record = Record::FromJson(text, &why);
    fuzz_support::require(record.has_value() == why.empty());
    if (!record) return;
    const std::string written = record->ToJson();
    const auto again = Record::FromJson(written);
    fuzz_support::require(again.has_value() && *again == *record);
    fuzz_support::require(again->ToJson() == written);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz_support::quietLog();
    const std::string text = fuzz_support::text(data, size);
    check<AgeWorkers>(text);
    check<RVAmountList>(text);
    return 0;
}
