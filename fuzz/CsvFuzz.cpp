// A CSV tuning table: any text reads as some table, without a crash.
#include "FuzzSupport.h"
#include "persistence/CSVReader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz_support::quietLog();
    smokestack::CSVReader::Read(fuzz_support::text(data, size));
    return 0;
}
