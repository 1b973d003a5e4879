#include <benchmark/benchmark.h>

#include <memory>

#include "BenchGameScene.h"
#include "BenchWorld.h"
#include "economy/Consumable.h"
#include "economy/ResourcesManager.h"
#include "engine/Engine.h"
#include "persistence/DataManager.h"
#include "world/Product.h"

using namespace smokestack;

namespace {

// The game's own scene (managers, world, HUD and popups), headless and without a pointer as
// the automatic player runs it, with the first age fully built: every lot bought, every
// factory at its last floor with floors of level `floorLevel`, products running on every floor
// and money enough for many levels of every upgrade.
class FullAge {
public:
    explicit FullAge(int floorLevel) : run_(bench_support::startGameScene()) {
        run_.engine->runFor(1);
        bench_support::buildFullFactories(floorLevel);
        ResourcesManager::instance()->money->setValue(1e30);
        run_.engine->runFor(10);
    }
    ~FullAge() {
        run_.engine.reset();
        DataManager::ResetStatics();
    }
    eng::Engine& engine() { return *run_.engine; }
    std::size_t products() const { return run_.engine->scene().findAll<Product>().size(); }
    std::size_t objects() const { return run_.engine->scene().objectCount(); }

private:
    bench_support::GameSceneRun run_;
};

// One headless frame of the game in a fully built first age (argument: the floors' level).
void BM_FullyBuiltAgeFrame(benchmark::State& state) {
    FullAge age(static_cast<int>(state.range(0)));
    for (auto _ : state)
        age.engine().step(1.0 / 60);
    state.counters["objects"] = static_cast<double>(age.objects());
    state.counters["products"] = static_cast<double>(age.products());
}
BENCHMARK(BM_FullyBuiltAgeFrame)
    ->Arg(1)
    ->Arg(100)
    ->Unit(benchmark::kMicrosecond)
    ->MinTime(2)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

}  // namespace
