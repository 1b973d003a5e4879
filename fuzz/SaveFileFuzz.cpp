// A save file to import: any text either reads as a save file or is refused with a reason; a
// save file that reads is written as a text that reads back to the same entries and files.
#include <cstring>

#include "FuzzSupport.h"
#include "engine/SaveArchive.h"

using eng::SaveArchive;

namespace {

bool sameEntries(const SaveArchive& a, const SaveArchive& b) {
    if (a.entries.size() != b.entries.size() || a.files != b.files) return false;
    for (std::size_t i = 0; i < a.entries.size(); ++i) {
        const SaveArchive::Entry& x = a.entries[i];
        const SaveArchive::Entry& y = b.entries[i];
        // Floats compare by their bits: a NaN stays a NaN.
        if (x.key != y.key || x.kind != y.kind || x.intValue != y.intValue || x.text != y.text ||
            std::memcmp(&x.floatValue, &y.floatValue, sizeof(float)) != 0)
            return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz_support::quietLog();
    const std::string text = fuzz_support::text(data, size);
    SaveArchive::ReadResult read = SaveArchive::fromText(text);
    if (!read.archive) {
        fuzz_support::require(read.fault != SaveArchive::Fault::None && !read.message.empty());
        return 0;
    }
    SaveArchive::ReadResult again = SaveArchive::fromText(read.archive->toText());
    fuzz_support::require(again.archive && sameEntries(*read.archive, *again.archive));
    return 0;
}
