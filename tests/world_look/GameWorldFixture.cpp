/*
 * Prepares and clears the game world around each test, and gives tests short ways to reach and
 * change it. SetUp loads the content, start() builds the scene from it, and the accessors then
 * look objects up afresh through the container and selector instances. A test therefore calls
 * start() first, then build() before it touches a factory or floor.
 */
#include "GameWorldFixture.h"

#include "app/GameContent.h"
#include "app/scene/GameScene.h"
#include "core/GameHooks.h"
#include "economy/Consumable.h"
#include "engine/Engine.h"
#include "engine/render/SpriteLibrary.h"
#include "persistence/DataManager.h"
#include "values/IncrementalStat.h"
#include "world/Factory.h"
#include "world/FactoryIncrementalStat.h"
#include "world/Lot.h"
#include "world/LotSelector.h"
#include "world/LotsContainer.h"
#include "world/controls/NewFloorButton.h"
#include "world/controls/SellButton.h"
#include "world/look/WorldLook.h"

using namespace smokestack;

namespace world_look_testing {

void GameWorldTest::SetUp() {
    DataManager::ResetStatics();
    const auto dir = resolveContentDir({});
    eng::SpriteLibrary::shared().setRoot(dir);
    content = content::Content::loadFolder(gameRegistry(), dir);
    // A fatal failure here makes GoogleTest skip the test body, while TearDown still runs.
    ASSERT_TRUE(content->ok()) << content->errorReport();
}

void GameWorldTest::TearDown() {
    WorldLook::Uninstall();
    SellButton::confirm = nullptr;
    NewFloorButton::scrollToTop = nullptr;
    // The hook set in start() captures this fixture, so it must not outlive it.
    WorldHooks::logEvent = nullptr;
    DataManager::ResetStatics();
}

void GameWorldTest::start() {
    t.engine().loadScene(
        [this](eng::Scene& s) { scene::buildGameScene(s, *content, scene::GameSceneOptions{}); });
    // The analytics funnel is not there yet: events are collected here.
    WorldHooks::logEvent = [this](const std::string& name, const std::vector<AnalyticsParameter>&) {
        events.push_back(name);
    };
    // Runs after the hook is set, so events raised in these frames are collected too.
    t.frames(2);
}

LotsContainer& GameWorldTest::lots() {
    return *LotsContainer::instance();
}

LotSelector& GameWorldTest::selector() {
    return *LotSelector::instance();
}

Lot& GameWorldTest::lot(int index) {
    Lot* l = lots().GetLot(index);
    EXPECT_NE(l, nullptr);
    return *l;
}

Factory& GameWorldTest::factory(int index) {
    return *lot(index).factory;
}

Floor& GameWorldTest::floor(int lotIndex, int index) {
    Floor* f = factory(lotIndex).GetFloor(index);
    EXPECT_NE(f, nullptr) << "lot " << lotIndex << " floor " << index;
    return *f;
}

Consumable& GameWorldTest::money() {
    return *content->get<Consumable>("Money");
}

void GameWorldTest::build(int index, int kind) {
    // Lot indices start at 0, so lot 1 needs level 2; a count already high enough is never
    // lowered.
    if (lots().lotsCount() <= index) lots().lotsCountStat->SetLevel(index + 1);
    lot(index).SetFactory(kind);
    t.frames(2);
}

void GameWorldTest::setFloors(int lotIndex, int count) {
    // Sets the level directly rather than buying floors, so the money balance stays as it was.
    factory(lotIndex).floorCountStat->SetLevel(count);
    t.frames(2);
}

eng::GameObject* GameWorldTest::find(const std::string& path) {
    return t.scene().findObject(path);
}

}  // namespace world_look_testing
