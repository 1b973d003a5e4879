/*
 * Measures reading computed and stored values, and the offline catch-up built on timed values and
 * earners. The two read benchmarks set up one value and ask for it repeatedly. The catch-up has to
 * restore its state each time: with the timing paused it sets the timers again and moves the clock
 * forward, then it times HandleIdleEarnings alone.
 */
#include <benchmark/benchmark.h>

#include "BenchEngine.h"
#include "core/IdleManager.h"
#include "economy/Earner.h"
#include "engine/Engine.h"
#include "engine/Format.h"
#include "engine/PrefsStore.h"
#include "values/Adapters.h"
#include "values/SettableValue.h"
#include "values/TemporaryValue.h"
#include "values/Variable.h"

using namespace smokestack;

namespace {

using bench_support::makeEngine;

// Variable.Value with 3 base factors and 5 run-time multipliers.
void BM_VariableValue(benchmark::State& state) {
    // Not used again by name, but the local keeps the engine alive while the value is read.
    auto engine = makeEngine();
    Variable v;
    v.preferencesKey = "GlobalSpeed";
    v.baseMultipliers() = {std::make_shared<AbsoluteValue>(1.1),
                           std::make_shared<AbsoluteValue>(1.2),
                           std::make_shared<AbsoluteValue>(1.3)};
    // The multipliers get separate keys, m0 to m4, and the values 1.0, 1.1, 1.2, 1.3 and 1.4.
    for (int i = 0; i < 5; ++i)
        v.SetMultiplier(eng::format("m{0}", i), 1.0 + i * 0.1);
    for (auto _ : state)
        benchmark::DoNotOptimize(v.Value());
}
BENCHMARK(BM_VariableValue)->Repetitions(5)->ReportAggregatesOnly(true);

// SettableValue.Value of a stored number.
void BM_SettableValueStored(benchmark::State& state) {
    auto engine = makeEngine();
    SettableValue v;
    v.preferencesKey = "StorageValue_Lot2";
    v.SetValue(123456789.25);
    for (auto _ : state)
        benchmark::DoNotOptimize(v.Value());
}
BENCHMARK(BM_SettableValueStored)->Repetitions(5)->ReportAggregatesOnly(true);

// An earner with next to no work of its own, so the time measured belongs to the manager. It
// returns two per second: 7200 seconds give 14400.
struct BenchEarner : Earner {
    double UpdateEarner(double seconds) override { return seconds * 2; }
};

// The offline catch-up with 1,000 timed values and 10 earners, away 7 days with a 2 h cap.
// The argument is how many of every 10 timers are running (the others are idle).
void BM_HandleIdleEarnings7Days(benchmark::State& state) {
    const int runningOfTen = static_cast<int>(state.range(0));
    auto engine = makeEngine();
    IdleManager* idle = nullptr;
    std::vector<std::shared_ptr<TemporaryValue>> timers;
    engine->loadScene([&](eng::Scene& s) {
        idle = &s.createObject("IdleManager").addComponent<IdleManager>();
        for (int i = 0; i < 1000; ++i) {
            auto tv = std::make_shared<TemporaryValue>();
            tv->preferencesKey = eng::format("Timer{0}", i);
            idle->updateables.emplace_back(tv);
            timers.push_back(tv);
        }
        for (int i = 0; i < 10; ++i)
            idle->earners.push_back(std::make_shared<BenchEarner>());
        idle->idleGainsCap = std::make_shared<AbsoluteValue>(7200);
    });
    for (auto _ : state) {
        state.PauseTiming();
        // Spreads the running timers evenly: with the argument 1, only indices 0, 10, 20 and so on
        // pass the test, 100 of the 1,000; with 10, all do. The 1e9 is far above the 604,800
        // seconds the clock moves, while the others get 0.
        for (std::size_t i = 0; i < timers.size(); ++i)
            timers[i]->SetValue(1, static_cast<int>(i % 10) < runningOfTen ? 1e9 : 0, true);
        // Comes after the timers are set, so that the week passes for them as well. The clock is
        // never moved back; each iteration adds another seven days.
        engine->clock().shift(7 * 86400);
        state.ResumeTiming();
        idle->HandleIdleEarnings();
    }
}
BENCHMARK(BM_HandleIdleEarnings7Days)
    ->Arg(10)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
