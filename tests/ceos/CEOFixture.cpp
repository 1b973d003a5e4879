/*
 * Gives the CEO tests a small game of their own: JSON text with three CEOs, two lots and the
 * currencies and stats they use, loaded afresh for each test. SetUp registers the kinds and calls
 * fresh(), which loads the content and makes an engine; start() then builds the scene, and only
 * after that can the helpers that go through CEOsManager or LotsContainer be used. Looking up
 * variables needs the loaded content alone. Content, engine and the static save and table data
 * belong together, so fresh() replaces them all.
 */
#include "CEOFixture.h"

#include "core/GameHooks.h"
#include "core/IdleManager.h"
#include "app/GameKinds.h"
#include "economy/Consumable.h"
#include "economy/ResourcesManager.h"
#include "effects/IEffect.h"
#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "persistence/CSVManager.h"
#include "persistence/DataManager.h"
#include "progression/CEO.h"
#include "progression/CEOsManager.h"
#include "values/IncrementalStatEmbedded.h"
#include "values/Variable.h"
#include "world/Lot.h"
#include "world/LotsContainer.h"
#include "world/WorldTemplates.h"

using namespace smokestack;

namespace ceo_testing {

namespace {

// One CEO: its passive multiplies `passiveOn` by the level curve, its active puts `active` on
// Speed under a key of its own.
std::string ceoJson(const std::string& asset, const std::string& id, const std::string& passiveOn,
                    const std::string& curve, const std::string& format, double active) {
    // The passive multiplier is the curve at the CEO's own level. The curves passed in below give
    // 1 at level 0, so a locked CEO changes nothing; at level 2 Ada's 1+0.5*value gives 2 and Bo's
    // 0.9^value gives 0.81. The active's key is built from the id, for example ada_active.
    return "\"" + asset + R"(": {"type": "CEO", "id": ")" + id + R"(", "ceoName": ")" + asset +
           R"(", "icon": "art/ceos/rex/portrait.svg", "body": "art/ceos/rex/body.svg",
        "timer": "@CEOTimer", "cooldown": "@CEOCooldown", "data": "@CEOTable",
        "description": "Runs things", 
        "upgradeStat": {"type": "IncrementalStatEmbedded", "initialLevel": 0, "maxLevel": 10,
                        "mainValueFunction": ")" +
           curve + R"(", "costFunction": "10*value"},
        "effectPassive": {"type": "Multiply", "value": "@)" +
           passiveOn + R"(", "format": ")" + format + R"(",
            "multiplierValue": {"type": "IncrementalStatValue",
                                "incrementalStat": {"type": "CEOUpgradeStat", "ceo": "@)" +
           asset +
           R"("}}},
        "effectActive": {"type": "Multiply", "value": "@Speed", "multiplier": )" +
           std::to_string(active) + R"(, "key": ")" + id + R"(_active"}
    })";
}

}  // namespace

