#include <benchmark/benchmark.h>

#include <memory>

#include "BenchEngine.h"
#include "engine/Engine.h"
#include "values/IncrementalStat.h"
#include "values/MappingFunction.h"

using namespace smokestack;

namespace {

using bench_support::makeEngine;

// How many levels a large budget buys on an exponential cost curve: the full count of 100
// levels, each priced through the formula and rounded, as the buy-max button asks every frame.
void BM_GetMaxAffordableLevels100(benchmark::State& state) {
    auto engine = makeEngine();
    IncrementalStat stat;
    stat.preferencesKey = "FloorProduction_0";
    stat.costRounder = 5;
    stat.costFunction = std::make_shared<MappingFunction>();
    stat.costFunction->formula = "10*1.15^value";
    stat.maxLevel = std::make_shared<AbsoluteValue>(1000);
    stat.SetLevel(20);
    int levels = 0;
    for (auto _ : state) {
        levels = stat.GetMaxAffordableLevels(1e300);
        benchmark::DoNotOptimize(levels);
    }
    if (levels != IncrementalStat::SAFETY_MAX_LEVELS) state.SkipWithError("expected 100 levels");
}
BENCHMARK(BM_GetMaxAffordableLevels100)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
