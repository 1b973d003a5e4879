#include <benchmark/benchmark.h>

#include <memory>

#include "BenchEngine.h"
#include "core/IdleManager.h"
#include "engine/content/Content.h"
#include "engine/content/ContentRegistry.h"
#include "app/GameKinds.h"
#include "economy/Consumable.h"
#include "economy/ResourcesManager.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/PrefsStore.h"
#include "persistence/CSVManager.h"
#include "persistence/DataManager.h"
#include "progression/CEO.h"
#include "progression/CEOsManager.h"
#include "values/IncrementalStatEmbedded.h"
#include "values/TemporaryValue.h"

#ifndef SMOKESTACK_SOURCE_CONTENT_DIR
#define SMOKESTACK_SOURCE_CONTENT_DIR "content"
#endif

using namespace smokestack;

namespace {

// The game's content with its ten CEOs, each unlocked at level 5; the main loop with its away
// time capped at two hours. With managers false the same scene has no CEOs (the baseline).
class CEOScene {
public:
    explicit CEOScene(bool managers) {
        DataManager::ResetStatics();
        CSVManager::Clear();
        content::registerGameKinds(registry_);
        content_ = content::Content::loadFolder(registry_, SMOKESTACK_SOURCE_CONTENT_DIR);
        if (!content_->ok()) eng::log::error(content_->errorReport());
        eng::EngineConfig config;
        auto clock = std::make_unique<eng::ManualUtcClock>();
        clock_ = clock.get();
        config.clock = std::move(clock);
        config.writeLogFile = false;
        config.contentDir = SMOKESTACK_SOURCE_CONTENT_DIR;
        engine_ = std::make_unique<eng::Engine>(std::move(config));
        engine_->loadScene([this, managers](eng::Scene& s) {
            idle_ = &s.createObject("IdleManager").addComponent<IdleManager>();
            idle_->idleGainsCap = content_->get<IValue>("AwayTime");
            auto& resources = s.createObject("Resources").addComponent<ResourcesManager>();
            resources.money = content_->get<Consumable>("Money");
            resources.diamonds = content_->get<Consumable>("Diamonds");
            if (!managers) return;
            eng::GameObject& o = s.createObject("CEOsManager");
            o.setActive(false);
            auto& m = o.addComponent<CEOsManager>();
            m.Apply(*content_->get<CEOsSettings>("CEOs"));
            m.content = content_.get();
            o.setActive(true);
        });
        engine_->step(1.0 / 60);
        if (CEOsManager* m = managers ? CEOsManager::instance() : nullptr)
            for (const auto& ceo : m->ceos)
                ceo->upgradeStat->SetLevel(5);
    }
    ~CEOScene() {
        engine_.reset();
        DataManager::ResetStatics();
        CSVManager::Clear();
    }

    // Every other CEO active, the others cooling down: all twenty timers run.
    void startTimers() {
        CEOsManager* m = CEOsManager::instance();
        if (!m) return;
        for (std::size_t i = 0; i < m->ceos.size(); ++i) {
            CEO& ceo = *m->ceos[i];
            ceo.timer->SetValue(0, 0, true);
            ceo.cooldown->SetValue(0, 0, true);
            if (i % 2 == 0) ceo.ActivateActive();
            ceo.cooldown->SetValue(1, ceo.cooldownDuration(), false);
        }
    }

    eng::Engine& engine() { return *engine_; }
    IdleManager& idle() { return *idle_; }
    eng::ManualUtcClock& clock() { return *clock_; }

private:
    content::ContentRegistry registry_;
    std::unique_ptr<content::Content> content_;
    std::unique_ptr<eng::Engine> engine_;
    eng::ManualUtcClock* clock_ = nullptr;
    IdleManager* idle_ = nullptr;
};

// One headless frame: the argument says whether the ten CEOs are there (1) or not (0); the
// difference is what the CEOs and their timers add to a frame.
void BM_FrameWithTenCEOs(benchmark::State& state) {
    CEOScene scene(state.range(0) != 0);
    scene.startTimers();
    double played = 0;
    for (auto _ : state) {
        scene.engine().step(1.0 / 60);
        // Keep the timers running: start them again before the shortest phase (60 s) ends.
        played += 1.0 / 60;
        if (played > 50) {
            state.PauseTiming();
            scene.startTimers();
            played = 0;
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_FrameWithTenCEOs)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// The catch-up after seven days away (capped at two hours: 100 steps of 72 s) with the ten
// CEOs' timers running: the active phases end, their boosts come off and the cooldowns start
// and end within the catch-up.
void BM_CatchUpSevenDaysTenCEOs(benchmark::State& state) {
    CEOScene scene(state.range(0) != 0);
    for (auto _ : state) {
        state.PauseTiming();
        scene.startTimers();
        eng::prefs().setString(IdleManager::LAST_UPDATE_KEY,
                               IdleManager::EncodeBinaryTime(scene.clock().nowTicks() -
                                                             std::int64_t{7} * 86400 * 10'000'000));
        state.ResumeTiming();
        scene.idle().HandleIdleEarnings();
    }
}
BENCHMARK(BM_CatchUpSevenDaysTenCEOs)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
