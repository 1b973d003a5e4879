/*
 * Builds the small game world that the world tests share and gives them short ways to steer it.
 * SetUp turns the JSON text into content objects and installs hooks that collect floating texts
 * and event names; start then loads a scene from that content and runs one frame. The accessors
 * reach the lots through the scene's singletons, so they are of use only after start. TearDown
 * removes the hooks and resets the static game data, which would otherwise pass from one test to
 * the next.
 */
#include "WorldFixture.h"

#include "app/GameKinds.h"
#include "core/IdleManager.h"
#include "economy/Consumable.h"
#include "economy/ResourcesManager.h"
#include "engine/Engine.h"
#include "engine/PrefsStore.h"
#include "persistence/DataManager.h"
#include "persistence/Keys.h"
#include "values/IncrementalStat.h"
#include "values/TemporaryValue.h"
#include "world/Factory.h"
#include "world/FactoryIncrementalStat.h"
#include "world/Floor.h"
#include "world/Lot.h"
#include "world/LotSelector.h"
#include "world/LotsContainer.h"
#include "world/Product.h"
#include "world/WorldTemplates.h"

using namespace smokestack;

namespace world_testing {

std::string worldContent() {
    // The raw string needs its json delimiter because formulas such as "25*10^(10*(value-1))"
    // contain a parenthesis followed by a quote, which would end a plain raw string. A value
    // starting with @ refers to another entry by name, so renaming an entry means changing its
    // references too. That cost formula gives 25 at level 1 and 25*10^10 at level 2. Each factory
    // lists ten products to match the FloorCount maximum of 10.
    return R"json({
    "Money": {"type": "Currency"},
    "LotsCount": {"type": "IncrementalStat", "initialLevel": 1, "maxLevel": 3,
                  "costFunction": "25*10^(10*(value-1))"},
    "Lots": {"type": "LotsSettings", "lotsCountStat": "@LotsCount", "money": "@Money"},

    "FloorCount": {"type": "FactoryIncrementalStat", "initialLevel": 1, "maxLevel": 10,
                   "costFunction": "100*value"},
    "StorageValue": {"type": "SettableValue"},
    "StorageFilling": {"type": "TemporaryValue", "offlineMultiplier": 0.25},
    "StorageTime": {"type": "Variable", "baseValue": 1800},
    "Collector": {"type": "FactoryIncrementalStat", "mainValueFunction": "40",
                  "secondaryValues": [{"name": "Boxes", "valueFunction": "1"}]},
    "FactoryMultiplier": {"type": "IncrementalStat", "initialLevel": 0},
    "ZoningStat": {"type": "IncrementalStat", "initialLevel": 0,
                   "costFunction": "1000*(value+1)",
                   "secondaryValues": [{"name": "Wait", "valueFunction": "60*(value+1)"}]},
    "ZoningWaiting": {"type": "TemporaryValue"},
    "ZoningRequested": {"type": "SettableValue"},
    "FactorySpeed": {"type": "Variable"},
    "FactoryPrices": {"type": "Variable"},
    "FactoryCosts": {"type": "Variable"},
    "BuildWait": {"type": "Variable", "baseValue": 0.5},
    "ZoningWait": {"type": "Variable"},
    "FactoryTemplate": {
        "type": "FactoryTemplate",
        "floorCountStat": "@FloorCount", "storageValue": "@StorageValue",
        "storageFilling": "@StorageFilling", "storageFillingMaxTime": "@StorageTime",
        "storageCollectStat": "@Collector", "globalMultiplierStat": "@FactoryMultiplier",
        "zoningUnlockStat": "@ZoningStat", "zoningWaiting": "@ZoningWaiting",
        "zoningLevelsRequested": "@ZoningRequested", "speedMultiplier": "@FactorySpeed",
        "pricesMultiplier": "@FactoryPrices", "costsMultiplier": "@FactoryCosts",
        "buildingWaitingMultiplier": "@BuildWait", "zoningWaitingMultiplier": "@ZoningWait",
        "money": "@Money",
        "floorStat": {
            "type": "IncrementalStatEmbedded", "preferencesKey": "FloorStat", "maxLevel": 100,
            "baseMultipliers": [{"type": "AccessorVariable",
                                 "accessor": {"type": "FactoryPricesMultiplier",
                                              "factory": "@$factory"}}],
            "mainValueFunction": {"type": "MappingFunction", "formula": "value*10^f",
                                  "parameters": {"f": {"type": "FloorOverallGrindRate",
                                                       "floor": "@$floor"}}},
            "costFunction": "10*value",
            "secondaryValues": [{"name": "Speed", "valueFunction": "2"}],
            "thresholds": [10, 25, 50, 100]
        }
    },

    "Mill": {"type": "FactoryData", "color": "#aa8844",
             "products": ["Bolt", "Nut", "Gear", "Spring", "Pipe", "Valve", "Pump", "Fan",
                          "Drum", "Bell"]},
    "Forge": {"type": "FactoryData",
              "products": ["Nail", "Hook", "Chain", "Axe", "Hoe", "Pan", "Pot", "Key", "Lock",
                           "Blade"]},
    "Kiln": {"type": "FactoryData",
             "products": ["Brick", "Tile", "Vase", "Cup", "Jar", "Bowl", "Plate", "Pipe2",
                          "Lamp", "Bead"]},
    "FactoryCatalogue": {"type": "FactoryCatalogue",
                         "agesFactories": [["@Mill", "@Forge", "@Kiln"]],
                         "lotsOffsets": [10, 10]},
    "CurrentAgeValue": {"type": "SettableValue"},
    "Tokens": {"type": "SettableValue"},
    "Ages": {"type": "AgesSettings", "currentAgeValue": "@CurrentAgeValue", "tokens": "@Tokens",
             "ages": [{"id": "A", "ageName": "Steam", "backgroundColor": "#334455"}]}
})json";
}

