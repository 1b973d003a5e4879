/*
 * Checks effects that change values: permanent and timed multipliers, setting a value for good or
 * for a time, buying stat levels and shortening a timer, and then loading them from JSON. Helpers
 * build the targets with simple numbers, so that expected prices and times can be worked out by
 * hand. Each case sets up a target, asks IsReady or IsUsed, calls Apply and reads the target back,
 * and many end with an effect that has no target, which must do nothing. In the stat cases a
 * fixture supplies the currency and the stat, so several effects made in one test act on the same
 * level and purse.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/Content.h"
#include "economy/Currency.h"
#include "economy/ResourceKinds.h"
#include "effects/AdvanceTimer.h"
#include "effects/Composite.h"
#include "effects/EffectKinds.h"
#include "effects/FlowEffectKinds.h"
#include "effects/Multiply.h"
#include "effects/MultiplyTemporary.h"
#include "effects/SetTemporaryValue.h"
#include "effects/SetValue.h"
#include "effects/UpgradeStat.h"
#include "effects/ValueEffectKinds.h"
#include "support/TestEngine.h"
#include "values/Accessors.h"
#include "values/Adapters.h"
#include "values/IncrementalStat.h"
#include "values/IncrementalStatEmbedded.h"
#include "values/IncrementalStatValues.h"
#include "values/MappingFunction.h"
#include "values/MappingKinds.h"
#include "values/SettableValue.h"
#include "values/StatKinds.h"
#include "values/TemporaryValue.h"
#include "values/ValueKinds.h"
#include "values/Variable.h"

using namespace smokestack;
using testing_support::LogCapture;
using testing_support::TestEngine;

namespace {

IValuePtr constant(double v) {
    return std::make_shared<AbsoluteValue>(v);
}

std::shared_ptr<Variable> makeVariable(const std::string& key, double base) {
    auto v = std::make_shared<Variable>();
    v->name = key;
    v->preferencesKey = key;
    v->baseValue() = base;
    return v;
}

// The value is set before any effect is bound to it, so this first change reaches no effect's
// handler.
std::shared_ptr<SettableValue> makeSettable(const std::string& key, double value) {
    auto v = std::make_shared<SettableValue>();
    v->name = key;
    v->preferencesKey = key;
    v->SetValue(value);
    return v;
}

// A maxDuration of 0 leaves the limit unset rather than setting a limit of zero seconds.
std::shared_ptr<TemporaryValue> makeTimer(const std::string& key, double maxDuration = 0) {
    auto v = std::make_shared<TemporaryValue>();
    v->name = key;
    v->preferencesKey = key;
    if (maxDuration > 0) v->maxDuration = constant(maxDuration);
    return v;
}

std::shared_ptr<Currency> makeMoney(double amount) {
    auto money = std::make_shared<Currency>();
    money->name = "Money";
    money->key = "Money";
    money->setValue(amount);
    return money;
}

// A stat whose level L costs 10 × L: from level 1, the next n levels cost 10 × (1 + ... + n).
std::shared_ptr<IncrementalStat> makeStat(const std::string& key, IValuePtr maxLevel = nullptr) {
    // The formula is given the level as "value", so level 1 costs 10 and level 7 costs 70. Passing
    // no maxLevel leaves the stat without a top level.
    auto s = std::make_shared<IncrementalStat>();
    s->name = key;
    s->preferencesKey = key;
    s->costFunction = std::make_shared<MappingFunction>();
    s->costFunction->formula = "value * 10";
    s->maxLevel = std::move(maxLevel);
    return s;
}

// Works out the expected price by plain addition, apart from the stat's own code. Buying starts
// with the price of the current level: costOfLevels(5, 3) is 50 + 60 + 70 = 180.
double costOfLevels(int from, int count) {
    double total = 0;
    for (int level = from; level < from + count; ++level)
        total += 10.0 * level;
    return total;
}

// Effects reach their target through an accessor; this one hands out the given object each time
// and shares its ownership. Naming T explicitly, as in fixed<IIncrementalStat>(floors), lets a
// derived object be passed where the effect wants its interface.
template <class T>
IAccessorPtr<T*> fixed(std::shared_ptr<T> target) {
    return std::make_shared<Accessible<T>>(std::move(target));
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Multiply

TEST(Multiply, ApplySetsTheNamedMultiplierAndUnapplyTakesItBack) {
    // The multiplier is stored on the variable under the key "A". That makes a second Apply
    // overwrite the first, 10 × 2 = 20 and not 40, and lets Unapply find what to remove.
    TestEngine t;
    auto profit = makeVariable("Profit", 10);
    Multiply multiply(profit, 2, "A");
    EXPECT_TRUE(multiply.IsReady());
    EXPECT_FALSE(multiply.IsUsed());
    multiply.Apply();
    EXPECT_TRUE(multiply.IsUsed());
    EXPECT_DOUBLE_EQ(profit->Value(), 20);
    multiply.Apply();
    EXPECT_DOUBLE_EQ(profit->Value(), 20) << "applying again replaces, it does not stack";
    multiply.Unapply();
    EXPECT_FALSE(multiply.IsUsed());
    EXPECT_DOUBLE_EQ(profit->Value(), 10);
    multiply.Unapply();  // nothing left to take off
    EXPECT_EQ(static_cast<IEffect&>(multiply).GetSubEffect<IEffectReversible>(), &multiply);
}

// With a multiplierValue the effect subscribes to it on Apply, and each change writes the new
// multiplier to the variable. Unapply and the destructor both have to end the subscription, and a
// copy must not take it over.
TEST(Multiply, BoundToAValueFollowsItUntilTakenBack) {
    TestEngine t;
    auto profit = makeVariable("Profit", 10);
    auto bonus = makeSettable("Bonus", 2);
    Multiply multiply;
    multiply.value = fixed(profit);
    multiply.multiplierValue = bonus;
    multiply.key = "CEO";

    multiply.Apply();
    multiply.Apply();
    EXPECT_EQ(bonus->OnValueChanged().count(), 1u) << "one subscription however often applied";
    EXPECT_DOUBLE_EQ(profit->Value(), 20);
    bonus->SetValue(3);
    EXPECT_DOUBLE_EQ(profit->Value(), 30) << "the multiplier follows at once";
    // The bound value is also written into the plain field, so the field shows the number in
    // force.
    EXPECT_DOUBLE_EQ(multiply.multiplier, 3);

    multiply.Unapply();
    EXPECT_EQ(bonus->OnValueChanged().count(), 0u);
    // If the handler were still attached, this change would put the multiplier back on a variable
    // it had been taken from.
    bonus->SetValue(4);
    EXPECT_FALSE(profit->HasMultiplier("CEO")) << "a taken-back multiplier stays off";

    {
        Multiply shortLived;
        shortLived.value = fixed(profit);
        shortLived.multiplierValue = bonus;
        shortLived.key = "Temp";
        shortLived.Apply();
        // Copied while the original is subscribed. The count stays at 1, so the copy starts
        // without a handler and its destruction cannot remove the original's.
        Multiply copy(shortLived);
        EXPECT_EQ(bonus->OnValueChanged().count(), 1u) << "a copy follows nothing until applied";
    }
    EXPECT_EQ(bonus->OnValueChanged().count(), 0u) << "a destroyed effect leaves no handler";
    // A handler left behind would now run on an effect that no longer exists.
    bonus->SetValue(5);
}

TEST(Multiply, DescriptionFormats) {
    TestEngine t;
    struct Case {
        Multiply::Format format;
        double variable;
        double multiplier;
        const char* text;
    };
    // TimeChange shows the time saved when a duration is divided by the multiplier: 3600 s at x2
    // becomes 1800 s, so "+30m"; 90 s at x3 becomes 30 s, so "+1m"; at x0.5 it grows to 7200 s, so
    // "-1h". PercentChange shows the multiplier less one: 1.25 gives +25%, 0.9 gives -10%.
    const Case cases[] = {
        {Multiply::Format::Multiplier, 1, 2, "x2 Speed"},
        {Multiply::Format::Multiplier, 1, 1.5, "x1.5 Speed"},
        {Multiply::Format::PercentChange, 1, 1.25, "+25% Speed"},
        {Multiply::Format::PercentChange, 1, 0.9, "-10% Speed"},
        {Multiply::Format::TimeChange, 3600, 2, "+30m Speed"},
        {Multiply::Format::TimeChange, 90, 3, "+1m Speed"},
        {Multiply::Format::TimeChange, 3600, 1, "+0h Speed"},
        {Multiply::Format::TimeChange, 0, 2, "+0h Speed"},
        {Multiply::Format::TimeChange, 3600, 0.5, "-1h Speed"},  // a slow-down reads as such
        {Multiply::Format::TimeChange, 3600, 0, "+0h Speed"},    // no sensible change to show
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        auto speed = makeVariable("Speed", c.variable);
        Multiply multiply(speed, c.multiplier, "A");
        multiply.format = c.format;
        EXPECT_EQ(multiply.Description(), c.text);
    }
}

TEST(Multiply, DescriptionUsesTheExposedNameAndTheBoundValue) {
    TestEngine t;
    auto speed = makeVariable("Speed", 1);
    speed->exposedName = "Worker speed";
    Multiply multiply(speed, 1, "A");
    // The bound value wins over the number given to the constructor, which was 1.
    multiply.multiplierValue = makeSettable("Bonus", 3);
    EXPECT_EQ(multiply.Description(), "x3 Worker speed");
    EXPECT_DOUBLE_EQ(multiply.multiplier, 3) << "reading the description refreshes the field";

    Multiply orphan;
    orphan.multiplier = 2;
    // Without a variable the name is empty, but the space before it stays.
    EXPECT_EQ(orphan.Description(), "x2 ");
    EXPECT_FALSE(orphan.IsUsed());
    orphan.Apply();
    orphan.Unapply();
}

// ---------------------------------------------------------------------------------------------
// MultiplyTemporary

TEST(MultiplyTemporary, RepeatingWithCanAddTimeExtendsOneTimedMultiplier) {
    TestEngine t;
    auto profit = makeVariable("Profit", 10);
    MultiplyTemporary boost(profit, 2, 60, "Boost", true);
    boost.Apply();
    EXPECT_FALSE(boost.IsUsed()) << "more time may be added";
    boost.Apply();
    ASSERT_EQ(profit->runtimeMultipliers().size(), 1u);
    auto timed = std::dynamic_pointer_cast<TemporaryMultiplier>(profit->GetMultiplier("Boost"));
    ASSERT_NE(timed, nullptr);
    EXPECT_DOUBLE_EQ(timed->duration, 120);
    EXPECT_DOUBLE_EQ(profit->Value(), 20);
    EXPECT_FALSE(boost.IsUsed());

    // The last argument decides the used state while the boost runs: with true more time may be
    // bought and the effect stays available, with false it counts as used.
    MultiplyTemporary once(profit, 3, 60, "Once", false);
    EXPECT_FALSE(once.IsUsed());
    once.Apply();
    EXPECT_TRUE(once.IsUsed()) << "used while it runs";
}

TEST(MultiplyTemporary, PermanentMultiplierWithTheSameKeyIsLeftAlone) {
    TestEngine t;
    LogCapture log;
    auto profit = makeVariable("Profit", 10);
    // The permanent multiplier of 5 takes the key first. The timed one must not replace it, as its
    // end would then take away something meant to last: the value stays 10 × 5 = 50, and an error
    // is logged.
    profit->SetMultiplier("Boost", 5);
    MultiplyTemporary boost(profit, 2, 60, "Boost", true);
    boost.Apply();
    EXPECT_DOUBLE_EQ(profit->Value(), 50);
    EXPECT_FALSE(log.errors().empty());

    MultiplyTemporary orphan(nullptr, constant(2), constant(60), "X", false);
    orphan.Apply();
    EXPECT_FALSE(orphan.IsUsed());
}

// ---------------------------------------------------------------------------------------------
// SetValue and SetTemporaryValue

TEST(SetValue, ReadyOnlyWhileTheValueDiffersFromTheTarget) {
    // Readiness alone says whether there is anything to do; IsUsed stays false even once the
    // target has been reached. A later change to either number makes the effect ready again.
    TestEngine t;
    auto storage = makeSettable("Storage", 5);
    SetValue set;
    set.setValue = fixed(storage);
    set.toValue = constant(5);
    EXPECT_FALSE(set.IsReady());
    set.toValue = constant(8);
    EXPECT_TRUE(set.IsReady());
    set.Apply();
    EXPECT_DOUBLE_EQ(storage->Value(), 8);
    EXPECT_FALSE(set.IsReady());
    EXPECT_FALSE(set.IsUsed());

    // With neither a target nor a number the effect is not ready, and Apply has nothing to write
    // to.
    SetValue orphan;
    EXPECT_FALSE(orphan.IsReady());
    orphan.Apply();
}

TEST(SetTemporaryValue, UsedStateFollowsTheTargetTheFlagsAndTheMaximum) {
    struct Case {
        const char* name;
        double current;    // the timed value's number
        double remaining;  // its time left
        bool canAddDuration;
        bool canOverrideDuration;
        bool used;
    };
    // Target 2 for 300 s on a timed value with a maximum of 600 s.
    const Case cases[] = {
        {"override is never used", 2, 500, true, true, false},
        {"override without adding", 2, 500, false, true, false},
        {"at target, no adding", 2, 0, false, false, true},
        {"off target, no adding", 1, 0, false, false, false},
        {"off target, adding", 1, 500, true, false, false},
        {"at target, room left", 2, 300, true, false, false},
        {"at target, no room left", 2, 301, true, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestEngine local;
        auto timer = makeTimer("Speed", 600);
        // Value and time left are written separately, so that each case starts from its state
        // without going through Apply.
        timer->setValue(c.current);
        timer->setDuration(c.remaining);
        SetTemporaryValue set;
        set.setValue = fixed(timer);
        set.toValue = constant(2);
        set.forDuration = constant(300);
        set.canAddDuration = c.canAddDuration;
        set.canOverrideDuration = c.canOverrideDuration;
        // IsReady holds in each of these cases, so a button that looks at readiness alone would
        // not notice that the effect is used up.
        EXPECT_TRUE(set.IsReady());
        EXPECT_EQ(set.IsUsed(), c.used);
    }
}

TEST(SetTemporaryValue, ApplyAddsTheDurationUnlessItMayOverride) {
    TestEngine t;
    auto timer = makeTimer("Speed");
    SetTemporaryValue set;
    set.setValue = fixed(timer);
    set.toValue = constant(2);
    set.forDuration = constant(60);
    set.canAddDuration = true;  // only decides the used state
    // Two applications add up, 60 + 60 = 120 s, because override is off; canAddDuration has no
    // part in it. Once override is on, the third sets the time to 60 s instead of 180.
    set.Apply();
    set.Apply();
    EXPECT_DOUBLE_EQ(timer->Value(), 2);
    EXPECT_DOUBLE_EQ(timer->duration(), 120);
    set.canOverrideDuration = true;
    set.Apply();
    EXPECT_DOUBLE_EQ(timer->duration(), 60);
}

// ---------------------------------------------------------------------------------------------
// UpgradeStat

namespace {

// One currency and one stat for all effects made in a test, so a second effect sees the level and
// the money the first one left. The purse of a million covers the purchases unless a test sets it
// lower.
class UpgradeTest : public ::testing::Test {
protected:
    TestEngine t;
    std::shared_ptr<Currency> money = makeMoney(1e6);
    std::shared_ptr<IncrementalStat> floors = makeStat("Floors");

    // A missing amount means one level per purchase. The stat starts at level 1, which the
    // expected prices below build on.
    UpgradeStat upgrade(IValuePtr amount = nullptr) {
        UpgradeStat u;
        u.stat = fixed<IIncrementalStat>(floors);
        u.currency = money;
        u.amount = std::move(amount);
        return u;
    }
};

}  // namespace

TEST_F(UpgradeTest, BuysTheWholePartOfTheAmountForTheSumOfTheirPrices) {
    // The fraction is dropped, not rounded: 10.9 buys 10 levels, for 10 × (1 + ... + 10) = 550.
    UpgradeStat u = upgrade(constant(10.9));
    EXPECT_EQ(u.LevelAmount(), 10);
    EXPECT_DOUBLE_EQ(u.Price(), costOfLevels(1, 10));
    EXPECT_EQ(u.Condition(), "550");
    ASSERT_TRUE(u.IsReady());
    u.Apply();
    EXPECT_EQ(floors->Level(), 11);
    EXPECT_DOUBLE_EQ(money->value(), 1e6 - 550);
    EXPECT_DOUBLE_EQ(u.Price(), costOfLevels(11, 10)) << "the next price starts from the new level";

    // Now at level 11, so one level costs 110 and the one after it 120, which is what the text
    // form shows after the purchase.
    UpgradeStat single = upgrade();
    EXPECT_EQ(single.LevelAmount(), 1);
    single.Apply();
    EXPECT_EQ(floors->Level(), 12);
    EXPECT_DOUBLE_EQ(money->value(), 1e6 - 550 - 110);
    EXPECT_EQ(single.ToString(), "UpgradeStat: Floors, by: 1 levels, for: 120 Money");
}

// The amount is cut to the levels that remain, and the price is worked out from the cut amount:
// from 5 to 8 that is 3 levels for 50 + 60 + 70 = 180, not the price of 10.
TEST_F(UpgradeTest, StopsAtTheHighestLevelAndChargesOnlyThoseLevels) {
    floors->maxLevel = constant(8);
    UpgradeStat u = upgrade(constant(10));
    floors->SetLevel(5);
    EXPECT_EQ(u.LevelAmount(), 3) << "8 is the last level";
    EXPECT_DOUBLE_EQ(u.Price(), costOfLevels(5, 3));
    EXPECT_FALSE(u.IsUsed());
    u.Apply();
    EXPECT_EQ(floors->Level(), 8);
    EXPECT_DOUBLE_EQ(money->value(), 1e6 - costOfLevels(5, 3));
    EXPECT_TRUE(u.IsUsed());
    EXPECT_EQ(u.LevelAmount(), 0);
    EXPECT_DOUBLE_EQ(u.Price(), 0);
    u.Apply();
    EXPECT_EQ(floors->Level(), 8) << "nothing past the top";

    // From level 8, level 9 is still below 9.5 and level 10 is the first at or above it, so two
    // more levels can be bought.
    floors->maxLevel = constant(9.5);  // reached at the first whole level at or above it
    EXPECT_EQ(u.LevelAmount(), 2);
}

TEST_F(UpgradeTest, NeedsThePriceAndChargesNothingWhenItIsNotCovered) {
    UpgradeStat u = upgrade(constant(3));
    // Three levels from level 1 cost 10 + 20 + 30 = 60, so 59 is one short. The currency refuses
    // the whole spend rather than taking what is there.
    money->setValue(costOfLevels(1, 3) - 1);
    EXPECT_FALSE(u.IsReady());
    u.Apply();  // owners ask first; applying anyway still raises the level
    EXPECT_EQ(floors->Level(), 4);
    EXPECT_DOUBLE_EQ(money->value(), costOfLevels(1, 3) - 1);
    EXPECT_DOUBLE_EQ(money->totalConsumed(), 0);
}

TEST_F(UpgradeTest, NotConsumingStillNeedsThePriceButLeavesTheCurrency) {
    UpgradeStat u = upgrade(constant(2));
    // Turns the price into a mere requirement: 29 is too little for two levels costing 30, and 30
    // is enough but stays in the purse.
    u.notConsumeCurrency = true;
    money->setValue(costOfLevels(1, 2) - 1);
    EXPECT_FALSE(u.IsReady());
    money->setValue(costOfLevels(1, 2));
    EXPECT_TRUE(u.IsReady());
    u.Apply();
    EXPECT_EQ(floors->Level(), 3);
    EXPECT_DOUBLE_EQ(money->value(), costOfLevels(1, 2));
}

// The upgrade mode is a static hook on IncrementalStatCost, which returns the number of levels to
// buy for a stat and a purse. While set, it takes the place of the effect's own amount.
TEST_F(UpgradeTest, UpgradeModeChoosesTheLevelsWhenThereIsOne) {
    UpgradeStat u = upgrade(constant(2));
    u.useUpgradeModeManager = true;
    // The hook outlives single tests, so this makes sure none is left over from another one.
    ASSERT_FALSE(IncrementalStatCost::upgradeLevels);
    EXPECT_EQ(u.LevelAmount(), 2) << "without an upgrade mode the effect's own amount counts";

    double seenCurrency = -1;
    IncrementalStatCost::upgradeLevels = [&](IIncrementalStat& stat, double currency) {
        seenCurrency = currency;
        return stat.GetMaxAffordableLevels(currency);
    };
    // Four levels cost 10 + 20 + 30 + 40 = 100. The purse of 105 covers them but not the fifth at
    // 50 more, so 4 levels are bought and 5 remains.
    money->setValue(costOfLevels(1, 4) + 5);
    EXPECT_EQ(u.LevelAmount(), 4);
    EXPECT_DOUBLE_EQ(seenCurrency, costOfLevels(1, 4) + 5);
    u.Apply();
    EXPECT_EQ(floors->Level(), 5);
    EXPECT_DOUBLE_EQ(money->value(), 5);
    // The hook refers to a local variable of this test, so it must be cleared before the test
    // ends; later calls would otherwise write to memory that is gone.
    IncrementalStatCost::upgradeLevels = nullptr;
}

TEST_F(UpgradeTest, HugeAmountsStayInsideTheLevelRange) {
    // Prices of zero keep money out of the way, since levels this high would cost far more than
    // the purse holds.
    floors->costFunction->formula = "0";
    UpgradeStat u = upgrade(constant(1e12));
    // Three below the largest int: adding the requested 1e12 to the level directly could not be
    // held in an int, so the amount has to be cut to the 3 levels left.
    floors->SetLevel(std::numeric_limits<int>::max() - 3);
    EXPECT_EQ(u.LevelAmount(), 3);
    u.Apply();
    EXPECT_EQ(floors->Level(), std::numeric_limits<int>::max());
    EXPECT_EQ(u.LevelAmount(), 0);
}

TEST_F(UpgradeTest, EmbeddedStatAndMissingPartsAreSafe) {
    auto embedded = std::make_shared<IncrementalStatEmbedded>();
    embedded->preferencesKey = "Press";
    embedded->maxLevel = constant(2);
    UpgradeStat u;
    u.stat = fixed<IIncrementalStat>(embedded);
    // The embedded kind is reached through the same interface as the stat asset. From level 1 with
    // a top of 2, just one of the 5 requested levels is left.
    u.currency = money;
    u.amount = constant(5);
    EXPECT_EQ(u.LevelAmount(), 1);
    u.Apply();
    EXPECT_TRUE(u.IsUsed());

    // With no stat and no currency the effect is not ready and its amount and price are 0, while
    // the text form writes null for both.
    UpgradeStat orphan;
    EXPECT_FALSE(orphan.IsReady());
    EXPECT_FALSE(orphan.IsUsed());
    EXPECT_DOUBLE_EQ(orphan.Price(), 0);
    orphan.Apply();
    EXPECT_EQ(orphan.ToString(), "UpgradeStat: null, by: 0 levels, for: 0 null");
}

// ---------------------------------------------------------------------------------------------
// AdvanceTimer

TEST(AdvanceTimer, SkipsWaitingTimeAndIsUsedOnceNoneIsLeft) {
    TestEngine t;
    auto permit = makeTimer("Permit");
    permit->defaultValue = 0;
    permit->SetValue(1, 100, true);
    AdvanceTimer skip;
    skip.timer = fixed(permit);
    skip.advancingDuration = constant(40);
    EXPECT_TRUE(skip.IsReady());
    EXPECT_FALSE(skip.IsUsed());
    skip.Apply();
    EXPECT_DOUBLE_EQ(permit->duration(), 60);
    EXPECT_DOUBLE_EQ(permit->Value(), 1);
    skip.advancingDuration = constant(1000);
    skip.Apply();
    EXPECT_DOUBLE_EQ(permit->duration(), 0);
    EXPECT_DOUBLE_EQ(permit->Value(), 0) << "the wait is over: back to the default";
    EXPECT_TRUE(skip.IsUsed());

    // An empty timer does not count as a finished one: the effect reads as not used.
    AdvanceTimer orphan;
    EXPECT_FALSE(orphan.IsUsed());
    orphan.Apply();
}

// ---------------------------------------------------------------------------------------------
// Content

namespace {

// Built once on first use and shared by the content tests here. Mapping and stat kinds are
// registered as well, because these effects can refer to stats.
content::ContentRegistry& registry() {
    static content::ContentRegistry kinds = [] {
        content::ContentRegistry reg;
        registerValueKinds(reg);
        registerMappingKinds(reg);
        registerStatKinds(reg);
        registerResourceKinds(reg);
        registerEffectKinds(reg);
        registerFlowEffectKinds(reg);
        registerValueEffectKinds(reg);
        return reg;
    }();
    return kinds;
}

}  // namespace

TEST(ValueEffectContent, EveryKindReadsItsFields) {
    TestEngine t;
    auto content = content::Content::loadTexts(registry(), {{"effects.json", R"({
        "Money": {"type": "Currency"},
        "Profit": {"type": "Variable", "baseValue": 3600, "exposedName": "Wait"},
        "Bonus": {"type": "SettableValue", "defaultValue": 1.25},
        "Storage": {"type": "SettableValue"},
        "Permit": {"type": "TemporaryValue", "maxDuration": 600},
        "Floors": {"type": "IncrementalStat"},
        "Upgrade": {"type": "ScriptableEffect", "effect": {"type": "Composite", "subActions": [
            {"type": "Multiply", "value": "@Profit", "multiplierValue": "@Bonus", "key": "M",
             "format": "PercentChange"},
            {"type": "Multiply", "value": "@Profit", "multiplier": 2, "format": "TimeChange"},
            {"type": "MultiplyTemporary", "value": "@Profit", "multiplier": 2, "duration": 60,
             "key": "T", "canAddTime": true},
            {"type": "SetValue", "setValue": "@Storage", "toValue": 7},
            {"type": "SetTemporaryValue", "setValue": "@Permit", "toValue": 1, "forDuration": 100,
             "canAddDuration": true, "canOverrideDuration": false},
            {"type": "AdvanceTimer", "timer": "@Permit", "advancingDuration": 30},
            {"type": "UpgradeStat", "stat": "@Floors", "currency": "@Money", "amount": 2,
             "notConsumeCurrency": true, "useUpgradeModeManager": false}
        ]}}
    })"}});
    ASSERT_TRUE(content->ok()) << content->errorReport();
    auto upgrade = content->get<IEffect>("Upgrade");
    ASSERT_NE(upgrade, nullptr);
    // Read before Apply, so Profit is still at its base of 3600 s: the bound 1.25 gives +25%, and
    // x2 saves 1800 s, shown as +30m. The other five members add no line.
    EXPECT_EQ(upgrade->Description(), "+25% Wait\n+30m Wait\n");
    // The timed multiplier is a type of its own and is not found by a search for Multiply.
    EXPECT_EQ(upgrade->GetSubEffects<Multiply>().size(), 2u);
    auto* buy = upgrade->GetSubEffect<UpgradeStat>();
    ASSERT_NE(buy, nullptr);
    EXPECT_EQ(buy->LevelAmount(), 2);
    EXPECT_TRUE(buy->notConsumeCurrency);
    // There is no Cost in the list, so the stat purchase is the first member that has a price, and
    // it stands for the price of the whole.
    EXPECT_EQ(upgrade->GetSubEffect<IPricedEffect>(), buy);

    upgrade->Apply();
    EXPECT_DOUBLE_EQ(content->get<SettableValue>("Storage")->Value(), 7);
    auto permit = content->get<TemporaryValue>("Permit");
    // Depends on the members running in list order. With the skip first there would be no time to
    // take off, and the timer would end at 100 s.
    EXPECT_DOUBLE_EQ(permit->duration(), 70) << "set for 100 s, then 30 s skipped";
    // Starting at level 1, an amount of 2 leads to level 3.
    EXPECT_EQ(content->get<IncrementalStat>("Floors")->Level(), 3);
    EXPECT_TRUE(content->get<Variable>("Profit")->HasMultiplier("T"));
}

TEST(ValueEffectContent, FaultsAreReportedAtTheField) {
    struct Case {
        const char* json;
        const char* path;
    };
    // Besides missing fields, two cases hold a wrong entry: a format name that is not among the
    // known ones, and a plain SettableValue where Multiply needs a variable that can carry
    // multipliers. The path is that of the field, not of the referenced asset.
    const Case cases[] = {
        {R"({"A": {"type": "Multiply", "multiplier": 2}})", "A.value"},
        {R"({"V": {"type": "Variable"}, "A": {"type": "Multiply", "value": "@V",
             "format": "Percent"}})",
         "A.format"},
        {R"({"S": {"type": "SettableValue"}, "A": {"type": "Multiply", "value": "@S"}})",
         "A.value"},
        {R"({"V": {"type": "Variable"}, "A": {"type": "MultiplyTemporary", "value": "@V",
             "multiplier": 2}})",
         "A.duration"},
        {R"({"A": {"type": "SetValue", "toValue": 1}})", "A.setValue"},
        {R"({"S": {"type": "IncrementalStat"}, "A": {"type": "UpgradeStat", "stat": "@S"}})",
         "A.currency"},
        {R"({"A": {"type": "AdvanceTimer", "advancingDuration": 1}})", "A.timer"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        TestEngine t;
        auto content = content::Content::loadTexts(registry(), {{"broken.json", c.json}});
        ASSERT_FALSE(content->ok());
        EXPECT_EQ(content->errors().front().path, c.path) << content->errorReport();
        // A faulty field is left empty, but the effect exists. Each of the four calls has to
        // return with its target, currency or duration missing.
        auto effect = content->get<IEffect>("A");
        ASSERT_NE(effect, nullptr);
        effect->IsReady();
        effect->IsUsed();
        effect->Description();
        effect->Apply();
    }
}
