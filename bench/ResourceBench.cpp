#include <benchmark/benchmark.h>

#include <memory>

#include "BenchEngine.h"
#include "economy/Currency.h"
#include "engine/Engine.h"
#include "engine/UtcClock.h"

using namespace smokestack;

namespace {

using bench_support::makeEngine;

// Resource.Increment shown at once, with a counter listening. Argument 0: whole amounts on a
// whole balance (rewards, prices); 1: fractional amounts on a fractional balance (an earner's
// share of a frame), whose stored texts take the slower general number form.
void BM_ResourceIncrement(benchmark::State& state) {
    const bool fractional = state.range(0) == 1;
    auto engine = makeEngine();
    Currency money;
    money.key = "Money";
    money.setValue(fractional ? 1234567.25 : 1234567.0);
    const double amount = fractional ? 0.37 : 25.0;
    int heard = 0;
    money.OnValueChanged.add([&] { ++heard; });
    for (auto _ : state)
        money.Increment(amount, true);
    benchmark::DoNotOptimize(heard);
}
BENCHMARK(BM_ResourceIncrement)->Arg(0)->Arg(1)->Repetitions(5)->ReportAggregatesOnly(true);

// Consumable.Consume of a covered price, with a counter listening. Argument as above.
void BM_ConsumableConsume(benchmark::State& state) {
    const bool fractional = state.range(0) == 1;
    auto engine = makeEngine();
    Currency money;
    money.key = "Money";
    money.setValue(fractional ? 1e12 + 0.25 : 1e12);
    const double price = fractional ? 3.37 : 3.0;
    int heard = 0;
    money.OnValueChanged.add([&] { ++heard; });
    for (auto _ : state)
        benchmark::DoNotOptimize(money.Consume(price));
    benchmark::DoNotOptimize(heard);
}
BENCHMARK(BM_ConsumableConsume)->Arg(0)->Arg(1)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
