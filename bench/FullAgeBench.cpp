#include <benchmark/benchmark.h>

#include <memory>

#include "BenchWorld.h"
#include "app/GameContent.h"
#include "app/scene/GameScene.h"
#include "economy/Consumable.h"
#include "economy/ResourcesManager.h"
#include "engine/Engine.h"
#include "engine/UtcClock.h"
#include "engine/content/Content.h"
#include "engine/render/SpriteLibrary.h"
#include "persistence/DataManager.h"
#include "values/IncrementalStatEmbedded.h"
#include "values/TemporaryValue.h"
#include "world/Factory.h"
#include "world/FactoryIncrementalStat.h"
#include "world/Floor.h"
#include "world/Lot.h"
#include "world/LotsContainer.h"
#include "world/Product.h"

using namespace smokestack;

namespace {

// The game's own scene (managers, world, HUD and popups), headless and without a pointer as
// the automatic player runs it, with the first age fully built: every lot bought, every
// factory at its last floor with floors of level `floorLevel`, products running on every floor
// and money enough for many levels of every upgrade.
class FullAge {
public:
    explicit FullAge(int floorLevel) {
        DataManager::ResetStatics();
        const auto contentDir = resolveContentDir(SMOKESTACK_SOURCE_CONTENT_DIR);
        eng::SpriteLibrary::shared().setRoot(contentDir);
        content_ = loadGameContent(contentDir);
        eng::EngineConfig config;
        config.clock = std::make_unique<eng::ManualUtcClock>();
        config.writeLogFile = false;
        config.contentDir = contentDir;
        engine_ = std::make_unique<eng::Engine>(std::move(config));
        engine_->loadScene([this](eng::Scene& s) {
            scene::buildGameScene(s, *content_, scene::GameSceneOptions{});
        });
        engine_->runFor(1);
        bench_support::buildFullFactories(floorLevel);
        ResourcesManager::instance()->money->setValue(1e30);
        engine_->runFor(10);
    }
    ~FullAge() {
        engine_.reset();
        DataManager::ResetStatics();
    }
    eng::Engine& engine() { return *engine_; }
    std::size_t products() const { return engine_->scene().findAll<Product>().size(); }
    std::size_t objects() const { return engine_->scene().objectCount(); }

private:
    std::unique_ptr<content::Content> content_;
    std::unique_ptr<eng::Engine> engine_;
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