// The level-up cost 10*value is 0 at level 0, so the MinValue of 1 in CEOLevelUpEffect is what
// keeps a locked CEO from being levelled for nothing; going from level 1 to 2 costs 10 diamonds.
std::string ceoContent(int unlockSeed) {
    // The json delimiter is needed because formulas such as 5*(value+1) are followed by a quote,
    // and a parenthesis with a quote would end a plain raw string. The \n in CEOTable reaches the
    // JSON parser as two characters and becomes a line break there.
    return R"json({
    "Money": {"type": "Currency", "key": "Money"},
    "Diamonds": {"type": "Currency", "key": "Diamonds"},
    "Speed": {"type": "Variable", "exposedName": "Speed"},
    "AwayTime": {"type": "Variable", "exposedName": "Away Time", "baseValue": 7200},
    "ZoningWait": {"type": "Variable", "exposedName": "Permit time"},
    "CEOTimer": {"type": "TemporaryValue"},
    "CEOCooldown": {"type": "TemporaryValue"},
    "CEOTable": {"type": "CSVText", "text": "Name;Duration;Cooldown\nAda;60;600\nRex;120;300\nBo;30;90\n"},
    )json" +
           ceoJson("Ada", "ada", "Speed", "1+0.5*value", "PercentChange", 3) + ",\n" +
           ceoJson("Rex", "rex", "AwayTime", "1+0.25*value", "TimeChange", 2) + ",\n" +
           ceoJson("Bo", "bo", "ZoningWait", "0.9^value", "PercentChange", 4) + ",\n" +
           R"json(
    "ThisCEO": {"type": "CEOIndividualPopupCEO"},
    "CEOLevelUpEffect": {"type": "Composite", "subActions": [
        {"type": "MinValue", "minValue": 1, "value": {"type": "IncrementalStatLevel",
            "incrementalStat": {"type": "CEOUpgradeStat", "ceo": "@ThisCEO"}}},
        {"type": "UpgradeStat", "stat": {"type": "CEOUpgradeStat", "ceo": "@ThisCEO"},
         "currency": "@Diamonds"}]},
    "CEOActivateEffect": {"type": "Composite", "subActions": [
        {"type": "MinValue", "minValue": 1, "value": {"type": "IncrementalStatLevel",
            "incrementalStat": {"type": "CEOUpgradeStat", "ceo": "@ThisCEO"}}},
        {"type": "ActivateCEO", "ceo": "@ThisCEO"}]},
    "CEOUnlockStat": {"type": "IncrementalStat", "initialLevel": 0, "maxLevel": 3,
                      "costFunction": "5*(value+1)"},
    "CEOs": {"type": "CEOsSettings", "ceos": ["@Ada", "@Rex", "@Bo"],
             "ceoUnlockStat": "@CEOUnlockStat", "unlockSeed": )json" +
           std::to_string(unlockSeed) + R"json(},

    "LotsCount": {"type": "IncrementalStat", "preferencesKey": "LotsCount", "initialLevel": 2,
                  "maxLevel": 2, "costFunction": "25"},
    "Lots": {"type": "LotsSettings", "lotsCountStat": "@LotsCount", "money": "@Money"},
    "FloorCount": {"type": "FactoryIncrementalStat", "initialLevel": 1, "maxLevel": 10,
                   "costFunction": "100*value"},
    "StorageValue": {"type": "SettableValue"},
    "StorageFilling": {"type": "TemporaryValue"},
    "StorageTime": {"type": "Variable", "baseValue": 1800},
    "Collector": {"type": "FactoryIncrementalStat", "mainValueFunction": "40",
                  "secondaryValues": [{"name": "Boxes", "valueFunction": "1"}]},
    "FactoryMultiplier": {"type": "IncrementalStat", "initialLevel": 0},
    "ZoningStat": {"type": "IncrementalStat", "initialLevel": 0, "costFunction": "1000",
                   "secondaryValues": [{"name": "Wait", "valueFunction": "60"}]},
    "ZoningWaiting": {"type": "TemporaryValue"},
    "ZoningRequested": {"type": "SettableValue"},
    "FactorySpeed": {"type": "Variable"},
    "FactoryPrices": {"type": "Variable"},
    "FactoryCosts": {"type": "Variable"},
    "BuildWait": {"type": "Variable", "baseValue": 0},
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
        "floorStat": {"type": "IncrementalStatEmbedded", "preferencesKey": "FloorStat",
                      "maxLevel": 100, "mainValueFunction": "value", "costFunction": "10*value",
                      "secondaryValues": [{"name": "Speed", "valueFunction": "2"}]}
    },
    "Mill": {"type": "FactoryData", "products": ["A1", "A2", "A3", "A4", "A5", "A6", "A7", "A8",
                                                  "A9", "A10"]},
    "FactoryCatalogue": {"type": "FactoryCatalogue", "agesFactories": [["@Mill", "@Mill"]],
                         "lotsOffsets": [10, 10]},
    "CurrentAgeValue": {"type": "SettableValue", "preferencesKey": "CurrentAge"},
    "AgeTokens": {"type": "SettableValue", "preferencesKey": "AgeTokens"},
    "Ages": {"type": "AgesSettings", "currentAgeValue": "@CurrentAgeValue",
             "tokens": "@AgeTokens", "ages": [{"id": "A", "ageName": "Steam"}]}
})json";
}

