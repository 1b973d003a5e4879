#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "BenchWorld.h"
#include "app/scene/GameScene.h"
#include "engine/content/Content.h"
#include "engine/content/ContentRegistry.h"
#include "app/GameKinds.h"
#include "economy/Consumable.h"
#include "engine/Engine.h"
#include "engine/Format.h"
#include "engine/Log.h"
#include "engine/UtcClock.h"
#include "engine/render/SpriteLibrary.h"
#include "persistence/DataManager.h"
#include "progression/MissionsManager.h"
#include "progression/MissionsPopup.h"
#include "progression/MissionsPopupButton.h"

using namespace smokestack;

namespace {

namespace fs = std::filesystem;

// The game's own scene on its content, headless, with five factories of ten floors at level
// 100 and the conveyor on, so money comes in every second (each box is an earning the earn
// missions count). With `dataDir` the store is a database file there.
class GameScene {
public:
    explicit GameScene(const fs::path& dataDir = {}) {
        DataManager::ResetStatics();
        DataManager::abData.conveyorEnabled = true;
        content::registerGameKinds(registry_);
        content_ = content::Content::loadFolder(registry_, SMOKESTACK_SOURCE_CONTENT_DIR);
        if (!content_->ok()) eng::log::error(content_->errorReport());
        eng::EngineConfig config;
        config.clock = std::make_unique<eng::ManualUtcClock>();
        config.writeLogFile = false;
        config.dataDir = dataDir;
        config.contentDir = SMOKESTACK_SOURCE_CONTENT_DIR;
        engine_ = std::make_unique<eng::Engine>(std::move(config));
        eng::SpriteLibrary::shared().setRoot(SMOKESTACK_SOURCE_CONTENT_DIR);
        engine_->loadScene([this](eng::Scene& s) { scene::buildGameScene(s, *content_, {}); });
        engine_->step(1.0 / 60);
    }
    ~GameScene() {
        engine_.reset();
        DataManager::ResetStatics();
    }

    void fillWorld() {
        bench_support::buildFullFactories();
        engine_->runFor(10);  // conveyors full of products and boxes
    }

    eng::Engine& engine() { return *engine_; }
    MissionsManager& missions() { return *MissionsManager::instance(); }
    content::Content& content() { return *content_; }

private:
    content::ContentRegistry registry_;
    std::unique_ptr<content::Content> content_;
    std::unique_ptr<eng::Engine> engine_;
};

// A fresh folder under the system temp folder, removed afterwards.
class TempDir {
public:
    TempDir() {
        static int counter = 0;
        dir_ = fs::temp_directory_path() /
               eng::format("smokestack-missions-bench-{0}-{1}", ::getpid(), counter++);
        fs::create_directories(dir_);
    }
    ~TempDir() {
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
    const fs::path& path() const { return dir_; }

private:
    fs::path dir_;
};

// Makes a new manager restore these missions (earn, spend and floors: every kind of work a
// frame can bring).
void useMissions(GameScene& game) {
    eng::prefs().setString(
        MissionsManager::CURRENT_MISSIONS_KEY,
        R"({"$type":"List<MissionData>","$values":[)"
        R"({"$type":"MissionEarnResource","Id":"EarnMoney","target":1e30,"rewardAmount":5,"currentValue":0},)"
        R"({"$type":"MissionSpendResource","Id":"SpendMoney","target":1e30,"rewardAmount":5,"currentValue":0},)"
        R"({"$type":"MissionValueReach","Id":"BuildFloors","target":3,"rewardAmount":8,"initialValue":50,"currentValue":0}]})");
    auto settings = game.content().get<MissionsSettings>("Missions");
    eng::Scene& scene = game.engine().scene();
    scene.destroyImmediate(MissionsManager::instance()->gameObject());
    eng::GameObject& host = scene.createObject("MissionsManager");
    host.setActive(false);
    host.addComponent<MissionsManager>().Apply(*settings);
    host.setActive(true);
}

// What three missions add to one headless frame of the full world: the frame's work of the
// manager (each mission's frame: the floors mission reads its value), the HUD button (the
// marker) and the popup (the skip gate), plus the progress a busy frame brings: one earning
// and one purchase, each counted by the missions that follow them and saved. The world frame
// itself (BM_WorldFrame) varies by more than this between runs, so the missions' part is
// measured on its own.
void BM_MissionsFrame(benchmark::State& state) {
    GameScene game;
    game.fillWorld();
    useMissions(game);
    eng::Scene& scene = game.engine().scene();
    MissionsManager& missions = game.missions();
    auto* button = scene.findFirst<MissionsPopupButton>();
    auto* popup = scene.findFirst<MissionsPopup>();
    auto money = game.content().get<Consumable>("Money");
    for (auto _ : state) {
        missions.Update();
        button->Update();
        popup->Update();
        money->OnEarned.raise(1);
        money->OnConsumed.raise(1);
    }
    state.counters["missions"] = missions.CurrentMissionsCount();
}
BENCHMARK(BM_MissionsFrame)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// Writing the three current missions after progress (0: the JSON text into the store entry,
// flushed later with everything else), and after a claim (1: the same and the flush, which
// commits the changed entries to the database file: the list and the last-update time a frame
// writes anyway).
void BM_MissionsSave(benchmark::State& state) {
    TempDir dir;
    GameScene game(dir.path());
    useMissions(game);
    MissionsManager& missions = game.missions();
    const bool flush = state.range(0) != 0;
    double t = 0;
    for (auto _ : state) {
        eng::prefs().setString("LastUpdate", eng::toText(++t));
        if (flush)
            missions.currentMissions.Save();
        else
            missions.SaveMissions();
    }
}
BENCHMARK(BM_MissionsSave)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// Reading the saved list back at start: a new manager reads "CurrentMissions", joins the
// records to the pool and listens to their sources.
void BM_MissionsRestore(benchmark::State& state) {
    GameScene game;
    useMissions(game);
    auto settings = game.content().get<MissionsSettings>("Missions");
    eng::Scene& scene = game.engine().scene();
    for (auto _ : state) {
        state.PauseTiming();
        scene.destroyImmediate(MissionsManager::instance()->gameObject());
        eng::GameObject& host = scene.createObject("MissionsManager");
        host.setActive(false);
        host.addComponent<MissionsManager>().Apply(*settings);
        state.ResumeTiming();
        host.setActive(true);  // Awake: the restore
    }
}
BENCHMARK(BM_MissionsRestore)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
