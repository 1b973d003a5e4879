/*
 * Sets up a small playable world for the tests of the ages: embedded JSON content, a scene with
 * resources, camera and lots, and short helpers to drive and inspect it. SetUp loads the content,
 * and start() then builds the scene from it. Helpers that read content, such as money() and
 * setTokens(), work from SetUp on, whereas those that dereference a scene singleton, such as
 * ages() and lots(), need start() first. Both kinds meet in the content's shared values, which the
 * scene's components are handed by name.
 */
#include "AgeFixture.h"

#include <cstdio>

#include "app/scene/TimeMachineScene.h"
#include "core/IdleManager.h"
#include "app/GameKinds.h"
#include "economy/Consumable.h"
#include "economy/ResourcesManager.h"
#include "effects/IEffect.h"
#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "input/CameraDragBetweenLots.h"
#include "input/CameraShaker.h"
#include "persistence/DataManager.h"
#include "progression/AgesManager.h"
#include "rewards/ComingSoonPopup.h"
#include "tutorial/FadeMaskImage.h"
#include "values/IncrementalStat.h"
#include "values/SettableValue.h"
#include "world/Lot.h"
#include "world/LotSelector.h"
#include "world/LotsContainer.h"
#include "world/WorldTemplates.h"

using namespace smokestack;

namespace age_testing {

// A cut-down game definition in which "@Name" points to another entry. The catalogue lists three
// factories for the first age and two for each of the others, in the order of the "ages" list, and
// a changed row shifts whatever uses CurrentAgeFactoriesCount: the maximum of LotsCount and the
// token minimum in NextAgeEffect. Each factory has ten products, matching the FloorCount maximum
// of 10. The LotsCount cost climbs steeply: its formula gives 25 for a value of 1 and 250 billion
// for a value of 2.
std::string ageContent() {
    // The raw string needs its json delimiter because the formulas contain a parenthesis followed
    // by a quote, as in "1000*(value+1)", which would end a plain raw string early.
    return R"json({
    "Money": {"type": "Currency", "key": "Money"},
    "Diamonds": {"type": "Currency", "key": "Diamonds"},
    "LotsCount": {"type": "IncrementalStat", "preferencesKey": "LotsCount", "initialLevel": 1,
                  "maxLevel": {"type": "CurrentAgeFactoriesCount"},
                  "costFunction": "25*10^(10*(value-1))"},
    "Lots": {"type": "LotsSettings", "lotsCountStat": "@LotsCount", "money": "@Money"},

    "FloorCount": {"type": "FactoryIncrementalStat", "preferencesKey": "FloorCount",
                   "initialLevel": 1, "maxLevel": 10, "costFunction": "100*value"},
    "StorageValue": {"type": "SettableValue", "preferencesKey": "Storage"},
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
    "BuildWait": {"type": "Variable", "baseValue": 0},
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
            "mainValueFunction": "value", "costFunction": "10*value",
            "secondaryValues": [{"name": "Speed", "valueFunction": "2"}]
        }
    },

    "Mill": {"type": "FactoryData", "products": ["A1", "A2", "A3", "A4", "A5", "A6", "A7", "A8",
                                                  "A9", "A10"]},
    "Forge": {"type": "FactoryData", "products": ["B1", "B2", "B3", "B4", "B5", "B6", "B7",
                                                   "B8", "B9", "B10"]},
    "Kiln": {"type": "FactoryData", "products": ["C1", "C2", "C3", "C4", "C5", "C6", "C7", "C8",
                                                  "C9", "C10"]},
    "Plant": {"type": "FactoryData", "products": ["D1", "D2", "D3", "D4", "D5", "D6", "D7",
                                                   "D8", "D9", "D10"]},
    "FactoryCatalogue": {"type": "FactoryCatalogue",
                         "agesFactories": [["@Mill", "@Forge", "@Kiln"], ["@Plant", "@Mill"],
                                           ["@Forge", "@Kiln"]],
                         "lotsOffsets": [10, 10, 10, 10, 10, 10]},
    "CurrentAgeValue": {"type": "SettableValue", "preferencesKey": "CurrentAge"},
    "AgeTokens": {"type": "SettableValue", "preferencesKey": "AgeTokens"},
    "Ages": {"type": "AgesSettings", "currentAgeValue": "@CurrentAgeValue",
             "tokens": "@AgeTokens",
             "ages": [{"id": "A", "ageName": "Steam", "backgroundColor": "#334455"},
                      {"id": "B", "ageName": "Power", "backgroundColor": "#556677"},
                      {"id": "C", "ageName": "Space", "backgroundColor": "#112233"}]},

    "NextAgeEffect": {"type": "Composite", "subActions": [
        {"type": "MinValue", "value": {"type": "CurrentAgeTokens"},
         "minValue": {"type": "CurrentAgeFactoriesCount"}},
        {"type": "ResetResource", "resource": "@Money", "minimum": 0},
        {"type": "UpgradeAge"}]},
    "ComingSoon": {"type": "ComingSoonSettings", "valuesToReset": ["@Money", "@AgeTokens"]}
})json";
}