void CEOTest::SetUp() {
    content::registerGameKinds(registry);
    fresh();
    // Flattens an event into one line the tests can compare, such as
    // SwitchLot:Direction=Right,Method=Swipe. Numbers lose their fraction, so 2.9 is written as 2,
    // and an event without parameters ends in the colon.
    WorldHooks::logEvent = [this](const std::string& name,
                                  const std::vector<AnalyticsParameter>& params) {
        std::string line = name + ":";
        for (std::size_t i = 0; i < params.size(); ++i) {
            line += (i ? "," : "") + params[i].name + "=";
            if (const auto* text = std::get_if<std::string>(&params[i].value))
                line += *text;
            else
                line += std::to_string(static_cast<int>(std::get<double>(params[i].value)));
        }
        events.push_back(line);
    };
}

void CEOTest::fresh(int unlockSeed) {
    // The engine goes first, as its scene uses the content replaced below. References to CEOs,
    // factories or variables taken before the call must not be used afterwards, and start() has to
    // run again.
    t.reset();
    DataManager::ResetStatics();
    CSVManager::Clear();
    content = content::Content::loadTexts(registry, {{"ceos.json", ceoContent(unlockSeed)}});
    // ASSERT_TRUE leaves only this function, so after a content error no engine is made and t
    // stays empty.
    ASSERT_TRUE(content->ok()) << content->errorReport();
    t = std::make_unique<testing_support::TestEngine>();
}

void CEOTest::TearDown() {
    WorldHooks::logEvent = nullptr;
    t.reset();
    DataManager::ResetStatics();
    CSVManager::Clear();
}

void CEOTest::start() {
    t->engine().loadScene([this](eng::Scene& s) {
        auto& idle = s.createObject("IdleManager").addComponent<IdleManager>();
        // AwayTime starts at 7200 and is what Rex's passive multiplies, so the cap comes to 10800
        // at his level 2.
        idle.idleGainsCap = content->get<IValue>("AwayTime");
        auto& resources = s.createObject("Resources").addComponent<ResourcesManager>();
        resources.money = content->get<Consumable>("Money");
        resources.diamonds = content->get<Consumable>("Diamonds");
        s.createObject("Main Camera").addComponent<eng::Camera>().makeMain();
        ASSERT_TRUE(WorldTemplates::Build(s, *content));
        eng::GameObject& o = s.createObject("CEOsManager");
        // Kept inactive until the settings and the content are in place, so that the manager does
        // not come alive without them.
        o.setActive(false);
        auto& m = o.addComponent<CEOsManager>();
        m.Apply(*content->get<CEOsSettings>("CEOs"));
        m.content = content.get();
        o.setActive(true);
    });
    t->frame();
}

void CEOTest::away(double seconds) {
    t->engine().simulatePause(seconds);
}

CEOsManager& CEOTest::manager() {
    return *CEOsManager::instance();
}

CEO& CEOTest::ceo(const std::string& id) {
    // Looks up by the id field, "bo", not by the entry name Bo.
    CEO* c = manager().GetCEO(id);
    EXPECT_NE(c, nullptr) << id;
    return *c;
}

Variable& CEOTest::variable(const std::string& name) {
    // Takes the entry name, such as ZoningWait, not the exposedName Permit time.
    return *content->get<Variable>(name);
}

Factory& CEOTest::factory(int lot) {
    Lot* l = LotsContainer::instance()->GetLot(lot);
    // Places a factory only where the lot has none, so a test may call this repeatedly and keep
    // the same one. The content has lots 0 and 1.
    if (!l->hasFactory) l->SetFactory(0);
    return *l->factory;
}

std::shared_ptr<IEffect> CEOTest::effect(const std::string& json) {
    // References such as @Bo are resolved against the loaded content. The result is null when the
    // JSON describes something that is not an effect.
    auto made = content->readObject(content::Json::parse(json), "test");
    EXPECT_TRUE(content->ok()) << content->errorReport();
    return std::dynamic_pointer_cast<IEffect>(made);
}

void CEOTest::unlock(const std::string& id, int level) {
    // Sets the level directly, without paying; from level 1 on, the MinValue checks in the
    // screens' effects let the CEO through.
    ceo(id).upgradeStat->SetLevel(level);
}

}  // namespace ceo_testing
