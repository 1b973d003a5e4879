/*
 * Measures how long the game takes to reset from a finished first age into the next one. GameWorld
 * loads the content, builds the scene once and can put it back into a finished first age as often
 * as asked. Each pass rebuilds that age with the timer paused, then times the reset and one frame.
 * The managers are reached through static instances, so the statics are reset before and after
 * each world, and one GameWorld should live at a time.
 */
#include <benchmark/benchmark.h>

#include <memory>

#include "core/IdleManager.h"
#include "engine/content/Content.h"
#include "engine/content/ContentRegistry.h"
#include "app/GameKinds.h"
#include "economy/Consumable.h"
#include "economy/ResourcesManager.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Tweens.h"
#include "engine/UtcClock.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteLibrary.h"
#include "input/CameraDragBetweenLots.h"
#include "input/CameraShaker.h"
#include "persistence/DataManager.h"
#include "progression/AgeTransition.h"
#include "progression/AgesManager.h"
#include "rewards/ComingSoonPopup.h"
#include "tutorial/FadeMaskImage.h"
#include "values/IncrementalStat.h"
#include "values/SettableValue.h"
#include "values/TemporaryValue.h"
#include "world/Factory.h"
#include "world/FactoryIncrementalStat.h"
#include "world/Floor.h"
#include "world/Lot.h"
#include "world/LotsContainer.h"
#include "world/Product.h"
#include "world/WorldTemplates.h"
#include "world/look/WorldLook.h"

using namespace smokestack;

namespace {

constexpr int kFloorsPerFactory = 10;

// The game's content and its dressed world (pictures and world-space controls included), with
// the camera rig, the fade mask and the coming-soon popup; no window.
class GameWorld {
public:
    GameWorld() {
        DataManager::ResetStatics();
        content::registerGameKinds(registry_);
        content_ = content::Content::loadFolder(registry_, SMOKESTACK_SOURCE_CONTENT_DIR);
        if (!content_->ok()) eng::log::error(content_->errorReport());

        eng::EngineConfig config;
        config.clock = std::make_unique<eng::ManualUtcClock>();
        config.writeLogFile = false;
        config.contentDir = SMOKESTACK_SOURCE_CONTENT_DIR;
        // The config, which owns the clock, is moved into the engine, so it must be filled in
        // completely before this line.
        engine_ = std::make_unique<eng::Engine>(std::move(config));
        eng::SpriteLibrary::shared().setRoot(SMOKESTACK_SOURCE_CONTENT_DIR);
        WorldLook::Install();
        engine_->loadScene([this](eng::Scene& s) {
            s.createObject("IdleManager").addComponent<IdleManager>();
            auto& resources = s.createObject("Resources").addComponent<ResourcesManager>();
            resources.money = content_->get<Consumable>("Money");
            resources.diamonds = content_->get<Consumable>("Diamonds");
            auto& rig = s.createObject("CameraRig");
            rig.addComponent<CameraShaker>();
            auto& camera = s.createObject("Main Camera", &rig);
            camera.transform().setLocalPosition({0, 6.5f, -14});
            camera.addComponent<eng::Camera>().makeMain();
            camera.addComponent<CameraDragBetweenLots>();
            WorldTemplates::Build(s, *content_);
            FadeMaskImage::Create(s);
            s.instantiate(*ComingSoonPopup::Template());
        });
        engine_->step(1.0 / 60);
    }
    ~GameWorld() {
        // The engine goes first, while the content its scene was built from, the installed look
        // and the statics are still there.
        engine_.reset();
        WorldLook::Uninstall();
        DataManager::ResetStatics();
    }

    eng::Engine& engine() { return *engine_; }

    // Back in the first age with every lot bought and every factory at its last floor, the
    // conveyors full of products.
    void completeFirstAge() {
        // Tweens left over from the pass before must not run on into the rebuilt age.
        engine_->tweens().killAll();
        AgesManager& ages = *AgesManager::instance();
        ages.goingToNextAge = false;
        ages.currentAgeValue->SetValue(0);
        LotsContainer& lots = *LotsContainer::instance();
        lots.Reset();
        // The level equals the number of lots, so the loop below finds every lot bought.
        lots.lotsCountStat->SetLevel(lots.LotCount());
        for (int i = 0; i < lots.LotCount(); ++i) {
            Lot& lot = *lots.GetLot(i);
            lot.SetFactory(i);
            Factory& f = *lot.factory;
            // The wait is set to zero before the floors are raised, so that the jump to the last
            // floor is not held up by a permit.
            f.zoningWaiting->setDuration(0);
            f.zoningWaiting->SetValue(0, 0, true);
            f.floorCountStat->SetLevel(kFloorsPerFactory);
        }
        // Three simulated seconds let products spread along the conveyors before the reset is
        // timed.
        engine_->runFor(3);
    }
    std::size_t products() const { return engine_->scene().findAll<Product>().size(); }
    std::size_t objects() const { return engine_->scene().objectCount(); }

private:
    // Members are destroyed in reverse order, so the engine must stay declared after the content
    // and the content after the registry.
    content::ContentRegistry registry_;
    std::unique_ptr<content::Content> content_;
    std::unique_ptr<eng::Engine> engine_;
};

// The age change's reset at full black (age number, records, the lot row cleared and rebuilt,
// camera back to lot 0) and the first frame of the new age, from a first age with every
// factory complete.
void BM_AgeChangeReset(benchmark::State& state) {
    GameWorld world;
    std::size_t objectsBefore = 0;
    std::size_t products = 0;
    for (auto _ : state) {
        // Rebuilding the age costs far more than a frame, and counting objects walks the scene, so
        // both stay outside the timing.
        state.PauseTiming();
        world.completeFirstAge();
        objectsBefore = world.objects();
        products = world.products();
        state.ResumeTiming();
        AgeTransition::ResetToNextAge();
        world.engine().step(1.0 / 60);
    }
    state.counters["objectsBefore"] = static_cast<double>(objectsBefore);
    // Read after the loop, so it belongs to the same last pass as the two counts saved above.
    state.counters["objectsAfter"] = static_cast<double>(world.objects());
    state.counters["products"] = static_cast<double>(products);
}
// The count is fixed because the library would otherwise choose it from timed work alone and could
// repeat the untimed rebuild many times. Five repetitions of 20 passes give 100 timed resets over
// five worlds.
BENCHMARK(BM_AgeChangeReset)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
