#include <benchmark/benchmark.h>

#include <memory>

#include "BenchEngine.h"
#include "economy/Currency.h"
#include "effects/UpgradeStat.h"
#include "engine/Engine.h"
#include "values/Accessors.h"
#include "values/Adapters.h"
#include "values/IncrementalStat.h"
#include "values/MappingFunction.h"

using namespace smokestack;

namespace {

using bench_support::makeEngine;

// One press of a ×10 buy button: the price of the next 10 levels on an exponential curve is
// spent from the money and the stat's level is raised (stored, events raised). The level and the
// money are put back between presses, outside the timing.
void BM_UpgradeStatApply10Levels(benchmark::State& state) {
    auto engine = makeEngine();
    auto stat = std::make_shared<IncrementalStat>();
    stat->preferencesKey = "FloorCount_0";
    stat->costRounder = 5;
    stat->costFunction = std::make_shared<MappingFunction>();
    stat->costFunction->formula = "10*1.15^value";
    stat->maxLevel = std::make_shared<AbsoluteValue>(1000);
    auto money = std::make_shared<Currency>();
    money->key = "Money";

    UpgradeStat upgrade;
    upgrade.stat = std::make_shared<Accessible<IIncrementalStat>>(stat);
    upgrade.currency = money;
    upgrade.amount = std::make_shared<AbsoluteValue>(10);

    constexpr int kStartLevel = 20;
    constexpr double kMoney = 1e12;
    stat->SetLevel(kStartLevel);
    money->setValue(kMoney);
    const double price = upgrade.Price();
    for (auto _ : state) {
        upgrade.Apply();
        state.PauseTiming();
        stat->SetLevel(kStartLevel);
        money->setValue(kMoney);
        state.ResumeTiming();
    }
    upgrade.Apply();
    if (stat->Level() != kStartLevel + 10 || money->value() != kMoney - price)
        state.SkipWithError("expected 10 levels bought for their price");
}
BENCHMARK(BM_UpgradeStatApply10Levels)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