// The kinds have to be registered before the texts are loaded, since the registry is what the
// loader is given to resolve each "type". A load error is a fatal failure here, so GoogleTest
// skips the test body and prints the content's error report.
void AgeTest::SetUp() {
    DataManager::ResetStatics();
    content::registerGameKinds(registry);
    content = content::Content::loadTexts(registry, {{"ages.json", ageContent()}});
    ASSERT_TRUE(content->ok()) << content->errorReport();
}

// DataManager's state is static and outlives the fixture, so it is cleared here as well as in
// SetUp to keep one test's data out of the next, whichever fixture that uses.
void AgeTest::TearDown() {
    DataManager::ResetStatics();
}

// Kept apart from SetUp so that a test can first change content values, for example with setAge(),
// and then build the scene on top of them.
void AgeTest::start() {
    t.engine().loadScene([this](eng::Scene& s) {
        s.createObject("IdleManager").addComponent<IdleManager>();
        auto& resources = s.createObject("Resources").addComponent<ResourcesManager>();
        resources.money = content->get<Consumable>("Money");
        resources.diamonds = content->get<Consumable>("Diamonds");
        auto& rig = s.createObject("CameraRig");
        auto& shaker = rig.addComponent<CameraShaker>();
        shaker.amplitude = 0.15f;
        shaker.speed = 30;
        // A child of the rig that carries the shaker, so this position is an offset from the rig
        // and any movement of the rig moves the camera too.
        auto& camera = s.createObject("Main Camera", &rig);
        camera.transform().setLocalPosition({0, 6.5f, -14});
        camera.addComponent<eng::Camera>().makeMain();
        // Holds the camera at the row's start while the lots are rebuilt.
        camera.addComponent<CameraDragBetweenLots>();
        // A failed assertion returns from the lambda only: the time machine is then not built, but
        // start() still goes on to its frame.
        ASSERT_TRUE(WorldTemplates::Build(s, *content));
        scene::buildTimeMachine(s, *content);
    });
    // Runs one frame before the test gets control back.
    t.frame();
}

void AgeTest::run(double seconds) {
    t.engine().runFor(seconds);
}

AgesManager& AgeTest::ages() {
    return *AgesManager::instance();
}

LotsContainer& AgeTest::lots() {
    return *LotsContainer::instance();
}

LotSelector& AgeTest::selector() {
    return *LotSelector::instance();
}

Lot& AgeTest::lot(int index) {
    Lot* l = lots().GetLot(index);
    EXPECT_NE(l, nullptr) << "lot " << index;
    return *l;
}

Consumable& AgeTest::money() {
    return *content->get<Consumable>("Money");
}

Consumable& AgeTest::diamonds() {
    return *content->get<Consumable>("Diamonds");
}

// Returns a pointer, unlike the neighbouring accessors, so a test can check for a mask that does
// not exist.
FadeMaskImage* AgeTest::mask() {
    return FadeMaskImage::instance();
}

CameraShaker& AgeTest::shaker() {
    return *CameraShaker::instance();
}

ComingSoonPopup& AgeTest::comingSoon() {
    return *ComingSoonPopup::instance();
}

std::shared_ptr<IEffect> AgeTest::nextAgeEffect() {
    return content->get<IEffect>("NextAgeEffect");
}

int AgeTest::age() {
    return ages().CurrentAgeNumber();
}

double AgeTest::tokens() {
    return content->get<SettableValue>("AgeTokens")->Value();
}

// Writes the value behind the age directly. This goes round NextAgeEffect, so neither its token
// minimum nor its money reset takes part.
void AgeTest::setAge(int number) {
    content->get<SettableValue>("CurrentAgeValue")->SetValue(number);
}

void AgeTest::setTokens(double value) {
    content->get<SettableValue>("AgeTokens")->SetValue(value);
}

// Raises the lot count before touching the lots, then gives each lot from 0 to count - 1 the
// factory with index 0. With a count of 2, lots 0 and 1 are filled.
void AgeTest::buildFactories(int count) {
    lots().lotsCountStat->SetLevel(count);
    for (int i = 0; i < count; ++i)
        lot(i).SetFactory(0);
}

// Gives the main camera's colour in the "#RRGGBB" form of the content, so it compares directly
// with an age's backgroundColor. Letters come out in upper case, which an expected text has to
// match.
std::string AgeTest::background() {
    const eng::Color c = eng::Camera::main()->backgroundColor;
    // Exactly a hash sign, six hex digits and the terminator, for channels between 0 and 1.
    char text[8];
    // Adding 0.5 rounds to the nearest step where the cast alone would cut down. Hex 33 is 51,
    // stored as 0.2; should the product come out just under 51, the cast alone would give 50 and
    // print 32.
    std::snprintf(text, sizeof text, "#%02X%02X%02X", static_cast<int>(c.r * 255 + 0.5f),
                  static_cast<int>(c.g * 255 + 0.5f), static_cast<int>(c.b * 255 + 0.5f));
    return text;
}

}  // namespace age_testing
