/*
 * Builds a small game world from the JSON content beside the tests and gives the tests short ways
 * to reach and change it. SetUp loads the content; a test then calls start, which makes the scene,
 * before it uses the lot, factory or run helpers. The player and recorder pointers stay null
 * unless start is asked for them.
 */
#include "AutoplayFixture.h"

#include "app/autoplay/IdleAutoPlayer.h"
#include "core/IdleManager.h"
#include "app/autoplay/AutoPlayStrategy.h"
#include "app/autoplay/PacingRecorder.h"
#include "app/GameKinds.h"
#include "economy/Consumable.h"
#include "economy/ResourcesManager.h"
#include "engine/Engine.h"
#include "persistence/DataManager.h"
#include "values/IncrementalStat.h"
#include "world/Factory.h"
#include "world/FactoryIncrementalStat.h"
#include "world/Lot.h"
#include "world/LotSelector.h"
#include "world/LotsContainer.h"
#include "world/WorldTemplates.h"

using namespace smokestack;

namespace autoplay_testing {

std::filesystem::path fixtureFolder() {
    return std::filesystem::path(__FILE__).parent_path() / "fixture";
}

void AutoplayWorldTest::SetUp() {
    // The save data is static and outlives a test, so it is reset here and again in TearDown.
    DataManager::ResetStatics();
    smokestack::content::registerGameKinds(registry);
    content = content::Content::loadFolder(registry, fixtureFolder());
    ASSERT_TRUE(content->ok()) << content->errorReport();
}

void AutoplayWorldTest::TearDown() {
    DataManager::ResetStatics();
}

void AutoplayWorldTest::start(bool autoPlayer, bool withRecorder) {
    t.engine().loadScene([&](eng::Scene& s) {
        s.createObject("IdleManager").addComponent<IdleManager>();
        auto& resources = s.createObject("Resources").addComponent<ResourcesManager>();
        resources.money = content->get<Consumable>("Money");
        resources.diamonds = content->get<Consumable>("Diamonds");
        ASSERT_TRUE(WorldTemplates::Build(s, *content));
        if (autoPlayer) {
            player = &s.createObject("IdleAutoPlayer").addComponent<IdleAutoPlayer>();
            auto strategy = content->get<AutoPlayStrategy>("AutoPlay");
            ASSERT_NE(strategy, nullptr);
            strategy->ApplyTo(*player);
        }
        if (withRecorder)
            recorder = &s.createObject("PacingRecorder").addComponent<PacingRecorder>();
    });
    // The automatic player can act this early: one test expects a factory on lot 0 within 0.05 s.
    t.frame();
}

Lot& AutoplayWorldTest::lot(int index) {
    Lot* l = lots().GetLot(index);
    EXPECT_NE(l, nullptr);
    return *l;
}

Factory& AutoplayWorldTest::factory(int index) {
    // Call this only once the lot has a factory.
    return *lot(index).factory;
}

Consumable& AutoplayWorldTest::money() {
    return *content->get<Consumable>("Money");
}

LotsContainer& AutoplayWorldTest::lots() {
    return *LotsContainer::instance();
}

LotSelector& AutoplayWorldTest::selector() {
    return *LotSelector::instance();
}

void AutoplayWorldTest::ownLots(int count) {
    // Sets the level directly, so a test needs no money for it and can also lower the count again.
    lots().lotsCountStat->SetLevel(count);
}

void AutoplayWorldTest::setFloors(int lotIndex, int count) {
    factory(lotIndex).floorCountStat->SetLevel(count);
}

void AutoplayWorldTest::run(double seconds) {
    t.engine().runFor(seconds, 1.0 / 60.0);
}

}  // namespace autoplay_testing
