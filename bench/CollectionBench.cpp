#include <benchmark/benchmark.h>

#include <memory>

#include "BenchGameScene.h"
#include "app/GameContent.h"
#include "app/scene/GameScene.h"
#include "engine/Log.h"
#include "engine/content/Content.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/UiTree.h"
#include "persistence/DataManager.h"
#include "progression/CollectionPopup.h"
#include "ui/Popup.h"
#include "world/FactoriesManager.h"

using namespace smokestack;

namespace {

// Opening the collection album of the game's scene: a row for every factory of every age (the
// game's two), each with its products, built again and laid out once.
void BM_CollectionOpen(benchmark::State& state) {
    bench_support::GameSceneRun run = bench_support::startGameScene();
    eng::Engine* engine = run.engine.get();
    CollectionPopup* album = CollectionPopup::instance();
    Popup* popup = album ? album->popup.get() : nullptr;
    const FactoriesManager* factories = FactoriesManager::instance();
    if (!popup || !factories) {
        state.SkipWithError("no collection album in the game's scene");
        return;
    }
    for (auto _ : state) {
        album->Show();
        eng::UiLayout::run(engine->scene(), engine->screen(), engine->textMetrics());
        state.PauseTiming();
        popup->Close();
        state.ResumeTiming();
    }
    state.counters["ages"] = static_cast<double>(factories->agesFactories.size());
    DataManager::ResetStatics();
}
BENCHMARK(BM_CollectionOpen)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
