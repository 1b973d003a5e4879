/*
 * Checks the rules that world content must meet at load time, then plays effects defined in
 * content against a live world. The first test breaks the fixture's valid JSON in one place per
 * case and looks for the matching message in the load report. GatedWorldTest replaces the usual
 * set-up with one that loads a second text of effects beside the world, so that buying a lot,
 * buying a permit and collecting storage run through IsReady and Apply as content describes them.
 */
#include "WorldFixture.h"

#include "app/GameKinds.h"
#include "economy/Consumable.h"
#include "effects/ScriptableEffect.h"
#include "persistence/DataManager.h"
#include "values/IncrementalStat.h"
#include "values/SettableValue.h"
#include "values/TemporaryValue.h"
#include "world/Factory.h"
#include "world/FactoryTemplate.h"
#include "world/Floor.h"
#include "world/Lot.h"
#include "world/LotSelector.h"
#include "world/LotsContainer.h"

using namespace smokestack;
using world_testing::WorldTest;

namespace {

// Replaces the first match only. If `from` is absent the text comes back unchanged, and the failed
// expectation names the pattern, so a case that no longer matches the fixture's JSON is easy to
// trace.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
    const auto at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

}  // namespace

TEST(WorldContent, RefusesContentThatBreaksTheWorldsRules) {
    content::ContentRegistry registry;
    smokestack::content::registerGameKinds(registry);
    const std::string base = world_testing::worldContent();
    struct Case {
        const char* what;
        std::string text;
        std::string fault;  // part of the message, with the asset named
    };
    // The patterns must match worldContent() character for character, line breaks and indentation
    // included. The counts follow from the fixture: 3 lots need 2 offsets since lot 0 has none,
    // and dropping "Bead" leaves 9 products for 10 floors. One pattern uses the R"j( delimiter
    // because its formula contains )" and would end a plain raw string early.
    const Case cases[] = {
        {"floor stat without a press speed",
         replaced(base, R"("secondaryValues": [{"name": "Speed", "valueFunction": "2"}],)", ""),
         "FactoryTemplate.floorStat.secondaryValues: the floor stat needs a first secondary value"},
        {"too few floor offsets",
         replaced(base, R"("lotsOffsets": [10, 10])", R"("lotsOffsets": [10])"),
         "FactoryCatalogue.lotsOffsets: the catalogue holds 3 lots over all ages, which need 2"},
        {"products short of the floors", replaced(base, R"("Lamp", "Bead")", R"("Lamp")"),
         "Kiln.products: the factory kind has 9 products but a factory has 10 floors"},
        {"a floor speed other than the press speed",
         replaced(base, R"("money": "@Money",
        "floorStat")",
                  R"("money": "@Money",
        "floorSpeed": {"type": "IncrementalStatSecondaryValue", "incrementalStat": "@$floorStat",
                       "secondaryValueIndex": 1},
        "floorStat")"),
         "FactoryTemplate.floorSpeed: the floor speed must be the floor stat's first secondary"},
        {"a zoning stat without its wait",
         replaced(base,
                  R"j("secondaryValues": [{"name": "Wait", "valueFunction": "60*(value+1)"}])j",
                  R"("secondaryValues": [])"),
         "ZoningStat.secondaryValues: the zoning stat needs a first secondary value"},
        {"fewer ages than catalogues",
         replaced(base, R"([{"id": "A", "ageName": "Steam", "backgroundColor": "#334455"}])", "[]"),
         "Ages.ages: the catalogue FactoryCatalogue has 1 ages of factories but only 0"},
        {"a floor stat naming an unknown part",
         replaced(base, R"("floor": "@$floor")", R"("floor": "@$flor")"),
         "unresolved reference '@$flor'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto loaded = content::Content::loadTexts(registry, {{"world.json", c.text}});
        EXPECT_FALSE(loaded->ok());
        // The report may hold further messages, so the expected one is searched for as a part. It
        // names the asset and field, which shows that the intended rule fired.
        EXPECT_NE(loaded->errorReport().find(c.fault), std::string::npos) << loaded->errorReport();
    }
    // The unedited text must load, which proves that the failures above come from the edits.
    auto good = content::Content::loadTexts(registry, {{"world.json", base}});
    EXPECT_TRUE(good->ok()) << good->errorReport();
}

TEST(WorldContent, RegisteringTwiceReportsAFaultOnce) {
    content::ContentRegistry registry;
    smokestack::content::registerGameKinds(registry);
    smokestack::content::registerGameKinds(registry);
    auto loaded = content::Content::loadTexts(
        registry, {{"world.json", replaced(world_testing::worldContent(),
                                           R"("lotsOffsets": [10, 10])", R"("lotsOffsets": [])")}});
    // Exactly one error: the second registration must not add the rule again, and an empty list is
    // one fault although two offsets are lacking.
    EXPECT_EQ(loaded->errors().size(), 1u) << loaded->errorReport();
}

// The next lot is gated by the tokens as well as priced.
class GatedWorldTest : public WorldTest {
protected:
    // Stands in for WorldTest::SetUp without calling it, so it has to reset the statics, register
    // the kinds and fill `content` itself. Both texts are loaded together because the effects
    // refer to @Money, which the world defines.
    void SetUp() override {
        DataManager::ResetStatics();
        smokestack::content::registerGameKinds(registry);
        content = content::Content::loadTexts(
            registry, {{"world.json", world_testing::worldContent()}, {"effects.json", R"json({
            "BuyLot": {"type": "ScriptableEffect", "effect": {"type": "Composite", "subActions": [
                {"type": "MinValue", "value": {"type": "CurrentAgeTokens"},
                 "minValue": {"type": "IncrementalStatLevel", "incrementalStat": {"type": "LotsCount"}}},
                {"type": "UpgradeStat", "stat": {"type": "LotsCount"}, "currency": "@Money"}]}},
            "BuyPermit": {"type": "ScriptableEffect",
                          "effect": {"type": "FactoryBuyZoning", "factory": {"type": "CurrentFactory"}}},
            "Collect": {"type": "ScriptableEffect",
                        "effect": {"type": "FactoryCollectStorage", "factory": {"type": "CurrentFactory"},
                                   "multiplier": 2}}
        })json"}});
        // A fatal failure here makes the test framework skip the test body, so no test runs on
        // content that did not load.
        ASSERT_TRUE(content->ok()) << content->errorReport();
    }
};

TEST_F(GatedWorldTest, TheNextLotNeedsEveryBuiltFactoryComplete) {
    start();
    auto buyLot = content->get<ScriptableEffect>("BuyLot");
    money().setValue(1e12);
    lot(0).SetFactory(0);
    // One lot is owned and there are 0 tokens; money is plentiful, so only the gate can hold the
    // purchase back.
    EXPECT_FALSE(buyLot->IsReady()) << "no token yet";
    setFloors(0, 10);
    ASSERT_TRUE(buyLot->IsReady());
    buyLot->Apply();
    EXPECT_EQ(lots().lotsCount(), 2);
    EXPECT_DOUBLE_EQ(money().value(), 1e12 - 25);
    // Two lots are now owned but there is still one token, so the gate is closed again.
    EXPECT_FALSE(buyLot->IsReady()) << "lot 1 must be complete too";
    EXPECT_TRUE(lot(1).buildBtn->activeSelf());
}

TEST_F(GatedWorldTest, EffectsOnTheCurrentFactory) {
    start();
    lot(0).SetFactory(0);
    // Five floors is the first count that calls for a permit, so the permit effect has something
    // to buy.
    setFloors(0, 5);
    auto permit = content->get<ScriptableEffect>("BuyPermit");
    auto collect = content->get<ScriptableEffect>("Collect");
    EXPECT_FALSE(permit->IsReady());
    money().setValue(1000);
    ASSERT_TRUE(permit->IsReady());
    permit->Apply();
    EXPECT_DOUBLE_EQ(factory(0).zoningLevelsRequested->Value(), 1);
    factory(0).storageValue->SetValue(21);
    ASSERT_TRUE(collect->IsReady());
    collect->Apply();
    // The permit took the whole 1000, so the balance is just the storage of 21 times the effect's
    // multiplier 2.
    EXPECT_DOUBLE_EQ(money().value(), 42);
    selector().GoToIndex(1, false);
    EXPECT_FALSE(collect->IsReady()) << "nothing built on lot 1";
}
