/*
 * Checks effects that control flow: groups applied in one call, sequences spread over frames,
 * waits, prices, gates and stored locks, plus the loading of all of these from JSON. Most cases
 * build an effect by hand around a currency, a variable or a scripted probe, ask IsReady, call
 * Apply, then compare amounts, multipliers or a journal of calls. Time passes only when a test
 * steps the TestEngine, so a frame count stands for an exact stretch of game time. The content
 * cases share one registry and go through loadTexts, where a faulty field gives an error with its
 * path but still leaves an object that can be called.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "core/IdleManager.h"
#include "engine/content/Content.h"
#include "economy/Currency.h"
#include "economy/EarnerEffects.h"
#include "economy/ResourceKinds.h"
#include "effects/Composite.h"
#include "effects/Cost.h"
#include "effects/EffectKinds.h"
#include "effects/FlowEffectKinds.h"
#include "effects/Lock.h"
#include "effects/MinValue.h"
#include "effects/Minimum.h"
#include "effects/Multiply.h"
#include "effects/ScriptableEffect.h"
#include "effects/Sequential.h"
#include "effects/UnlockLock.h"
#include "effects/ValueEffectKinds.h"
#include "effects/Wait.h"
#include "engine/PrefsStore.h"
#include "support/TestEngine.h"
#include "values/Adapters.h"
#include "values/SettableValue.h"
#include "values/ValueKinds.h"
#include "values/Variable.h"

using namespace smokestack;
using testing_support::LogCapture;
using testing_support::TestEngine;

namespace {

// An effect whose answers the test sets; it writes what is asked of it into a shared journal.
class Probe : public EmbeddedEffect {
public:
    // The journal is borrowed, not owned, so the vector has to outlive each Apply of the probe.
    // Several probes may share one, which is how a test sees the order between them; without a
    // journal only the counters record anything.
    explicit Probe(std::string name, std::vector<std::string>* journal = nullptr)
        : name(std::move(name)), journal(journal) {}
    std::string name;
    std::vector<std::string>* journal;
    bool ready = true;
    bool used = false;
    std::string condition;
    std::string description;
    int applied = 0;
    // One counter for both questions, IsReady and IsUsed. A test that wants to know whether a
    // probe was skipped has to set it back to 0 after any earlier question.
    int asked = 0;

    void Apply() override {
        ++applied;
        note("apply " + name);
    }
    bool IsReady() override {
        ++asked;
        return ready;
    }
    bool IsUsed() override {
        ++asked;
        return used;
    }
    std::string Condition() override { return condition; }
    std::string Description() override { return description; }
    std::string ToString() override { return name; }

private:
    void note(const std::string& line) {
        if (journal) journal->push_back(line);
    }
};

// The opening amount goes in through setValue, which does not count as spending: totalConsumed()
// still reads 0 afterwards, and tests rely on that to prove that a refused cost took nothing.
std::shared_ptr<Currency> makeMoney(double amount, const std::string& key = "Money") {
    auto money = std::make_shared<Currency>();
    money->name = key;
    money->key = key;
    money->setValue(amount);
    return money;
}

// The base is what multipliers act on: a base of 10 with one multiplier of 2 gives Value() 20,
// while the base itself stays 10.
std::shared_ptr<Variable> makeVariable(const std::string& key, double base) {
    auto v = std::make_shared<Variable>();
    v->name = key;
    v->preferencesKey = key;
    v->baseValue() = base;
    return v;
}

// Wraps a plain number where an effect expects a value object. Effects read it when asked, so a
// test that needs the number to change uses a SettableValue instead.
IValuePtr constant(double v) {
    return std::make_shared<AbsoluteValue>(v);
}

std::shared_ptr<Wait> waitFor(double seconds) {
    return std::make_shared<Wait>(constant(seconds));
}

std::shared_ptr<EarnResource> earn(const std::shared_ptr<Resource>& resource, double amount) {
    return std::make_shared<EarnResource>(resource, constant(amount));
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Composite

TEST(Composite, CostAndMultiplyNeedTheWholePriceAndApplyTogetherInOrder) {
    TestEngine t;
    auto money = makeMoney(99);
    auto profit = makeVariable("Profit", 10);
    std::vector<std::string> journal;
    // The handler writes into the same journal as the probes, so the spend shows up at its place
    // between them. std::to_string prints a double with six decimals, hence "spent 100.000000"
    // below.
    money->OnConsumed.add(
        [&](double amount) { journal.push_back("spent " + std::to_string(amount)); });
    auto before = std::make_shared<Probe>("before", &journal);
    auto after = std::make_shared<Probe>("after", &journal);
    // The cost sits between two probes and before the multiplier, so the journal can only match if
    // the members are applied in list order.
    Composite composite({before, std::make_shared<Cost>(money, constant(100)),
                         std::make_shared<Multiply>(profit, 2, "Upgrade"), after});

    EXPECT_FALSE(composite.IsReady()) << "99 money does not cover 100";

    money->setValue(100);
    ASSERT_TRUE(composite.IsReady());
    const int frame = t.time().frameCount();
    composite.Apply();
    EXPECT_EQ(t.time().frameCount(), frame) << "everything happens inside the call";
    EXPECT_DOUBLE_EQ(money->value(), 0);
    EXPECT_TRUE(profit->HasMultiplier("Upgrade"));
    EXPECT_DOUBLE_EQ(profit->Value(), 20);
    EXPECT_EQ(journal,
              (std::vector<std::string>{"apply before", "spent 100.000000", "apply after"}));
}

// A composite does not undo or stop when one member fails to do its part. With 50 held and a price
// of 100 the cost takes nothing, yet the multiplier is still granted, so the check in IsReady is
// what protects the price.
TEST(Composite, UncoveredCostChargesNothingButTheOtherMembersStillApply) {
    TestEngine t;
    auto money = makeMoney(50);
    auto profit = makeVariable("Profit", 1);
    Composite composite(
        {std::make_shared<Cost>(money, constant(100)), std::make_shared<Multiply>(profit, 3, "A")});
    composite.Apply();  // owners ask IsReady first; applying anyway is not refused
    EXPECT_DOUBLE_EQ(money->value(), 50);
    EXPECT_DOUBLE_EQ(money->totalConsumed(), 0);
    EXPECT_TRUE(profit->HasMultiplier("A"));
}

TEST(Composite, ReadinessAndUseStopAtTheFirstAnswerThatDecides) {
    auto first = std::make_shared<Probe>("first");
    auto second = std::make_shared<Probe>("second");
    auto third = std::make_shared<Probe>("third");
    // The empty entry stands between live members on purpose: both questions have to step over it
    // and still reach the second and third probe.
    Composite composite({first, nullptr, second, third});

    second->ready = false;
    EXPECT_FALSE(composite.IsReady());
    EXPECT_EQ(third->asked, 0) << "not asked once the second said no";

    second->ready = true;
    EXPECT_TRUE(composite.IsReady()) << "an empty entry does not block";

    // The successful readiness pass above asked all three probes, so the counters start again from
    // 0 before IsUsed is tested for the same early stop.
    first->asked = second->asked = third->asked = 0;
    second->used = true;
    EXPECT_TRUE(composite.IsUsed()) << "used when any member is";
    EXPECT_EQ(third->asked, 0);
    second->used = false;
    EXPECT_FALSE(composite.IsUsed());
}

// With no members, "all are ready" holds and "any is used" does not, so an empty composite can be
// applied freely. Its routine form also has to end by itself, here within one frame.
TEST(Composite, EmptyListIsReadyUnusedAndDoesNothing) {
    TestEngine t;
    Composite composite;
    EXPECT_TRUE(composite.IsReady());
    EXPECT_FALSE(composite.IsUsed());
    EXPECT_EQ(composite.Condition(), "");
    EXPECT_EQ(composite.Description(), "");
    composite.Apply();
    auto routine = eng::routines().start(composite.Apply_CR());
    t.frame();
    EXPECT_FALSE(routine.running());
}

TEST(Composite, ConditionsAndDescriptionsAreJoinedSkippingEmptyOnes) {
    auto a = std::make_shared<Probe>("a");
    auto b = std::make_shared<Probe>("b");
    auto c = std::make_shared<Probe>("c");
    a->condition = "5K";
    c->condition = "2";
    a->description = "x2 Profit";
    b->description = "+25% Speed";
    Composite composite({a, b, nullptr, c});
    // The space goes in front of each non-empty condition, including the first: a gives " 5K", b
    // and the empty entry give nothing, c gives " 2". Code that shows this text receives the
    // leading space too.
    EXPECT_EQ(composite.Condition(), " 5K 2") << "each condition after one space";
    EXPECT_EQ(composite.Description(), "x2 Profit\n+25% Speed\n")
        << "each description then a break";
}

TEST(Composite, TextFormListsTheMembers) {
    TestEngine t;
    auto money = makeMoney(0);
    Composite composite(
        {std::make_shared<Probe>("first"), std::make_shared<Cost>(money, constant(250))});
    // Members are parted by a comma without a space, and each one supplies its own text form; the
    // cost prints its price and then its currency.
    EXPECT_EQ(composite.ToString(), "Composite: first,Cost: 250 Money");
    EXPECT_EQ(Composite().ToString(), "Composite: ");
}

// GetSubEffect returns the first match in list order and GetSubEffects all of them. A composite
// opens up its members, nested composites included, but a sequence is a closed box: what happens
// over time inside it is not offered as the price of the whole.
TEST(Composite, SearchGoesThroughMembersDepthFirstButNotThroughSequences) {
    TestEngine t;
    auto money = makeMoney(0);
    auto profit = makeVariable("Profit", 1);
    auto multiply = std::make_shared<Multiply>(profit, 2, "A");
    auto innerMultiply = std::make_shared<Multiply>(profit, 3, "B");
    auto firstCost = std::make_shared<Cost>(money, constant(1));
    auto secondCost = std::make_shared<Cost>(money, constant(2));
    Composite composite({multiply, firstCost, secondCost});
    EXPECT_EQ(composite.GetSubEffect<IPricedEffect>(), firstCost.get());

    // The inner multiplier is found after the outer one because the walk takes each member, with
    // all it holds, before moving on to the next.
    Composite nested({multiply, std::make_shared<Composite>(EffectList{innerMultiply})});
    EXPECT_EQ(nested.GetSubEffects<Multiply>(),
              (std::vector<Multiply*>{multiply.get(), innerMultiply.get()}));

    auto sequence = std::make_shared<Sequential>(EffectList{firstCost});
    EXPECT_EQ(sequence->GetSubEffect<IPricedEffect>(), nullptr);
    Composite holdingSequence({sequence});
    EXPECT_EQ(holdingSequence.GetSubEffect<IPricedEffect>(), nullptr);
    // The sequence hides its contents, not itself: as a direct member of the composite it can
    // still be found by its type.
    EXPECT_EQ(holdingSequence.GetSubEffect<Sequential>(), sequence.get());
}

// ---------------------------------------------------------------------------------------------
// Sequential

namespace {

// A scene with the main loop in it, so that sequences run on its object.
class SequenceTest : public ::testing::Test {
protected:
    // Declared first so that it is destroyed last: the currency and the scene pointers below are
    // used while this engine exists.
    TestEngine t;
    IdleManager* loop = nullptr;
    std::shared_ptr<Currency> money = makeMoney(0);

    // Adding the component is enough to make it IdleManager::instance(), which sequences look up
    // when applied. The assertion ends a test early if another instance holds that place.
    void SetUp() override {
        loop = &t.scene().createObject("IdleManager").addComponent<IdleManager>();
        ASSERT_EQ(IdleManager::instance(), loop);
    }
};

}  // namespace

TEST_F(SequenceTest, EarnWaitEarnSpreadsTheEarningsOverTheWait) {
    Sequential sequence({earn(money, 10), waitFor(2), earn(money, 10)});
    ASSERT_TRUE(sequence.IsReady());
    const double start = t.time().timeAsDouble();
    sequence.Apply();
    EXPECT_DOUBLE_EQ(money->value(), 10) << "the first earning lands in the frame of Apply";

    // A negative time means "not seen yet". The loop is capped at 300 frames, about 5 s of game
    // time at 60 frames a second, so an earning that never arrives fails the test instead of
    // hanging it.
    double secondAt = -1;
    for (int i = 0; i < 300 && secondAt < 0; ++i) {
        t.frame();
        // Exact comparison is fine here, since 10 + 10 is represented exactly in a double.
        if (money->value() == 20) secondAt = t.time().timeAsDouble();
    }
    ASSERT_GE(secondAt, 0) << "the second earning never came";
    EXPECT_GE(secondAt - start, 2.0);
    EXPECT_LE(secondAt - start, 2.0 + 3.0 / 60) << "a little over the wait, not frames later";
    // Further frames after the last member catch a run that would start over or apply its last
    // earning twice.
    t.frames(10);
    EXPECT_DOUBLE_EQ(money->value(), 20);
    EXPECT_EQ(eng::routines().count(), 0u) << "the run is over";
}

// Each plain member takes one frame. Apply itself runs a, the first frame step runs b, the second
// runs c. The empty entries between them cost no frame; if they did, b would land a step late and
// the check at frame 1 would fail.
TEST_F(SequenceTest, PlainMembersLandOnConsecutiveFrames) {
    std::vector<std::shared_ptr<Probe>> probes;
    EffectList members;
    for (const char* name : {"a", "b", "c"}) {
        probes.push_back(std::make_shared<Probe>(name));
        members.push_back(probes.back());
        members.push_back(nullptr);  // empty entries are passed over at once
    }
    Sequential sequence(members);
    sequence.Apply();
    for (int frame = 0; frame < 3; ++frame) {
        SCOPED_TRACE(frame);
        // Before the step numbered frame, exactly the members up to that index have run, once
        // each: at frame 1 the counts are 1, 1, 0.
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(probes[i]->applied, i <= frame ? 1 : 0);
        t.frame();
    }
    EXPECT_EQ(probes[2]->applied, 1);
}

// Apply_CR of a sequence only sets the members going and then ends, unlike the routine of a Wait,
// which lasts for its duration. Whoever runs it cannot use its end as a sign that the members are
// done.
TEST_F(SequenceTest, ApplyReturnsAtOnceAndItsOwnRoutineDoesNotWaitForTheMembers) {
    auto last = std::make_shared<Probe>("last");
    Sequential sequence({waitFor(1), last});
    auto routine = eng::routines().start(sequence.Apply_CR());
    t.frame();
    EXPECT_FALSE(routine.running()) << "done a frame after starting the members";
    EXPECT_EQ(last->applied, 0);
    // 70 frames are a little over 1.1 s, enough for the wait of 1 s and the step to the probe
    // behind it.
    t.frames(70);
    EXPECT_EQ(last->applied, 1);
}

// Follows from the rule that a sequence's own routine ends early: the outer one goes on to its
// next member while the inner wait of 1 s is still running, so "outer" is journalled before
// "inner".
TEST_F(SequenceTest, NestedSequenceIsStartedButNotWaitedFor) {
    std::vector<std::string> journal;
    auto inner = std::make_shared<Sequential>(
        EffectList{waitFor(1), std::make_shared<Probe>("inner", &journal)});
    Sequential outer({inner, std::make_shared<Probe>("outer", &journal)});
    outer.Apply();
    t.frame();
    EXPECT_EQ(journal, (std::vector<std::string>{"apply outer"}))
        << "the outer sequence moves on one frame after starting the inner one";
    t.frames(70);
    EXPECT_EQ(journal, (std::vector<std::string>{"apply outer", "apply inner"}));
}

TEST_F(SequenceTest, RunsOnTheMainLoopAndEndsWithIt) {
    auto last = std::make_shared<Probe>("last");
    Sequential sequence({waitFor(0.5), last});
    sequence.Apply();
    EXPECT_EQ(eng::routines().count(), 1u);
    // Destroying the object that hosts the run has to end the run with it. The 60 frames that
    // follow last 1 s, twice the wait, so a run that had survived would have reached the probe by
    // then.
    t.scene().destroyImmediate(loop->gameObject());
    t.frames(60);
    EXPECT_EQ(last->applied, 0) << "the run belongs to the main loop's object";
    EXPECT_EQ(eng::routines().count(), 0u);
}

// The run has to hold its own references to the members. Here the list is emptied and the sequence
// destroyed during the wait of 0.2 s, about 12 frames, and the probe must still be applied
// afterwards; a run that read the sequence's own list would find it gone.
TEST_F(SequenceTest, KeepsItsMembersForTheWholeRun) {
    auto last = std::make_shared<Probe>("last");
    auto sequence = std::make_shared<Sequential>(EffectList{waitFor(0.2), last});
    sequence->Apply();
    sequence->subActions.clear();
    sequence.reset();
    t.frames(30);
    EXPECT_EQ(last->applied, 1);
}

// Without an IdleManager there is no object to tie the run to, but timing stays the same: the
// first member inside Apply, the second one frame later.
TEST(Sequential, WithoutAMainLoopRunsOnTheSchedulerAlone) {
    TestEngine t;
    ASSERT_EQ(IdleManager::instance(), nullptr);
    auto money = makeMoney(0);
    Sequential sequence({earn(money, 1), earn(money, 1)});
    sequence.Apply();
    EXPECT_DOUBLE_EQ(money->value(), 1);
    t.frame();
    EXPECT_DOUBLE_EQ(money->value(), 2);
}

TEST(Sequential, ReadyWhenEveryMemberIsAndNeverUsed) {
    TestEngine t;
    auto a = std::make_shared<Probe>("a");
    auto b = std::make_shared<Probe>("b");
    Sequential sequence({a, b});
    b->used = true;
    EXPECT_TRUE(sequence.IsReady());
    EXPECT_FALSE(sequence.IsUsed());
    a->ready = false;
    // The readiness pass above has already asked b, so its counter is cleared before the early
    // stop is checked.
    b->asked = 0;
    EXPECT_FALSE(sequence.IsReady());
    EXPECT_EQ(b->asked, 0) << "not asked once the first said no";

    Sequential empty;
    EXPECT_TRUE(empty.IsReady());
    // An empty sequence leaves no routine behind, not even for a frame.
    empty.Apply();
    EXPECT_EQ(eng::routines().count(), 0u);
}

// ---------------------------------------------------------------------------------------------
// Wait

TEST(Wait, WaitsScaledGameTimeAndDoesNothingElse) {
    TestEngine t;
    Wait wait(constant(0.5));
    EXPECT_TRUE(wait.IsReady());
    EXPECT_FALSE(wait.IsUsed());
    wait.Apply();  // nothing to do outside a routine

    auto routine = eng::routines().start(wait.Apply_CR());
    // At 60 frames a second, 0.5 s is 30 frames. The wait must still run after 29 and be over
    // after 31; checking on both sides of frame 30 keeps the test clear of rounding in the summed
    // frame times.
    t.frames(29);
    EXPECT_TRUE(routine.running());
    t.frames(2);
    EXPECT_FALSE(routine.running());

    t.time().setTimeScale(0);
    auto frozen = eng::routines().start(wait.Apply_CR());
    t.frames(120);
    EXPECT_TRUE(frozen.running()) << "no game time passes while the time scale is 0";
}

// A missing duration, NaN and a negative number are treated alike: the wait ends on the next
// frame. A routine built on such a value therefore goes on rather than hanging, which a comparison
// with NaN could otherwise cause.
TEST(Wait, DurationThatIsNotANumberWaitsOneFrame) {
    TestEngine t;
    for (IValuePtr duration : {IValuePtr(), constant(std::nan("")), constant(-3)}) {
        Wait wait(duration);
        auto routine = eng::routines().start(wait.Apply_CR());
        t.frame();
        EXPECT_FALSE(routine.running());
    }
}

// ---------------------------------------------------------------------------------------------
// Cost

TEST(Cost, RefusesAnUncoveredSpendAndChargesNothing) {
    TestEngine t;
    auto money = makeMoney(99);
    int spends = 0;
    // Counts notifications, so the test also shows that a refused spend does not announce itself
    // to listeners.
    money->OnConsumed.add([&](double) { ++spends; });
    Cost cost(money, constant(100));
    EXPECT_FALSE(cost.IsReady());
    cost.Apply();
    EXPECT_DOUBLE_EQ(money->value(), 99);
    EXPECT_DOUBLE_EQ(money->totalConsumed(), 0);
    EXPECT_EQ(spends, 0);

    money->setValue(100);
    EXPECT_TRUE(cost.IsReady()) << "exactly the price is enough";
    cost.Apply();
    EXPECT_DOUBLE_EQ(money->value(), 0);
    EXPECT_DOUBLE_EQ(money->totalConsumed(), 100);
    EXPECT_EQ(spends, 1);
}

// A cost keeps the price object, not a number read once. The text follows the price at the time of
// asking, 1500 shown as "1.5K", and a later change to 0.25 is charged as it is: 2000 − 0.25 =
// 1999.75, with no rounding to whole units.
TEST(Cost, PriceIsReadAtEachCallUnroundedAndShownAsAnAmount) {
    TestEngine t;
    auto money = makeMoney(2000);
    auto price = std::make_shared<SettableValue>();
    price->preferencesKey = "Price";
    price->SetValue(1500);
    Cost cost(money, price);
    EXPECT_EQ(cost.Condition(), "1.5K");
    EXPECT_TRUE(cost.IsReady());
    price->SetValue(0.25);
    cost.Apply();
    EXPECT_DOUBLE_EQ(money->value(), 1999.75) << "charged what the price says at Apply";
    EXPECT_DOUBLE_EQ(cost.Price(), 0.25);
    // A cost answers a search for a priced effect with itself. This is what lets a composite
    // report the price of the cost inside it.
    EXPECT_EQ(static_cast<IEffect&>(cost).GetSubEffect<IPricedEffect>(), &cost);
}

// A price of 0 does not make the effect free when there is no consumable: it stays not ready.
// Apply and ToString must still work with the pointer empty.
TEST(Cost, WithoutAConsumableIsNeverReady) {
    TestEngine t;
    Cost cost(nullptr, constant(0));
    EXPECT_FALSE(cost.IsReady());
    cost.Apply();
    EXPECT_EQ(cost.ToString(), "Cost: 0 null");
}

// ---------------------------------------------------------------------------------------------
// Gates

TEST(Minimum, TestsTheResourceAgainstAWholeNumberThatSaturates) {
    // The required number is cut to a 32-bit integer before comparing, but the held amount is not:
    // 99.9 asks for 99, so holding 99 passes and 98.5 fails. Values outside the range stick to its
    // ends, so 1e12 asks for 2147483647, and one unit less is not enough.
    TestEngine t;
    struct Case {
        double value;
        double held;
        bool ready;
    };
    const double big = 3e9;  // beyond the 32-bit range
    const Case cases[] = {
        {99.9, 99, true},  // 99.9 asks for 99
        {99.9, 98.5, false},
        {-0.9, 0, true},           // cut towards zero: 0
        {1e12, 2147483647, true},  // saturates at the largest 32-bit number
        {1e12, 2147483646, false},
        {1e12, big, true},
        {-1e12, -2147483648.0, true},  // and at the smallest
        {std::numeric_limits<double>::infinity(), big, true},
        {std::nan(""), 0, true},  // not a number asks for nothing
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.value << " vs " << c.held);
        auto money = makeMoney(c.held);
        Minimum gate;
        gate.resource = money;
        gate.value = constant(c.value);
        EXPECT_EQ(gate.IsReady(), c.ready);
        gate.Apply();
        EXPECT_DOUBLE_EQ(money->value(), c.held) << "a gate takes nothing";
    }
    // A gate without a resource stays closed, even though its value was not set either.
    Minimum noResource;
    EXPECT_FALSE(noResource.IsReady());
}

// Compares the raw numbers, unlike Minimum, which cuts its value first: 4.99 against 5 fails. NaN
// also goes the other way here, since no comparison with NaN holds: this gate closes, where
// Minimum asks for nothing and opens.
TEST(MinValue, ReadyWhileTheValueIsAtLeastTheMinimum) {
    struct Case {
        double value;
        double minimum;
        bool ready;
    };
    const Case cases[] = {{5, 5, true}, {5.1, 5, true}, {4.99, 5, false}, {std::nan(""), 0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        MinValue gate;
        gate.value = constant(c.value);
        gate.minValue = constant(c.minimum);
        EXPECT_EQ(gate.IsReady(), c.ready);
        EXPECT_FALSE(gate.IsUsed());
    }
}

// The open state lives in the preferences under the key plus "_Unlocked", not in the Lock object.
// Locks with one key are thus views of one entry, and any of them can open or close the rest.
TEST(Lock, StateIsStoredUnderTheKeyAndSharedByEveryLockWithIt) {
    TestEngine t;
    Lock shop("Shop");
    EXPECT_EQ(shop.UnlockedKey(), "Shop_Unlocked");
    EXPECT_FALSE(shop.IsReady()) << "absent means closed";
    // Asking whether a lock is open must not create the entry; only opening or closing writes it.
    EXPECT_FALSE(eng::prefs().hasKey("Shop_Unlocked"));

    Lock sameKey("Shop");
    Lock otherKey("Crates");
    // Holds a Lock object of its own, so the shop lock above can only open through the stored
    // entry.
    auto unlock = std::make_shared<UnlockLock>(std::make_shared<Lock>("Shop"));
    EXPECT_TRUE(unlock->IsReady());
    EXPECT_FALSE(unlock->IsUsed());
    unlock->Apply();
    EXPECT_EQ(eng::prefs().getInt("Shop_Unlocked"), 1);
    EXPECT_TRUE(shop.IsReady());
    EXPECT_TRUE(sameKey.isUnlocked()) << "opens with the other lock of the same key";
    EXPECT_FALSE(otherKey.isUnlocked());
    EXPECT_TRUE(unlock->IsUsed()) << "its button shows as used";

    Lock later("Shop");
    EXPECT_TRUE(later.IsReady()) << "a lock made later reads the stored state";

    shop.setUnlocked(false);
    // Closing stores 0 rather than removing the entry. The fallback of −1 tells the two apart, as
    // a missing entry would read as −1.
    EXPECT_EQ(eng::prefs().getInt("Shop_Unlocked", -1), 0);
    EXPECT_FALSE(later.IsReady());
}

TEST(Lock, OpenOnlyWhenTheStoredIntegerIsAboveZero) {
    TestEngine t;
    Lock lock("Gate");
    for (int stored : {0, -1, 2}) {
        eng::prefs().setInt("Gate_Unlocked", stored);
        EXPECT_EQ(lock.IsReady(), stored > 0) << stored;
    }
    // The text "1" is not converted to a number. The entry changes its kind, and the integer read
    // then falls back to the closed state.
    eng::prefs().setString("Gate_Unlocked", "1");
    EXPECT_FALSE(lock.IsReady()) << "an entry of another kind reads as closed";

    // Without a lock the effect is not used, and applying it does nothing.
    UnlockLock nothing;
    EXPECT_FALSE(nothing.IsUsed());
    nothing.Apply();
}

// ---------------------------------------------------------------------------------------------
// Effects that contain themselves

TEST(EffectNesting, CycleBuiltInCodeStopsWithOneErrorInsteadOfRecursing) {
    // The asset holds the composite and the composite holds the asset, so each call would recurse
    // without end. Nesting is counted instead, and past the limit the call gives up with a
    // harmless answer: not ready, not used, nothing found.
    TestEngine t;
    LogCapture log;
    auto asset = std::make_shared<ScriptableEffect>();
    auto probe = std::make_shared<Probe>("probe");
    auto composite = std::make_shared<Composite>(EffectList{probe, asset});
    // The loop can only be closed afterwards, because the composite needs the asset to exist when
    // its list is made.
    asset->effect = composite;

    EXPECT_FALSE(asset->IsReady());
    EXPECT_FALSE(asset->IsUsed());
    EXPECT_EQ(asset->GetSubEffect<Sequential>(), nullptr);
    // Each round through the loop meets the same probe once, so the number found equals the number
    // of levels the guard lets through.
    EXPECT_EQ(asset->GetSubEffects<Probe>().size(),
              static_cast<std::size_t>(EffectNesting::MAX_DEPTH));
    asset->Condition();
    asset->Description();
    composite->ToString();
    asset->Apply();
    // Checked after every kind of call on this loop, and before the second loop is built, so the
    // single error covers all calls on the first.
    EXPECT_EQ(log.errors().size(), 1u) << "reported once";
    EXPECT_TRUE(log.contains("contains itself"));

    // The same with a sequence in the loop. Its members run over frames, so a few frames are
    // stepped to let anything it started play out.
    auto sequence = std::make_shared<Sequential>();
    auto wrapper = std::make_shared<ScriptableEffect>();
    wrapper->effect = sequence;
    sequence->subActions = {wrapper};
    EXPECT_FALSE(sequence->IsReady());
    sequence->Apply();
    t.frames(3);

    // The objects own each other through shared pointers, so their counts would not reach zero
    // while the loops stand.
    asset->effect.reset();  // break the loops so the objects can go
    sequence->subActions.clear();
}

// ---------------------------------------------------------------------------------------------
// Content

namespace {

// Built once, on first use, and shared by the content tests of this file. Each type name used in
// the JSON below has to be registered here first, or loading reports an error for it.
content::ContentRegistry& registry() {
    static content::ContentRegistry kinds = [] {
        content::ContentRegistry reg;
        registerValueKinds(reg);
        registerResourceKinds(reg);
        registerEffectKinds(reg);
        registerFlowEffectKinds(reg);
        registerValueEffectKinds(reg);
        return reg;
    }();
    return kinds;
}

}  // namespace

TEST(FlowEffectContent, CompositeReadsItsMembersInOrder) {
    TestEngine t;
    auto content = content::Content::loadTexts(registry(), {{"effects.json", R"({
        "Money": {"type": "Currency"},
        "Profit": {"type": "Variable", "baseValue": 10},
        "ShopLock": {"type": "Lock", "key": "Shop"},
        "Bonus": {"type": "ScriptableEffect", "effect": {"type": "Multiply", "value": "@Profit",
                  "multiplier": 2, "key": "Bonus"}},
        "BuyBonus": {"type": "ScriptableEffect", "effect": {"type": "Composite", "subActions": [
            {"type": "Cost", "consumable": "@Money", "price": 100},
            {"type": "Minimum", "resource": "@Money", "value": 50},
            {"type": "MinValue", "value": "@Profit", "minValue": 5},
            "@ShopLock",
            "@Bonus",
            {"type": "Sequential", "subActions": [{"type": "Wait", "duration": 1},
                                                  {"type": "UnlockLock", "_lock": "@ShopLock"}]}
        ]}}
    })"}});
    // Stops here with the full report if loading failed, since the lookups below would otherwise
    // fail with less telling messages.
    ASSERT_TRUE(content->ok()) << content->errorReport();

    auto buy = content->get<IEffect>("BuyBonus");
    auto money = content->get<Currency>("Money");
    auto profit = content->get<Variable>("Profit");
    ASSERT_TRUE(buy && money && profit);
    auto* composite = buy->GetSubEffect<Composite>();
    EXPECT_EQ(composite, nullptr) << "a composite finds its members, not itself";
    ASSERT_NE(buy->GetSubEffect<Cost>(), nullptr);
    EXPECT_EQ(buy->GetSubEffect<IPricedEffect>()->Price(), 100);
    // Just one member has a condition to show, the cost. The gates, the lock and the sequence add
    // nothing, so the text is a single space and the price.
    EXPECT_EQ(buy->Condition(), " 100");
    // The multiplier's text comes through the referenced Bonus asset, which passes on the
    // description of the effect it wraps.
    EXPECT_EQ(buy->Description(), "x2 Profit\n");

    // 150 covers the price of 100 and the minimum of 50, and a Profit of 10 is above 5, so the
    // closed lock is the one thing that holds the composite back.
    money->setValue(150);
    EXPECT_FALSE(buy->IsReady()) << "the shop lock is closed";
    content->get<Lock>("ShopLock")->Unlock();
    ASSERT_TRUE(buy->IsReady());
    buy->Apply();
    // 150 − 100 = 50. The minimum of 50 is a test on what is held before paying; it is not charged
    // on top of the price.
    EXPECT_DOUBLE_EQ(money->value(), 50);
    EXPECT_DOUBLE_EQ(profit->Value(), 20);
    EXPECT_TRUE(buy->IsUsed()) << "the multiplier is in place";
}

TEST(FlowEffectContent, EffectThatLeadsBackToItsOwnAssetIsRefusedAtTheMember) {
    struct Case {
        const char* json;
        const char* path;
    };
    // Each path names the reference that closes the loop, down to its index, rather than the asset
    // as a whole. In the first case index 0 is the harmless wait, so the error belongs to
    // subActions[1].
    const Case cases[] = {
        // An asset whose composite names the asset itself.
        {R"({"A": {"type": "ScriptableEffect", "effect": {"type": "Composite",
                   "subActions": [{"type": "Wait", "duration": 1}, "@A"]}}})",
         "A.effect.subActions[1]"},
        // Two assets that name each other: the loop is closed by the one read last.
        {R"({"A": {"type": "ScriptableEffect", "effect": {"type": "Composite", "subActions": ["@B"]}},
             "B": {"type": "ScriptableEffect", "effect": {"type": "Sequential", "subActions": ["@A"]}}})",
         "B.effect.subActions[0]"},
        // Deeper inside the asset, through a nested composite.
        {R"({"A": {"type": "ScriptableEffect", "effect": {"type": "Sequential", "subActions": [
                {"type": "Composite", "subActions": [{"type": "Composite", "subActions": ["@A"]}]}
             ]}}})",
         "A.effect.subActions[0].subActions[0].subActions[0]"},
        // A composite written as an asset of its own.
        {R"({"Loop": {"type": "Composite", "subActions": ["@Loop"]}})", "Loop.subActions[0]"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        TestEngine t;
        auto content = content::Content::loadTexts(registry(), {{"loop.json", c.json}});
        // Exactly one error for a loop, even when two assets take part in it: the reference is
        // refused in one place, and the rest is valid.
        ASSERT_EQ(content->errors().size(), 1u) << content->errorReport();
        EXPECT_EQ(content->errors().front().path, c.path);
        EXPECT_NE(content->errors().front().message.find("leads back"), std::string::npos);
        for (const auto& name : content->names()) {
            auto effect = content->get<IEffect>(name);
            ASSERT_NE(effect, nullptr);
            effect->IsReady();  // answers: the looping member was left out
            effect->Apply();
            t.frames(3);
        }
    }
}

// One asset reached by several routes is allowed. "Open" appears twice under "Twice" and again
// under "Outer", but no route leads from it back to itself. A check that refused any asset it had
// already met would reject this content.
TEST(FlowEffectContent, SharedMembersAreNotLoops) {
    TestEngine t;
    auto content = content::Content::loadTexts(registry(), {{"shared.json", R"({
        "Open": {"type": "ScriptableEffect", "effect": {"type": "UnlockLock",
                 "_lock": {"type": "Lock", "key": "Shop"}}},
        "Twice": {"type": "ScriptableEffect", "effect": {"type": "Composite",
                  "subActions": ["@Open", {"type": "Composite", "subActions": ["@Open"]}]}},
        "Outer": {"type": "ScriptableEffect", "effect": {"type": "Sequential",
                  "subActions": ["@Twice", "@Open"]}}
    })"}});
    ASSERT_TRUE(content->ok()) << content->errorReport();
    EXPECT_TRUE(content->get<IEffect>("Outer")->IsReady());
}

TEST(FlowEffectContent, FaultsAreReportedAtTheField) {
    struct Case {
        const char* json;
        const char* path;
    };
    // Covers missing required fields, an object of the wrong kind in _lock, and a fault inside a
    // nested member, whose path carries its index.
    const Case cases[] = {
        {R"({"A": {"type": "Cost", "price": 1}})", "A.consumable"},
        {R"({"M": {"type": "Currency"}, "A": {"type": "Cost", "consumable": "@M"}})", "A.price"},
        {R"({"A": {"type": "Lock"}})", "A.key"},
        {R"({"A": {"type": "UnlockLock", "_lock": {"type": "Wait", "duration": 1}}})", "A._lock"},
        {R"({"A": {"type": "Wait"}})", "A.duration"},
        {R"({"A": {"type": "Composite", "subActions": [{"type": "Lock"}]}})",
         "A.subActions[0].key"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        TestEngine t;
        auto content = content::Content::loadTexts(registry(), {{"broken.json", c.json}});
        ASSERT_FALSE(content->ok());
        EXPECT_EQ(content->errors().front().path, c.path) << content->errorReport();
        // The effect is still created with the faulty field left empty, so its methods must cope
        // with that. The calls pass if they return at all.
        auto effect = content->get<IEffect>("A");
        ASSERT_NE(effect, nullptr);
        effect->IsReady();
        effect->Apply();
    }
}