std::unique_ptr<content::Content> loadContent(
    const content::ContentRegistry& registry,
    std::vector<std::pair<std::string, std::string>> files) {
    return content::Content::loadTexts(registry, files);
}

// The kinds must be registered before the content is loaded with that registry. If the content has
// errors, the assertion ends SetUp with the loader's report and the test body does not run. The
// event hook keeps just the names and drops the parameters.
void WorldTest::SetUp() {
    DataManager::ResetStatics();
    smokestack::content::registerGameKinds(registry);
    content = loadContent(registry, {{"world.json", worldContent()}});
    ASSERT_TRUE(content->ok()) << content->errorReport();
    WorldHooks::showFloatingText = [this](const FloatingTextRequest& r) { texts.push_back(r); };
    WorldHooks::logEvent = [this](const std::string& name, const std::vector<AnalyticsParameter>&) {
        events.push_back(name);
    };
}

// The hooks set in SetUp capture this fixture and must not outlive it. dragRunning is not set
// there, but is cleared in case a test did so.
void WorldTest::TearDown() {
    WorldHooks::showFloatingText = nullptr;
    WorldHooks::logEvent = nullptr;
    WorldHooks::dragRunning = nullptr;
    DataManager::ResetStatics();
}

void WorldTest::start() {
    // The resources manager gets its money before the world is built. It is the same Consumable
    // that money() returns, so a test that changes one sees the change in the game.
    t.engine().loadScene([this](eng::Scene& s) {
        idle = &s.createObject("IdleManager").addComponent<IdleManager>();
        auto& resources = s.createObject("Resources").addComponent<ResourcesManager>();
        resources.money = content->get<Consumable>("Money");
        ASSERT_TRUE(WorldTemplates::Build(s, *content));
    });
    t.frame();
}

Lot& WorldTest::lot(int index) {
    Lot* l = lots().GetLot(index);
    EXPECT_NE(l, nullptr);
    return *l;
}

Factory& WorldTest::factory(int index) {
    return *lot(index).factory;
}

Floor& WorldTest::floor(int lotIndex, int index) {
    Floor* f = factory(lotIndex).GetFloor(index);
    EXPECT_NE(f, nullptr) << "lot " << lotIndex << " floor " << index;
    return *f;
}

Consumable& WorldTest::money() {
    return *content->get<Consumable>("Money");
}

LotsContainer& WorldTest::lots() {
    return *LotsContainer::instance();
}

LotSelector& WorldTest::selector() {
    return *LotSelector::instance();
}

// The count is the total to own, not a number to add. Setting the stat's level directly is what
// avoids paying the cost.
void WorldTest::ownLots(int count) {
    lots().lotsCountStat->SetLevel(count);
}

void WorldTest::setFloors(int lotIndex, int count) {
    factory(lotIndex).floorCountStat->SetLevel(count);
}

void WorldTest::setAutoCollect(bool on) {
    DataManager::abData.conveyorEnabled = on;
}

void WorldTest::setNewFeatures(bool on) {
    eng::prefs().setInt(keys::kAbNewFeatures2, on ? 1 : 0);
}

// Time is simulated in steps of dt: at the default 1/60 s, run(0.5) takes about 30 frames.
void WorldTest::run(double seconds, double dt) {
    t.engine().runFor(seconds, dt);
}

int WorldTest::productCount(int lotIndex, int floorIndex) {
    int n = 0;
    // Products are matched by the identity of their floor object, so equal products on other
    // floors do not count.
    for (Product* p : t.scene().findAll<Product>())
        if (p->floor.get() == &floor(lotIndex, floorIndex)) ++n;
    return n;
}

bool WorldTest::onItsRun(const eng::Ref<Product>& product) {
    return product && product->gameObject().activeSelf();
}

// Loads the scene itself, so the caller need not call start first. The order matters: the lot is
// owned before its factory is built, and the wait is cut to 0.01 s so that the 0.1 s run outlasts
// it before the second floor is added.
smokestack::Floor& WorldTest::secondFloorOfLotOne() {
    start();
    ownLots(2);
    lot(1).SetFactory(0);
    factory(1).zoningWaiting->setDuration(0.01);
    run(0.1);
    setFloors(1, 2);
    return floor(1, 1);
}

}  // namespace world_testing
