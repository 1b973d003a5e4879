// A scenario file: any text runs to its first fault, which names its line, never a crash or an
// undefined conversion. Runs on a headless engine with an empty scene. Inputs that would only
// run long (many frames or seconds within the runner's limits) are passed over.
#include <cmath>
#include <cstdlib>
#include <sstream>

#include "FuzzSupport.h"
#include "app/ScenarioRunner.h"
#include "engine/Engine.h"

namespace {

bool runsLong(const std::string& text) {
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream words(line);
        std::string step, amount;
        if (!(words >> step >> amount) || (step != "frames" && step != "seconds")) continue;
        char* end = nullptr;
        const double n = std::strtod(amount.c_str(), &end);
        if (end && *end == '\0' && std::isfinite(n) && n > 120 && n <= 1e7) return true;
    }
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz_support::quietLog();
    const std::string text = fuzz_support::text(data, size);
    if (runsLong(text)) return 0;
    eng::EngineConfig config;
    config.writeLogFile = false;
    eng::Engine engine(std::move(config));
    smokestack::ScenarioRunner runner(engine, nullptr);
    const auto result = runner.runText(text);
    if (!result.ok) fuzz_support::require(result.line > 0 && !result.message.empty());
    return 0;
}
