// A content file: any text loads or is refused with its faults listed, never a crash, however
// deep or self-referring.
#include "FuzzSupport.h"
#include "engine/content/Content.h"
#include "engine/content/ContentRegistry.h"
#include "app/GameKinds.h"

using namespace smokestack::content;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz_support::quietLog();
    static ContentRegistry registry = [] {
        ContentRegistry r;
        registerGameKinds(r);
        return r;
    }();
    auto content = Content::loadTexts(registry, {{"fuzz.json", fuzz_support::text(data, size)}});
    fuzz_support::require(content != nullptr);
    if (!content->ok()) fuzz_support::require(!content->errorReport().empty());
    return 0;
}
