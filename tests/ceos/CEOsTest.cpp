/*
 * Drives the CEOs through a small running game and reads the results back from the Speed variable,
 * the CEOs' timers, the stored preferences and the analytics events. A fixture test first calls
 * start(), which loads the scene, and then unlocks, levels, activates or assigns CEOs by id.
 * Calling start() again keeps the preferences and so acts as a restart, while fresh() empties them
 * and needs another start() after it. Assets carry names such as "Rex", the running copies ids
 * such as "rex". The last test loads a content text by itself, without the fixture.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CEOFixture.h"
#include "app/GameKinds.h"
#include "effects/IEffect.h"
#include "engine/PrefsStore.h"
#include "engine/render/SpriteRenderer.h"
#include "persistence/CSVText.h"
#include "progression/CEO.h"
#include "progression/CEOAccessors.h"
#include "progression/CEOsManager.h"
#include "values/Accessors.h"
#include "values/IncrementalStat.h"
#include "values/IncrementalStatEmbedded.h"
#include "values/TemporaryValue.h"
#include "values/Variable.h"
#include "world/Factory.h"
#include "world/FactoryAccessors.h"
#include "world/LotsContainer.h"

using namespace smokestack;
using ceo_testing::CEOTest;

namespace {

// The ids of the CEOs unlocked one after the other until none is left.
std::vector<std::string> unlockAll(CEOsManager& manager) {
    std::vector<std::string> order;
    while (!manager.unlockableCEOs().empty()) {
        // A copy taken before the unlock: the CEO just unlocked leaves the unlockable list, which
        // is also what ends the loop, so it has to be looked for among the earlier ones.
        const auto before = manager.unlockableCEOs();
        manager.UnlockRandomCEO();
        for (const auto& c : before)
            if (c->isUnlocked()) order.push_back(c->id);
    }
    return order;
}

}  // namespace

TEST_F(CEOTest, CopiesReplaceTheAssetsAndKeepTheirStateUnderTheirIds) {
    // The asset is found by its content name "Rex", the running copy by its id "rex". State
    // belongs to the copy, so playing must leave the asset as it was loaded.
    start();
    auto asset = content->get<CEO>("Rex");
    CEO& rex = ceo("rex");
    EXPECT_NE(&rex, asset.get());
    // Indexes count from 0 in display order (Ada, Rex, Bo), while the asset keeps -1.
    EXPECT_EQ(rex.index, 1);
    EXPECT_EQ(rex.name, "Rex");
    // The asset's key gets the id appended, then the value's own suffix: "CEOTimer" + "_rex" +
    // "_TemporaryValue". Without the id the CEOs would share one stored timer. Changing this form
    // would lose the state of existing saves.
    EXPECT_EQ(rex.timer->valueKey(), "CEOTimer_rex_TemporaryValue");
    EXPECT_EQ(rex.cooldown->durationKey(), "CEOCooldown_rex_TemporaryValueDuration");
    EXPECT_EQ(rex.upgradeStat->LevelKey(), "rex_Level");
    EXPECT_NE(rex.upgradeStat.get(), asset->upgradeStat.get());
    EXPECT_EQ(asset->timer->preferencesKey, "CEOTimer");  // the asset is never changed
    EXPECT_EQ(asset->index, -1);
    // A CEO named in content stands for its copy.
    EXPECT_EQ(CEOByAsset(asset).Value(), &rex);
    // An unknown id gives null, not an error, so callers have to check.
    EXPECT_EQ(manager().GetCEO("nobody"), nullptr);
    EXPECT_EQ(manager().GetCEO("Rex"), nullptr);  // ids compare exactly
    EXPECT_EQ(manager().availableCEOs().size(), 3u);
    EXPECT_EQ(manager().unlockedCEOs().size(), 0u);
}

TEST_F(CEOTest, TheUnlockOrderFollowsOnlyTheCountAndTheSeed) {
    start();
    const std::vector<std::string> first = unlockAll(manager());
    ASSERT_EQ(first.size(), 3u);
    EXPECT_TRUE(ceo(first[0]).isUnlocked());

    // A fresh install with the same seed: the same order.
    fresh();
    start();
    EXPECT_EQ(unlockAll(manager()), first);

    // Other seed offsets give other orders; each order is the same on every run.
    std::vector<std::vector<std::string>> orders;
    // Three CEOs can come in just 3 x 2 x 1 = 6 orders, so a single seed may well repeat the first
    // one. The test therefore asks that at least one of the six seeds differs, and that a second
    // install with the same seed repeats its order.
    for (int seed : {1, 2, 3, 4, 5, 6}) {
        SCOPED_TRACE(seed);
        fresh(seed);
        start();
        orders.push_back(unlockAll(manager()));
        fresh(seed);
        start();
        EXPECT_EQ(unlockAll(manager()), orders.back());
    }
    bool anotherOrder = false;
    for (const auto& order : orders)
        anotherOrder = anotherOrder || order != first;
    EXPECT_TRUE(anotherOrder);
}

TEST_F(CEOTest, UnlockingAndLevellingReportToAnalytics) {
    start();
    // One unlock sends two events in a fixed order: CEOUnlock, then CEOUpgrade for the step to
    // level 1.
    manager().UnlockRandomCEO();
    ASSERT_EQ(manager().unlockedCEOs().size(), 1u);
    // Which CEO comes out depends on the seed, so the expected text is built from the one that was
    // unlocked.
    CEO& first = *manager().unlockedCEOs().front();
    const std::string who = "CEOId=" + first.id + ",CEOName=" + first.ceoName;
    EXPECT_EQ(events,
              (std::vector<std::string>{"CEOUnlock:" + who, "CEOUpgrade:" + who + ",CEOLevel=1"}));
    // Emptied so that the next comparison sees the level change alone.
    events.clear();
    first.upgradeStat->SetLevel(2);
    EXPECT_EQ(events, std::vector<std::string>{"CEOUpgrade:" + who + ",CEOLevel=2"});
}

TEST_F(CEOTest, ThePassiveIsRenewedAtEveryLevelChangeAndAfterARestart) {
    start();
    // Ada's passive makes Speed 1 + 0.5 x level, so level 5 gives 3.5. Going from 5 down to 3
    // gives 2.5, which shows that the multiplier is replaced and neither stacked nor kept at its
    // highest.
    Variable& speed = variable("Speed");
    struct Case {
        int level;
        double speed;
    };
    // Locked: no passive. Each level replaces the multiplier of the level before.
    for (const Case& c : {Case{0, 1}, Case{1, 1.5}, Case{2, 2}, Case{5, 3.5}, Case{3, 2.5}}) {
        SCOPED_TRACE(c.level);
        unlock("ada", c.level);
        EXPECT_DOUBLE_EQ(speed.Value(), c.speed);
    }
    // Five level changes leave a single multiplier, stored under the CEO's id.
    EXPECT_EQ(speed.runtimeMultipliers().size(), 1u);
    EXPECT_TRUE(speed.HasMultiplier("ada"));

    // A restart finds the level and puts the passive back before anything changes it, even
    // when the stored multipliers were lost.
    speed.ResetMultiplier("ada");
    start();
    EXPECT_DOUBLE_EQ(variable("Speed").Value(), 2.5);
}

TEST_F(CEOTest, TheActivePhaseAndItsCooldownRunThroughTheOfflineCatchUp) {
    // Ada: 60 s active (x3 speed), then 600 s of cooldown. The catch-up replays away times
    // above 100 s in 100 equal steps, so its ends fall on the step after.
    struct Case {
        double away;
        bool active;
        bool coolingDown;
        double speed;
    };
    const Case cases[] = {
        {30, true, false, 3},      // still active: 30 s left
        {59, true, false, 3},      // 1 s left
        {200, false, true, 1},     // ended at 60 s, cooling down since
        {600, false, true, 1},     // under a minute of the cooldown left
        {700, false, false, 1},    // both over: ready again
        {86400, false, false, 1},  // a day, capped at 2 h by Away Time
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.away);
        // Each case begins on empty preferences, otherwise the timer or cooldown left by the case
        // before would decide the result.
        fresh();
        start();
        auto activate = effect(R"({"type": "ActivateCEO", "ceo": "@Ada"})");
        unlock("ada", 1);
        CEO& ada = ceo("ada");
        ASSERT_TRUE(activate->IsReady());
        ASSERT_FALSE(activate->IsUsed());
        activate->Apply();
        // The passive and the active multiply each other: 1.5 x 3 = 4.5. When the active phase
        // ends the passive 1.5 stays.
        EXPECT_DOUBLE_EQ(variable("Speed").Value(), 1.5 * 3);
        EXPECT_TRUE(activate->IsUsed());
        away(c.away);
        EXPECT_EQ(ada.isActivated(), c.active);
        EXPECT_EQ(ada.cooldown->Value() > 0, c.coolingDown);
        EXPECT_DOUBLE_EQ(variable("Speed").Value(), 1.5 * c.speed);
        // Readiness is held back by the cooldown alone. After 30 s the effect is both ready and
        // used, after 200 s neither, and after 700 s (past 60 + 600) ready and unused.
        EXPECT_EQ(activate->IsReady(), !c.coolingDown);
        EXPECT_EQ(activate->IsUsed(), c.active);
    }
}

TEST_F(CEOTest, TheCooldownStartsWhenTheTimerEndsInPlay) {
    start();
    unlock("bo", 1);
    CEO& bo = ceo("bo");
    bo.ActivateActive();
    // Bo's passive works on the permit time, so Speed shows the active x4 with nothing mixed in.
    EXPECT_DOUBLE_EQ(variable("Speed").Value(), 4);
    t->engine().runFor(29);
    EXPECT_TRUE(bo.isActivated());
    t->engine().runFor(1.5);
    EXPECT_FALSE(bo.isActivated());
    EXPECT_DOUBLE_EQ(variable("Speed").Value(), 1);
    // 29 + 1.5 = 30.5 s have run and the active phase ended at 30 s, so half a second of the 90 s
    // cooldown is already gone. The tolerance covers the frame on which the timer ends.
    EXPECT_NEAR(bo.cooldown->duration(), 90 - 0.5, 0.05);
    t->engine().runFor(90);
    EXPECT_EQ(bo.cooldown->Value(), 0);
}

TEST_F(CEOTest, ReplacingTheCEOInChargeEndsItsActivePhaseAndItsTimerAddsASecondCooldown) {
    start();
    unlock("ada", 1);
    unlock("rex", 1);
    Factory& plant = factory(0);
    CEO& ada = ceo("ada");
    plant.AssignCEO("ada");
    EXPECT_EQ(FactoryCEO{}.Value(), nullptr);  // no factory named
    FactoryCEO inCharge;
    // Points at the fixture's factory without owning it: the aliasing constructor is given an
    // empty owner, so releasing the accessor does not delete the factory.
    inCharge.factory = std::make_shared<Accessible<Factory>>(
        std::shared_ptr<Factory>(std::shared_ptr<Factory>(), &plant));
    EXPECT_EQ(inCharge.Value(), &ada);
    EXPECT_EQ(manager().GetCEOFactory("ada"), &plant);
    // The lot number is part of the preference key, and the value is the CEO's id.
    EXPECT_EQ(eng::prefs().getString("CurrentCEO_0"), "ada");

    ada.ActivateActive();
    plant.AssignCEO("rex");
    // Taken off at once: no boost, a full cooldown, the timer still running.
    EXPECT_DOUBLE_EQ(variable("Speed").Value(), 1.5);
    EXPECT_DOUBLE_EQ(ada.cooldown->duration(), 600);
    EXPECT_TRUE(ada.isActivated());
    EXPECT_EQ(inCharge.Value(), &ceo("rex"));
    EXPECT_EQ(manager().GetCEOFactory("ada"), nullptr);
    t->engine().runFor(61);
    EXPECT_FALSE(ada.isActivated());
    // The first cooldown runs down from the replacement. At 60 s it has 540 s left, the timer ends
    // and adds another 600, and one second later 1139 s remain.
    EXPECT_NEAR(ada.cooldown->duration(), 600 - 61 + 600, 0.1);

    plant.UnassignCEO();
    EXPECT_EQ(inCharge.Value(), nullptr);
    EXPECT_EQ(eng::prefs().getString("CurrentCEO_0"), "");
}

TEST_F(CEOTest, AssigningMovesTheCEOAndTheFactoryShowsItsBody) {
    start();
    unlock("rex", 1);
    Factory& first = factory(0);
    Factory& second = factory(1);
    auto assignFirst = effect(
        R"({"type": "AssignCEOToFactory", "ceo": "@Rex", "factory": {"type": "CurrentFactory"}})");
    // Ada is still locked here, so the effect for her is not ready although the factory is free.
    auto assignLocked = effect(
        R"({"type": "AssignCEOToFactory", "ceo": "@Ada", "factory": {"type": "CurrentFactory"}})");
    EXPECT_FALSE(assignLocked->IsReady());
    ASSERT_TRUE(assignFirst->IsReady());
    EXPECT_FALSE(assignFirst->IsUsed());
    assignFirst->Apply();
    EXPECT_TRUE(assignFirst->IsUsed());
    EXPECT_EQ(first.currentCEOId(), "rex");
    // Asserted, not just expected, because the next line reads through the pointer.
    ASSERT_NE(first.ceoBody.get(), nullptr);
    EXPECT_EQ(first.ceoBody->sprite, ceo("rex").body());
    EXPECT_TRUE(first.ceoUI->activeSelf());

    EXPECT_EQ(manager().GetCEOFactory(""), nullptr) << "a factory without a CEO runs nobody";
    second.AssignCEO("rex");  // stored twice: the first lot answers
    EXPECT_EQ(manager().GetCEOFactory("rex"), &first);
    first.UnassignCEO();
    EXPECT_EQ(manager().GetCEOFactory("rex"), &second);
    EXPECT_EQ(first.ceoBody->sprite, nullptr);
    EXPECT_FALSE(first.ceoUI->activeSelf());

    // A restart shows the CEO in charge again.
    start();
    // The scene was loaded again, so the factory is looked up anew and the earlier references are
    // not used. Lot 1 still has Rex stored.
    EXPECT_EQ(factory(1).ceoBody->sprite, ceo("rex").body());
}

TEST_F(CEOTest, TheEffectsAnswerForTheirCEOs) {
    start();
    auto unlockOne = effect(R"({"type": "UnlockRandomCEO"})");
    EXPECT_TRUE(unlockOne->IsReady());
    EXPECT_FALSE(unlockOne->IsUsed());
    auto activateBo = effect(R"({"type": "ActivateCEO", "ceo": "@Bo"})");
    EXPECT_EQ(activateBo->Description(), "x4 Speed");
    // The current factory has nobody in charge, so this accessor yields no CEO. The effect has to
    // answer its questions without one: not ready, not used, no text.
    auto noCEO = effect(R"({"type": "ActivateCEO", "ceo": {"type": "FactoryCEO",
                                                          "factory": {"type": "CurrentFactory"}}})");
    EXPECT_FALSE(noCEO->IsReady());
    EXPECT_FALSE(noCEO->IsUsed());
    EXPECT_EQ(noCEO->Description(), "");
    for (int i = 0; i < 3; ++i)
        unlockOne->Apply();
    // The unlock effect counts as used once no CEO is left to unlock, here after the third Apply.
    EXPECT_TRUE(unlockOne->IsUsed());
    EXPECT_EQ(manager().unlockedCEOs().size(), 3u);
}

TEST_F(CEOTest, CurrentValuesShowThePassiveAndRexAddsTheAwayTimeCap) {
    start();
    unlock("ada", 2);
    unlock("rex", 2);
    auto text = [&](const char* asset) {
        CEOCurrentValues values;
        values.ceo = std::make_shared<CEOByAsset>(content->get<CEO>(asset));
        return values.Value();
    };
    // Two levels of +50% each.
    EXPECT_EQ(text("Ada"), "+100% Speed");
    // 7200 s x 1.5: the text says what the level adds and the cap it makes.
    EXPECT_EQ(text("Rex"), "+1h Away Time <color=#FFFDCC>(Total: 3h)</color>");
}

TEST_F(CEOTest, DurationsComeFromTheTableRowsAndAnUnreadableOneRunsNothing) {
    start();
    // The row is chosen by the CEO's index, so the table's rows must stand in display order.
    EXPECT_DOUBLE_EQ(ceo("ada").timerDuration(), 60);
    EXPECT_DOUBLE_EQ(ceo("rex").cooldownDuration(), 300);
    EXPECT_DOUBLE_EQ(ceo("bo").timerDuration(), 30);
    auto table = std::make_shared<CSVText>();
    table->text = "Name;Duration;Cooldown\nAda;x;600\n";
    CEO broken;
    broken.id = "broken";
    broken.data = table;
    // Built by hand but given Ada's real x3 effect, so an activation that went through would show
    // on Speed. Ada herself is locked and adds nothing.
    broken.effectActive = ceo("ada").effectActive;
    // Index 0 picks the first row below the header, where Duration is "x".
    broken.Init(0);
    // Created before the activation, since the message is logged during that call.
    testing_support::LogCapture log;
    broken.ActivateActive();
    EXPECT_FALSE(broken.isActivated());
    EXPECT_DOUBLE_EQ(variable("Speed").Value(), 1);
    EXPECT_TRUE(log.contains("\"Duration\" of row 0 is not a positive number"));
}

TEST(CEOContentTest, AnEmptyIdIsRefused) {
    content::ContentRegistry registry;
    content::registerGameKinds(registry);
    auto loaded = content::Content::loadTexts(
        registry, {{"ceos.json", R"({"Nobody": {"type": "CEO", "id": "", "ceoName": "Nobody",
            "timer": {"type": "TemporaryValue", "preferencesKey": "T"},
            "cooldown": {"type": "TemporaryValue", "preferencesKey": "C"}}})"}});
    // Ids become part of the preference keys, so an empty one is reported when the content loads.
    EXPECT_NE(loaded->errorReport().find("a CEO's id is not empty"), std::string::npos)
        << loaded->errorReport();
}
