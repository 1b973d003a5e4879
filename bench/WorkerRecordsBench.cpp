#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "BenchWorld.h"
#include "app/scene/GameScene.h"
#include "engine/content/Content.h"
#include "engine/content/ContentRegistry.h"
#include "app/GameKinds.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/PrefsStore.h"
#include "engine/UtcClock.h"
#include "engine/render/SpriteLibrary.h"
#include "persistence/DataManager.h"
#include "world/AgeWorkersData.h"
#include "world/FactoriesRVData.h"

using namespace smokestack;

namespace {

// Writing the worker record and the video-floor record of the game's scene with five factories
// of ten floors each (a first age at its end): built from the lots, written as JSON under their
// keys and the store flushed. Argument 1: the store is a file in a scratch folder (SQLite), as
// on a phone; 0: in memory, the records' own cost.
void BM_WorkerRecordsSave(benchmark::State& state) {
    eng::log::setEchoInfo(false);
    DataManager::ResetStatics();
    content::ContentRegistry registry;
    content::registerGameKinds(registry);
    auto content = content::Content::loadFolder(registry, SMOKESTACK_SOURCE_CONTENT_DIR);
    if (!content->ok()) eng::log::error(content->errorReport());
    eng::SpriteLibrary::shared().setRoot(SMOKESTACK_SOURCE_CONTENT_DIR);

    const bool onDisk = state.range(0) != 0;
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / "smokestack-worker-records-bench";
    std::filesystem::remove_all(folder);
    eng::EngineConfig config;
    config.clock = std::make_unique<eng::ManualUtcClock>();
    config.writeLogFile = false;
    if (onDisk) {
        std::filesystem::create_directories(folder);
        config.dataDir = folder;
    }
    {
        auto engine = std::make_unique<eng::Engine>(std::move(config));
        engine->loadScene([&](eng::Scene& s) { scene::buildGameScene(s, *content, {}); });
        engine->step(1.0 / 60);
        bench_support::buildFullFactories();
        AgeWorkersData* workers = AgeWorkersData::instance();
        FactoriesRVData* floors = FactoriesRVData::instance();
        if (!workers || !floors) {
            state.SkipWithError("no worker records in the game's scene");
            return;
        }
        for (auto _ : state) {
            workers->Save();
            floors->Save();
        }
        state.counters["bytes"] =
            static_cast<double>(eng::prefs().getString(AgeWorkersData::KEY).size() +
                                eng::prefs().getString(FactoriesRVData::KEY).size());
    }
    DataManager::ResetStatics();
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_WorkerRecordsSave)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
