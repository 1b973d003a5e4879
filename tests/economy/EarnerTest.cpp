/*
 * Checks how an earner turns elapsed time into money: by itself, inside the idle manager's loop,
 * through effects and as loaded from JSON. miner() supplies the usual earner, which pays into a
 * Currency, and the tests then read the currency's value, earned total and shown value. Active and
 * automatic are flags kept in the preferences under keys made from the earner's name, so earners
 * with the same name share them. Delay and amount are IValue objects, and Number and Sequence take
 * their place where a test needs the figure to change.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/IdleManager.h"
#include "engine/content/Content.h"
#include "economy/Currency.h"
#include "economy/Earner.h"
#include "economy/EarnerEffects.h"
#include "economy/ResourceKinds.h"
#include "engine/PrefsStore.h"
#include "support/TestEngine.h"
#include "values/Adapters.h"
#include "values/ValueKinds.h"

using namespace smokestack;
using testing_support::LogCapture;
using testing_support::ScratchDir;
using testing_support::TestEngine;

namespace {

// A number the test can change between reads.
struct Number : IValue {
    // Writing it directly raises no change event.
    double v;
    Handlers h;
    explicit Number(double v) : v(v) {}
    double Value() const override { return v; }
    Handlers& OnValueChanged() override { return h; }
};

// A value that gives a different number on every read.
struct Sequence : IValue {
    std::vector<double> values;
    mutable std::size_t next = 0;
    Handlers h;
    // Repeats the last number once the list is used up. The list must not be empty, since size() -
    // 1 would wrap round.
    double Value() const override { return values[std::min(next++, values.size() - 1)]; }
    Handlers& OnValueChanged() override { return h; }
};

std::shared_ptr<Currency> currency(const std::string& key) {
    auto c = std::make_shared<Currency>();
    c->name = key;
    c->key = key;
    return c;
}

// An earner of 5 coins every 10 seconds.
std::shared_ptr<Earner> miner(std::shared_ptr<Resource> resource, bool active, bool automatic) {
    auto e = std::make_shared<Earner>();
    e->name = "Miner";
    e->resource = std::move(resource);
    e->delay = std::make_shared<Number>(10);
    e->amount = std::make_shared<Number>(5);
    // These are the starting states, used as long as the preferences hold no flag under the
    // earner's name.
    e->initActive = active;
    e->initAuto = automatic;
    return e;
}

class EarnerTest : public ::testing::Test {
protected:
    TestEngine t;
    std::shared_ptr<Currency> coins = currency("Coins");
};

}  // namespace

TEST_F(EarnerTest, ActiveAutomaticEarnsProportionallyInOneCall) {
    auto e = miner(coins, true, true);
    int earnings = 0;
    coins->OnEarned.add([&](double) { ++earnings; });
    // 3 s of a 10 s delay is 0.3 of a cycle, and 0.3 * 5 = 1.5 is paid at once instead of waiting
    // for the cycle to end. That uses up the time, so no progress is left.
    EXPECT_DOUBLE_EQ(e->UpdateEarner(3), 1.5);
    EXPECT_DOUBLE_EQ(coins->value(), 1.5);
    EXPECT_DOUBLE_EQ(e->Progress(), 0) << "no carry of whole cycles";
    EXPECT_DOUBLE_EQ(e->UpdateEarner(3600), 1800) << "many cycles in one call";
    EXPECT_DOUBLE_EQ(coins->value(), 1801.5);
    EXPECT_DOUBLE_EQ(coins->earned(), 1801.5);
    EXPECT_DOUBLE_EQ(coins->displayValue(), 1801.5) << "shown at once";
    // One event per paying call: the 3600 s covered 360 cycles but raised one.
    EXPECT_EQ(earnings, 2);
    EXPECT_EQ(e->UpdateEarner(0), 0);
    EXPECT_EQ(earnings, 2) << "nothing earned, nothing raised";
}

TEST_F(EarnerTest, NotAutomaticOnlyEarnsByTriggerAndNeverPaysForThePast) {
    auto e = miner(coins, true, false);
    EXPECT_EQ(e->UpdateEarner(3600), 0);
    // The hour is dropped and not saved up. If it were kept, switching to automatic below would
    // pay it out in one go.
    EXPECT_EQ(e->timeSinceLastEarning, 0);
    EXPECT_EQ(e->Progress(), 0);
    e->Trigger();
    EXPECT_EQ(coins->value(), 5);
    e->SetAuto();
    EXPECT_DOUBLE_EQ(e->UpdateEarner(1), 0.5) << "the hour before is not paid";
    e->timeSinceLastEarning = 4;
    e->Trigger();
    EXPECT_DOUBLE_EQ(coins->value(), 10.5);
    EXPECT_EQ(e->timeSinceLastEarning, 4) << "a trigger leaves the accumulated time";
}

TEST_F(EarnerTest, NotActiveEarnsNothing) {
    auto e = miner(coins, false, true);
    e->Trigger();
    EXPECT_EQ(e->UpdateEarner(100), 0);
    EXPECT_EQ(coins->value(), 0);
    EXPECT_EQ(e->timeSinceLastEarning, 0);
    TriggerEarner trigger;
    trigger.earner = e;
    EXPECT_FALSE(trigger.IsReady());
    e->Activate();
    EXPECT_TRUE(trigger.IsReady());
}

TEST_F(EarnerTest, FlagsAreStoredUnderTheNameAndReadAsGreaterThanZero) {
    auto e = miner(coins, true, false);
    EXPECT_EQ(e->ActiveKey(), "Miner_Active");
    EXPECT_EQ(e->AutoKey(), "Miner_Auto");
    EXPECT_TRUE(e->IsActive());
    // IsActive() has just fallen back to initActive. Reading must not store it, or a later change
    // of the default would have no effect.
    EXPECT_FALSE(eng::prefs().hasKey("Miner_Active")) << "defaults are not written";

    struct Case {
        int stored;
        bool active;
    };
    for (const Case c : {Case{2, true}, Case{1, true}, Case{0, false}, Case{-1, false}}) {
        eng::prefs().setInt("Miner_Active", c.stored);
        EXPECT_EQ(e->IsActive(), c.active) << c.stored;
    }
    e->SetIsActive(true);
    e->SetAuto();
    EXPECT_EQ(eng::prefs().getInt("Miner_Active"), 1);
    EXPECT_EQ(eng::prefs().getInt("Miner_Auto"), 1);
    e->SetIsAuto(false);
    EXPECT_EQ(eng::prefs().getInt("Miner_Auto"), 0);

    auto another = miner(coins, false, true);
    another->name = "Pump";
    EXPECT_FALSE(another->IsActive()) << "keys follow the name";
    EXPECT_TRUE(another->IsAuto());
}

TEST_F(EarnerTest, ADelayChangeBetweenReadsLeavesAPartialCycle) {
    auto e = miner(coins, true, true);
    auto delay = std::make_shared<Sequence>();
    // The delay is read once to count cycles, again to subtract the time they took, and a third
    // time by Progress(). 4 s at 10 gives 0.4 cycles; 0.4 * 5 = 2 s are taken off, 2 s remain, and
    // 2 / 5 = 0.4. With a steady delay the remainder would be 0.
    delay->values = {10, 5};
    e->delay = delay;
    EXPECT_DOUBLE_EQ(e->UpdateEarner(4), 2);       // 4 / 10 cycles of 5
    EXPECT_DOUBLE_EQ(e->timeSinceLastEarning, 2);  // 4 - 0.4 * 5
    EXPECT_DOUBLE_EQ(e->Progress(), 0.4);
}

TEST_F(EarnerTest, WritesTheEarningsLine) {
    auto e = miner(coins, true, true);
    LogCapture log;
    e->UpdateEarner(3);
    EXPECT_TRUE(log.contains("Offline earnings: amount="));
    EXPECT_TRUE(log.contains(" ; count=0.3 ; deltatime=3"));
}

TEST_F(EarnerTest, BadDelaysEarnNothing) {
    auto e = miner(coins, true, true);
    LogCapture log;
    // Dividing the time by a delay of 0 would give an infinite number of cycles. The cast is valid
    // because miner() puts a Number there.
    std::static_pointer_cast<Number>(e->delay)->v = 0;
    EXPECT_EQ(e->UpdateEarner(5), 0);
    EXPECT_EQ(coins->value(), 0) << "not an infinite balance";
    EXPECT_FALSE(log.errors().empty());
    std::static_pointer_cast<Number>(e->delay)->v = -10;
    EXPECT_EQ(e->UpdateEarner(5), 0);
    EXPECT_EQ(coins->value(), 0);

    auto bare = std::make_shared<Earner>();
    bare->name = "Bare";
    bare->initActive = bare->initAuto = true;
    EXPECT_EQ(bare->UpdateEarner(5), 0);  // no resource, delay or amount: no crash
    bare->Trigger();
}

TEST_F(EarnerTest, MainLoopFramesAndCatchUp) {
    auto live = miner(coins, true, true);
    auto gems = currency("Gems");
    auto away = miner(gems, true, true);
    away->name = "Vault";
    away->onlyOffline = true;
    // 300 s ago, at 1e7 ticks per second. The cap cuts it to 120 s, which is 12 cycles of 5, so
    // both currencies get 60.
    eng::prefs().setString(
        "LastUpdate", IdleManager::EncodeBinaryTime(t.clock().nowTicks() - 300 * 10'000'000LL));
    IdleManager::EarnedMap report;
    t.engine().loadScene([&](eng::Scene& s) {
        auto& idle = s.createObject("IdleManager").addComponent<IdleManager>();
        idle.earners = {live, away};
        idle.idleGainsCap = std::make_shared<AbsoluteValue>(120);
        idle.OnIdleEarned.add([&](double, const IdleManager::EarnedMap& r) { report = r; });
    });
    EXPECT_DOUBLE_EQ(gems->value(), 60) << "the capped 120 s away";
    EXPECT_DOUBLE_EQ(coins->value(), 60);
    EXPECT_DOUBLE_EQ(report[gems.get()], 60);

    t.frames(60, 1.0 / 60.0);
    EXPECT_DOUBLE_EQ(gems->value(), 60) << "an offline-only earner does not earn while playing";
    EXPECT_NEAR(coins->value(), 60.5, 1e-6);

    // 40 s is below the cap: 4 cycles of 5 take the 60 gems to 80.
    t.engine().simulatePause(40);
    EXPECT_NEAR(gems->value(), 80, 1e-4);
}

TEST_F(EarnerTest, EarnerAutoIsUsedOnceAppliedAndAcrossLaunches) {
    // Declared first so that the directory outlives both engines. The inner block ends the first
    // engine before the second opens the same directory, so what the second knows comes from
    // storage.
    ScratchDir dir;
    {
        TestEngine launch(dir.path());
        auto e = miner(coins, true, false);
        EarnerAuto effect;
        effect.earner = e;
        EXPECT_TRUE(effect.IsReady());
        EXPECT_FALSE(effect.IsUsed());
        effect.Apply();
        EXPECT_TRUE(effect.IsUsed());
        EXPECT_EQ(eng::prefs().getInt("Miner_Auto"), 1);
    }
    TestEngine relaunch(dir.path());
    EarnerAuto effect;
    // A new earner whose default is not automatic, so IsUsed() can be true only through the stored
    // flag.
    effect.earner = miner(coins, true, false);
    EXPECT_TRUE(effect.IsUsed());
}

TEST_F(EarnerTest, ActivateAndTriggerEffects) {
    auto e = miner(coins, false, false);
    ActivateEarner activate;
    activate.earner = e;
    TriggerEarner trigger;
    trigger.earner = e;
    EXPECT_TRUE(activate.IsReady());
    EXPECT_FALSE(activate.IsUsed());
    activate.Apply();
    EXPECT_TRUE(activate.IsUsed());
    EXPECT_TRUE(e->IsActive());
    EXPECT_TRUE(trigger.IsReady());
    EXPECT_FALSE(trigger.IsUsed());
    trigger.Apply();
    EXPECT_EQ(coins->value(), 5);
    EXPECT_EQ(coins->displayValue(), 5);
}

TEST_F(EarnerTest, EarnResourceShowsAtOnceUnlessDelayed) {
    t.frame();
    coins->displayValue();
    coins->displayValue();
    EarnResource shown(coins, std::make_shared<Number>(40));
    EXPECT_FALSE(shown.delayedDisplay);
    EXPECT_TRUE(shown.IsReady());
    EXPECT_FALSE(shown.IsUsed());
    shown.Apply();
    EXPECT_EQ(coins->value(), 40);
    EXPECT_EQ(coins->displayValue(), 40);

    EarnResource flying(coins, std::make_shared<Number>(60));
    // The balance and the earned total change at once even so; the flag only holds back the shown
    // amount, which stays at 40 while the value is 100.
    flying.delayedDisplay = true;
    flying.Apply();
    EXPECT_EQ(coins->value(), 100);
    EXPECT_EQ(coins->earned(), 100);
    EXPECT_EQ(coins->displayValue(), 40) << "left for the flying bits";
}

TEST_F(EarnerTest, ResetResourceIsReadyFromItsMinimum) {
    coins->initialValue = 1;
    coins->setValue(250);
    coins->setEarned(900);
    ResetResource reset;
    reset.resource = coins;
    // The comparison is value >= minimum: 250 against 250 passes, 250 against 251 does not.
    reset.minimum = std::make_shared<Number>(250);
    EXPECT_TRUE(reset.IsReady()) << "a minimum equal to the value is enough";
    std::static_pointer_cast<Number>(reset.minimum)->v = 251;
    EXPECT_FALSE(reset.IsReady());
    EXPECT_FALSE(reset.IsUsed());
    reset.Apply();
    // The balance goes back to initialValue, 1 here, and not to 0; the earned total does go to 0.
    EXPECT_EQ(coins->value(), 1);
    EXPECT_EQ(coins->earned(), 0);
}

TEST_F(EarnerTest, EffectRoutineAppliesAtOnce) {
    EarnResource earn(coins, std::make_shared<Number>(3));
    auto routine = earn.Apply_CR();
    // No frame runs before the check, so the amount has to be credited within start() itself.
    t.engine().routines().start(std::move(routine));
    EXPECT_EQ(coins->value(), 3);
}

TEST(EarnerKindsContent, ReadsTheEarnerAndTheEffects) {
    TestEngine t;
    content::ContentRegistry registry;
    registerValueKinds(registry);
    registerResourceKinds(registry);
    // The plain numbers for delay and amount become IValue objects on loading. initAuto is left
    // out and must come out false.
    auto loaded = content::Content::loadTexts(registry, {{"earners.json", R"({
        "Money": {"type": "Currency"},
        "Miner": {"type": "Earner", "resource": "@Money", "delay": 10, "amount": 5,
                  "initActive": true, "OnlyOffline": true}
    })"}});
    ASSERT_TRUE(loaded->ok()) << loaded->errorReport();
    auto money = loaded->get<Currency>("Money");
    auto e = loaded->get<Earner>("Miner");
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->resource, money);
    EXPECT_EQ(e->delay->Value(), 10);
    EXPECT_EQ(e->amount->Value(), 5);
    EXPECT_TRUE(e->initActive);
    EXPECT_FALSE(e->initAuto);
    EXPECT_TRUE(e->OnlyOffline());
    EXPECT_EQ(e->ActiveKey(), "Miner_Active");

    // The effects are not part of the loaded text. They are parsed by themselves and read against
    // the loaded content, so @Miner and @Money have to lead to the same objects that get()
    // returns.
    const auto effects = content::Json::parse(R"([
        {"type": "EarnerAuto", "earner": "@Miner"},
        {"type": "ActivateEarner", "earner": "@Miner"},
        {"type": "TriggerEarner", "earner": "@Miner"},
        {"type": "EarnResource", "resource": "@Money", "amount": 12, "delayedDisplay": true},
        {"type": "ResetResource", "resource": "@Money", "minimum": 3}
    ])");
    auto read = [&](std::size_t i) { return loaded->readObject(effects[i], "effects"); };
    auto autoEffect = std::dynamic_pointer_cast<EarnerAuto>(read(0));
    auto activate = std::dynamic_pointer_cast<ActivateEarner>(read(1));
    auto trigger = std::dynamic_pointer_cast<TriggerEarner>(read(2));
    auto earn = std::dynamic_pointer_cast<EarnResource>(read(3));
    auto reset = std::dynamic_pointer_cast<ResetResource>(read(4));
    // A failed read or a wrong type leaves a null pointer, so this has to stop the test before the
    // pointers are used. ok() is asked again because the effects were read after the first check.
    ASSERT_TRUE(autoEffect && activate && trigger && earn && reset) << loaded->errorReport();
    EXPECT_TRUE(loaded->ok()) << loaded->errorReport();
    EXPECT_EQ(autoEffect->earner, e);
    EXPECT_EQ(activate->earner, e);
    EXPECT_EQ(trigger->earner, e);
    EXPECT_EQ(earn->resource, money);
    EXPECT_EQ(earn->amount->Value(), 12);
    EXPECT_TRUE(earn->delayedDisplay);
    EXPECT_EQ(reset->resource, money);
    EXPECT_EQ(reset->minimum->Value(), 3);
}

TEST(EarnerKindsContent, ReportsMissingFieldsAndAConstantDelayThatIsNotPositive) {
    content::ContentRegistry registry;
    registerValueKinds(registry);
    registerResourceKinds(registry);
    // A constant delay of 0 can be refused at loading, before an earner ever divides by it. Both
    // bad assets must appear in the one report, so loading goes on after the first.
    auto loaded = content::Content::loadTexts(registry, {{"bad.json", R"({
        "Money": {"type": "Currency"},
        "Stalled": {"type": "Earner", "resource": "@Money", "delay": 0, "amount": 5},
        "Empty": {"type": "Earner"}
    })"}});
    EXPECT_FALSE(loaded->ok());
    const std::string report = loaded->errorReport();
    EXPECT_NE(report.find("Stalled"), std::string::npos) << report;
    EXPECT_NE(report.find("positive"), std::string::npos) << report;
    EXPECT_NE(report.find("Empty"), std::string::npos) << report;
}
