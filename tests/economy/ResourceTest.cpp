/*
 * Drives the economy resources through earning, spending, display lag, reset and loading, and
 * compares stored numbers, shown numbers and raised events with expected ones. A resource keeps
 * its totals as text in eng::prefs() under keys built from its own key, so two objects with one
 * key share one state. Display tests depend on order: step a frame, settle the counter, change the
 * value, then step frames and read again. Bound resources react to their source's events once
 * Awake has run. The later tests cover the kind registry, the bank over DataManager::saveData and
 * the JSON content kinds.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/GameManager.h"
#include "core/IdleManager.h"
#include "engine/content/Content.h"
#include "economy/Bank.h"
#include "economy/Consumable.h"
#include "economy/Currency.h"
#include "economy/EarnedBound.h"
#include "economy/EarnedBoundDynamic.h"
#include "economy/NonConsumable.h"
#include "economy/ResourceKinds.h"
#include "economy/ResourceValue.h"
#include "economy/ResourcesManager.h"
#include "engine/PrefsStore.h"
#include "persistence/DataManager.h"
#include "support/TestEngine.h"
#include "values/MappingKinds.h"
#include "values/ValueKinds.h"

using namespace smokestack;
using testing_support::LogCapture;
using testing_support::TestEngine;

namespace {

// One step of 60 frames per second. The frame counts below are chosen around the two-second
// display delay: 100 frames are about 1.67 s, 130 about 2.17 s and 200 about 3.33 s.
constexpr double kFrame = 1.0 / 60.0;

// Uses the key as the name too. Calling it twice with one key gives two separate objects over the
// same stored entries, and the initial value counts while nothing is stored under that key.
std::shared_ptr<Currency> currency(const std::string& key, double initial = 0) {
    auto c = std::make_shared<Currency>();
    c->name = key;
    c->key = key;
    c->initialValue = initial;
    return c;
}

std::shared_ptr<MappingFunction> formula(const std::string& text) {
    auto f = std::make_shared<MappingFunction>();
    f->formula = text;
    return f;
}

// Two reads: the first snaps the display to the value, the second sees both equal, so a lag
// that starts now lasts the full delay.
void settle(Resource& r) {
    r.displayValue();
    r.displayValue();
}

// Everything a resource announces, in order.
struct Journal {
    // The handlers keep a pointer to this journal, so it must stay alive and must not be moved
    // while the watched resource can still raise events.
    std::vector<std::string> entries;
    void watch(Resource& r) {
        r.OnValueChanged.add([this] { entries.push_back("changed"); });
        r.OnEarned.add([this](double a) { entries.push_back("earned " + eng::toText(a)); });
    }
    void watch(Consumable& c) {
        // The cast picks the Resource overload. Without it the call would resolve to this same
        // overload and recurse without end.
        watch(static_cast<Resource&>(c));
        c.OnConsumed.add([this](double a) { entries.push_back("consumed " + eng::toText(a)); });
    }
};

// A loaded scene whose game manager has the infinite-money test switch on.
GameManager* loadSceneWithInfiniteMoney(TestEngine& t) {
    // Set inside the callback and dereferenced right after loadScene, so this relies on loadScene
    // running the callback before it returns.
    GameManager* game = nullptr;
    t.engine().loadScene(
        [&](eng::Scene& s) { game = &s.createObject("GameManager").addComponent<GameManager>(); });
    game->infiniteyMoney = true;
    return game;
}

}  // namespace

TEST(ResourceStore, KeysDefaultsAndDoubleEncoding) {
    TestEngine t;
    auto money = currency("Money", 25);
    EXPECT_EQ(money->ValueKey(), "ResourceValue_Money");
    EXPECT_EQ(money->EarnedKey(), "ResourceEarned_Money");
    EXPECT_EQ(money->ConsumedKey(), "ResourceConsumed_Money");
    EXPECT_EQ(money->value(), 25) << "initial value while nothing is stored";
    EXPECT_EQ(money->earned(), 0);
    EXPECT_EQ(money->totalConsumed(), 0);

    // Both numbers are stored as text: 1234.5 stays plain while 1e15 takes the exponent form with
    // a capital E and a plus sign. A change of the encoding fails here.
    money->setValue(1234.5);
    money->setEarned(1e15);
    EXPECT_EQ(eng::prefs().getString("ResourceValue_Money"), "1234.5");
    EXPECT_EQ(eng::prefs().getString("ResourceEarned_Money"), "1E+15");

    // The value is never cached: a write by anyone else is seen at once.
    eng::prefs().setString("ResourceValue_Money", "77");
    EXPECT_EQ(money->value(), 77);
    // Renaming the key moves the resource to other entries.
    money->key = "Cash";
    EXPECT_EQ(money->ValueKey(), "ResourceValue_Cash");
    // Nothing is stored under the new key, so the read falls back to the initial value.
    EXPECT_EQ(money->value(), 25);
}

TEST(ResourceStore, CorruptStoredValueReadsInitialValueAndLogs) {
    TestEngine t;
    LogCapture log;
    auto money = currency("Broken", 10);
    // This text is not a number. The read must yield the initial 10 rather than 0 and report an
    // error, and the capture has to exist before that read to see it.
    eng::prefs().setString("ResourceValue_Broken", "lots");
    EXPECT_EQ(money->value(), 10);
    EXPECT_FALSE(log.errors().empty());
}

TEST(ResourceDisplay, FirstReadAfterLaunchIsTheStoredValue) {
    TestEngine t;
    // The temporary object is gone at the end of this statement, so the next one with the same key
    // can get 250 from the store but not from memory. That imitates a restart of the game.
    currency("Money")->setValue(250);
    auto relaunched = currency("Money");
    EXPECT_EQ(relaunched->displayValue(), 250);
    auto fresh = currency("Fresh", 40);
    EXPECT_EQ(fresh->displayValue(), 40) << "initial value, not the display's starting 0";
}

TEST(ResourceDisplay, DelayedIncrementShowsTheOldNumberForTwoSecondsThenSnaps) {
    TestEngine t;
    auto money = currency("Money", 100);
    t.frame(kFrame);
    settle(*money);
    ASSERT_EQ(money->displayValue(), 100);
    // The assertion above was the latest read that saw display and value equal, and the delay is
    // measured from such a read, not from the increment.
    const float sameAt = t.time().time();
    int changes = 0;
    money->OnValueChanged.add([&] { ++changes; });

    money->Increment(500, false);
    EXPECT_EQ(changes, 1) << "only the value changed";
    EXPECT_EQ(money->value(), 600);
    // A negative time means no snap yet. The 200 frames outlast the delay, and if no snap came,
    // the negative time would fail the lower bound below.
    float snappedAt = -1;
    for (int i = 0; i < 200 && snappedAt < 0; ++i) {
        t.frame(kFrame);
        if (money->displayValue() == 600) snappedAt = t.time().time();
    }
    EXPECT_GT(snappedAt - sameAt, Resource::DISPLAY_MAX_DELAY);
    EXPECT_LT(snappedAt - sameAt, Resource::DISPLAY_MAX_DELAY + 2 * kFrame);
    EXPECT_EQ(changes, 1) << "the snap raises nothing";
}

TEST(ResourceDisplay, ReadsThatSeeBothEqualKeepPushingTheSnapBack) {
    TestEngine t;
    auto money = currency("Money", 0);
    settle(*money);
    // Equal reads for three seconds, then a delayed reward: the lag still lasts two seconds.
    for (int i = 0; i < 180; ++i) {
        t.frame(kFrame);
        money->displayValue();
    }
    money->Increment(50, false);
    t.frames(100, kFrame);  // about 1.7 s
    // After about 1.67 s the lag still holds. This read sees a gap, so it does not restart the
    // delay, and the 30 further frames bring the total to about 2.17 s, past the limit.
    EXPECT_EQ(money->displayValue(), 0);
    t.frames(30, kFrame);
    EXPECT_EQ(money->displayValue(), 50);
}

TEST(ResourceDisplay, CatchUpStepsRoundUpAndEndAtTheValue) {
    struct Case {
        double shown;
        double value;
        // The number of bits. The loop reads steps[i] for each i below it, so steps needs that
        // many entries.
        int total;
        std::vector<double> steps;  // display after each bit
    };
    const Case cases[] = {
        {100, 600, 5, {200, 300, 400, 500, 600}},
        {0, 10, 3, {4, 7, 10}},   // ceil(3.33) = 4, then ceil(3) = 3
        {0, 7, 4, {2, 4, 6, 7}},  // ceil(1.75) = 2 ...
        {0, 10.5, 2, {6, 11}},    // a fractional gap ends rounded up
        {100, 90, 2, {95, 90}},   // a negative gap steps down
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        // A new engine for each case, since the cases share the key Gems: a value stored by the
        // previous case would hide the initial value c.shown.
        TestEngine t;
        auto gems = currency("Gems", c.shown);
        t.frame(kFrame);
        settle(*gems);
        ASSERT_EQ(gems->displayValue(), c.shown);
        // Not instant, so the value moves and the display stays at c.shown. The handler is added
        // after it, which keeps this event out of the count of catch-up changes.
        gems->Increment(c.value - c.shown, false);
        int changes = 0;
        gems->OnValueChanged.add([&] { ++changes; });
        for (int i = 0; i < c.total; ++i) {
            // Each bit moves the display by the remaining gap divided by the bits still to come,
            // rounded up. From 0 to 7 in four bits the quotients are 7/4, 5/3, 3/2 and 1/1, so the
            // steps are 2, 2, 2 and 1.
            gems->DisplayCatchUp(i, c.total);
            EXPECT_DOUBLE_EQ(gems->displayValue(), c.steps[i]) << "bit " << i;
        }
        EXPECT_EQ(changes, c.total);
    }
}

TEST(ResourceDisplay, CatchUpPastTheLastBitClosesTheGap) {
    TestEngine t;
    auto gems = currency("Gems", 0);
    t.frame(kFrame);
    settle(*gems);
    gems->Increment(9, false);
    // With index 3 of 3 no bits are left to share the gap, and with 5 of 2 below the count would
    // be negative. Both calls must close the whole gap instead of dividing by that count.
    gems->DisplayCatchUp(3, 3);  // one bit too many
    EXPECT_EQ(gems->displayValue(), 9);
    gems->Increment(4, false);
    gems->DisplayCatchUp(5, 2);
    EXPECT_EQ(gems->displayValue(), 13);
}

TEST(ResourceDisplay, InstantIncrementKeepsAnEarlierLag) {
    TestEngine t;
    auto money = currency("Money", 100);
    t.frame(kFrame);
    settle(*money);
    money->Increment(1000, false);  // a reward about to fly in
    t.frame(kFrame);
    // An instant increment moves the display by its own amount, not up to the value. The display
    // goes from 100 to 105 while the earlier 1000 stays hidden, so the flying reward still has
    // something to count up.
    money->Increment(5, true);  // an earning meanwhile
    EXPECT_EQ(money->value(), 1105);
    EXPECT_EQ(money->displayValue(), 105);
}

TEST(ResourceDisplay, InstantIncrementsAfterAQuietSpellNeverShowMoreThanTheValue) {
    TestEngine t;
    auto money = currency("Money", 100);
    t.frame(kFrame);
    settle(*money);
    // The last equal read is now older than the delay, so the display is free to snap as soon as a
    // gap appears. Snapping to 1100 and then adding the 1000 again would show 2100 against a value
    // of 1100, which the loop below would catch.
    t.frames(200, kFrame);  // nobody looks at the counter for over 3 s
    money->Increment(1000, true);
    money->Increment(1000, true);  // two rewards in the same frame
    EXPECT_EQ(money->value(), 2100);
    // 150 frames are 2.5 s, enough for a remaining lag to run out before the final check.
    for (int i = 0; i < 150; ++i) {
        EXPECT_LE(money->displayValue(), money->value()) << "frame " << i;
        t.frame(kFrame);
    }
    EXPECT_EQ(money->displayValue(), 2100);
}

TEST(ResourceIncrement, RaisesInOrderAndGrowsTheEarnedTotal) {
    TestEngine t;
    auto money = currency("Money", 10);
    t.frame(kFrame);
    settle(*money);
    Journal journal;
    journal.watch(*money);
    money->Increment(2.5, true);
    // An instant increment announces two changes, one for the value and one for the display, and
    // the earning comes last.
    EXPECT_EQ(journal.entries, (std::vector<std::string>{"changed", "changed", "earned 2.5"}));
    EXPECT_EQ(money->value(), 12.5);
    EXPECT_EQ(money->displayValue(), 12.5);
    EXPECT_EQ(money->earned(), 2.5);

    journal.entries.clear();
    // A lone bool is the instant flag, not an amount. This adds the default amount of 1 and leaves
    // the display behind, so one change is announced instead of two.
    money->Increment(false);
    EXPECT_EQ(journal.entries, (std::vector<std::string>{"changed", "earned 1"}));
    EXPECT_EQ(money->value(), 13.5);
    EXPECT_EQ(money->earned(), 3.5);

    // A negative amount lowers the earned total as well: 13.5 - 20 = -6.5 for the value and 3.5 -
    // 20 = -16.5 for the total.
    money->Increment(-20, true);  // values are not clamped
    EXPECT_EQ(money->value(), -6.5);
    EXPECT_EQ(money->earned(), -16.5);
}

TEST(ResourceConsume, ExactAmountEmptiesTheValueAndCounts) {
    TestEngine t;
    auto money = currency("Money", 40);
    t.frame(kFrame);
    settle(*money);
    Journal journal;
    journal.watch(*money);
    // The comparison is inclusive, so a price equal to the value is covered.
    EXPECT_TRUE(money->HasEnough(40));
    EXPECT_FALSE(money->HasEnough(40.01));
    EXPECT_TRUE(money->Consume(40));
    EXPECT_EQ(money->value(), 0);
    EXPECT_EQ(money->displayValue(), 0);
    EXPECT_EQ(money->totalConsumed(), 40);
    EXPECT_EQ(money->earned(), 0) << "spending is not earning";
    EXPECT_EQ(journal.entries, (std::vector<std::string>{"changed", "changed", "consumed 40"}));
}

TEST(ResourceConsume, UncoveredSpendChangesNothing) {
    TestEngine t;
    auto money = currency("Money", 30);
    t.frame(kFrame);
    settle(*money);
    money->Increment(100, false);  // display lags at 30
    // A nonzero start tells an untouched total apart from one that was reset to 0.
    money->setTotalConsumed(7);
    Journal journal;
    journal.watch(*money);
    // One more than the value of 130. A refused spend must also leave the display lag alone,
    // unlike a successful one, which drops it.
    EXPECT_FALSE(money->Consume(131));
    EXPECT_TRUE(journal.entries.empty());
    EXPECT_EQ(money->value(), 130);
    EXPECT_EQ(money->displayValue(), 30);
    EXPECT_EQ(money->totalConsumed(), 7);
}

TEST(ResourceConsume, SpendingNeverLagsOnScreen) {
    TestEngine t;
    auto money = currency("Money", 30);
    t.frame(kFrame);
    settle(*money);
    money->Increment(100, false);
    ASSERT_EQ(money->displayValue(), 30);
    // The display goes from 30 straight to 30 + 100 - 20 = 110, although the delay has not run
    // out.
    EXPECT_TRUE(money->Consume(20));
    EXPECT_EQ(money->displayValue(), 110) << "the lag is dropped with the spend";
}

TEST(ResourceConsume, InfiniteMoneySwitchSpendsWithoutReducing) {
    TestEngine t;
    auto money = currency("Money", 5);
    EXPECT_FALSE(money->HasEnough(1e9)) << "no game manager: the switch is off";
    GameManager* game = loadSceneWithInfiniteMoney(t);
    Journal journal;
    journal.watch(*money);
    EXPECT_TRUE(money->HasEnough(1e9));
    EXPECT_TRUE(money->Consume(12345));
    EXPECT_EQ(money->value(), 5);
    EXPECT_EQ(money->displayValue(), 5);
    EXPECT_EQ(money->totalConsumed(), 12345);
    // One change is announced here, against two for an ordinary spend. The stored value stays at
    // 5, yet the consumed total grows by the full amount.
    EXPECT_EQ(journal.entries, (std::vector<std::string>{"changed", "consumed 12345"}));

    // The switch is consulted at the time of the call, so the ordinary check is back at once: 6 is
    // refused against 5, and 5 empties the value.
    game->infiniteyMoney = false;
    EXPECT_FALSE(money->Consume(6));
    EXPECT_TRUE(money->Consume(5));
    EXPECT_EQ(money->value(), 0);
}

TEST(ResourceLifecycle, ResetRestoresInitialValueAndKeepsConsumedAndDisplay) {
    // Counts calls of the reset hook, so that the change handler below can check that the hook has
    // not run yet when the event is raised.
    struct CountingResets : Currency {
        int resets = 0;
        void OnReset() override { ++resets; }
    };
    TestEngine t;
    auto gems = std::make_shared<CountingResets>();
    gems->key = "Gems";
    gems->initialValue = 3;
    t.frame(kFrame);
    gems->Increment(50, true);
    ASSERT_TRUE(gems->Consume(10));
    // The value is 3 + 50 - 10 = 43 at this point. Reset writes 3 back and clears the earned
    // total, but the number on screen must still be the one read here.
    const double shown = gems->displayValue();
    int changes = 0;
    gems->OnValueChanged.add([&] {
        ++changes;
        EXPECT_EQ(gems->resets, 0) << "the hook runs after the event";
    });
    gems->Reset();
    EXPECT_EQ(gems->value(), 3);
    EXPECT_EQ(gems->earned(), 0);
    EXPECT_EQ(gems->totalConsumed(), 10);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(gems->resets, 1);
    EXPECT_EQ(gems->displayValue(), shown) << "left to catch up on its own";
    EXPECT_TRUE(eng::prefs().hasKey("ResourceValue_Gems")) << "stored, not deleted";
}

TEST(ResourceLifecycle, HeldValuesSurviveAnEraseOfTheStore) {
    TestEngine t;
    auto gems = currency("Gems", 1);
    gems->setValue(42);
    gems->setEarned(100);
    // Must come before the erase, because it takes its copy from the stored numbers. The read of 1
    // after deleteAll proves that the store is really empty, so the 42 and 100 seen later can come
    // from the held copy alone.
    gems->HoldValue();
    eng::prefs().deleteAll();
    EXPECT_EQ(gems->value(), 1);
    int changes = 0;
    gems->OnValueChanged.add([&] { ++changes; });
    // Writes the value and the earned total back, yet announces a single change.
    gems->SaveHeldValue();
    EXPECT_EQ(gems->value(), 42);
    EXPECT_EQ(gems->earned(), 100);
    EXPECT_EQ(changes, 1);
}

TEST(ResourceValueAdapter, ReadsDisplayOrStoredValueAndSharesTheEvent) {
    TestEngine t;
    // An adapter without a resource reads as 0 instead of failing.
    ResourceValue empty;
    EXPECT_EQ(empty.Value(), 0);

    auto money = currency("Money", 10);
    t.frame(kFrame);
    settle(*money);
    money->Increment(90, false);
    ResourceValue shown(money);
    // The second argument selects the stored value; left out, as for the adapter above, the
    // displayed one is read.
    ResourceValue stored(money, false);
    EXPECT_EQ(shown.Value(), 10);
    EXPECT_EQ(stored.Value(), 100) << "the stored value even while the display lags";

    int heard = 0;
    stored.OnValueChanged().add([&] { ++heard; });
    money->setValue(5);
    EXPECT_EQ(heard, 1) << "a subscriber to the adapter hears the resource";
    // Compares addresses: the adapter hands out the resource's own event, so a handler added
    // through one adapter is also seen through the other.
    EXPECT_EQ(&shown.OnValueChanged(), &money->OnValueChanged);
}

TEST(EarnedBoundResource, FollowsTheSourceEarnedTotalThroughItsMapping) {
    TestEngine t;
    auto money = currency("Money");
    auto stars = std::make_shared<EarnedBound>();
    stars->key = "Stars";
    stars->boundConsumable = money;
    stars->mappingFunction = formula("floor(value / 100)");
    money->Increment(250, true);
    EXPECT_EQ(stars->value(), 0) << "not awake yet";

    // Subscribes to the source. Until then the 250 already earned has no effect, and the next
    // earning makes up for it because the value is computed from the whole total: floor(350 / 100)
    // = 3.
    stars->Awake();
    money->Increment(100, false);
    EXPECT_EQ(stars->value(), 3) << "up to date as soon as the earning is stored";
    ASSERT_TRUE(money->Consume(300));
    EXPECT_EQ(stars->value(), 3) << "spending does not lower the earned total";
    money->setEarned(1000);
    EXPECT_EQ(stars->value(), 3) << "writing the total alone announces nothing";
    // Any change event of the source triggers a new computation from the stored total, here
    // floor(1000 / 100) = 10. The written value of 1 plays no part in the result.
    money->setValue(1);
    EXPECT_EQ(stars->value(), 10);
}

TEST(EarnedBoundResource, DestroyedBoundLeavesNoHandlerBehind) {
    TestEngine t;
    auto money = currency("Money");
    {
        // Owned by this block alone, so it dies at the closing brace while the source lives on.
        // Its destruction has to remove the handlers from both events of the source.
        auto stars = std::make_shared<EarnedBound>();
        stars->key = "Stars";
        stars->boundConsumable = money;
        stars->Awake();
        EXPECT_EQ(money->OnValueChanged.count(), 1u);
    }
    EXPECT_EQ(money->OnValueChanged.count(), 0u);
    EXPECT_EQ(money->OnEarned.count(), 0u);
    money->Increment(5, true);  // would call a dead counter
}

TEST(EarnedBoundDynamicResource, AddsTheMappedShareOfEachEarningAtOnce) {
    TestEngine t;
    auto money = currency("Money");
    auto bonus = std::make_shared<EarnedBoundDynamic>();
    bonus->key = "Bonus";
    bonus->boundConsumable = money;
    bonus->mappingFunction = formula("value * 0.1");
    bonus->Awake();
    t.frame(kFrame);
    settle(*bonus);
    // The mapping is applied to each earning and the result added, instead of being computed from
    // the total: 50 * 0.1 + 30 * 0.1 = 8. The spend adds nothing, and the share is shown at once
    // even though this earning itself is delayed.
    money->Increment(50, false);
    money->Increment(30, true);
    ASSERT_TRUE(money->Consume(10));
    EXPECT_DOUBLE_EQ(bonus->value(), 8);
    EXPECT_DOUBLE_EQ(bonus->earned(), 8);
    EXPECT_DOUBLE_EQ(bonus->displayValue(), 8) << "shown at once";
}

TEST(EarnedBoundResource, WakingAgainAfterASceneReloadKeepsOneSubscription) {
    TestEngine t;
    auto money = currency("Money");
    auto stars = std::make_shared<EarnedBound>();
    stars->key = "Stars";
    stars->boundConsumable = money;
    auto bonus = std::make_shared<EarnedBoundDynamic>();
    bonus->key = "Bonus";
    bonus->boundConsumable = money;
    t.engine().loadScene([&](eng::Scene& s) {
        auto& idle = s.createObject("IdleManager").addComponent<IdleManager>();
        // The test owns both resources, so they outlive the scene and are woken a second time with
        // their first subscriptions still in place.
        idle.awakeables = {stars, bonus};
    });
    // The reload is a request that a following frame carries out, hence the frame before the load
    // count is checked.
    t.scene().requestReload();
    t.frame();
    ASSERT_EQ(t.scene().loadCount(), 2);
    // EarnedBound listens to both events of the source and EarnedBoundDynamic to the earning
    // alone, which gives one handler here and two below. A repeated subscription would make the
    // bonus 14 instead of 7.
    EXPECT_EQ(money->OnValueChanged.count(), 1u);
    EXPECT_EQ(money->OnEarned.count(), 2u) << "one each";

    money->Increment(7, false);
    EXPECT_EQ(stars->value(), 7);
    EXPECT_EQ(bonus->value(), 7) << "counted once, not once per wake";
}

TEST(EarnedBoundResource, WakingWithAnotherSourceMovesTheSubscription) {
    TestEngine t;
    auto money = currency("Money");
    auto gems = currency("Gems");
    auto stars = std::make_shared<EarnedBound>();
    stars->key = "Stars";
    stars->boundConsumable = money;
    stars->Awake();
    // By the next Awake this field already names the new source, so detaching from the old one
    // cannot go through it. Both events of the old source must end up without handlers.
    stars->boundConsumable = gems;
    stars->Awake();
    EXPECT_EQ(money->OnValueChanged.count(), 0u);
    EXPECT_EQ(money->OnEarned.count(), 0u);
    gems->Increment(4, true);
    EXPECT_EQ(stars->value(), 4);
}

TEST(ResourcesManagerRegistry, MapsEachKindToItsResource) {
    TestEngine t;
    auto money = currency("Money");
    auto diamonds = currency("Diamonds");
    ResourcesManager* manager = nullptr;
    t.engine().loadScene([&](eng::Scene& s) {
        manager = &s.createObject("ResourcesManager").addComponent<ResourcesManager>();
        // The resources are assigned inside the callback and the map is read after loadScene
        // returns, so the map must be filled from these fields after addComponent.
        manager->money = money;
        manager->diamonds = diamonds;
        manager->iconCodes[ResourcesManager::Type::Diamonds] = "<sprite=1>";
    });
    EXPECT_EQ(ResourcesManager::instance(), manager);
    EXPECT_EQ(manager->resources.size(), 2u);
    EXPECT_EQ(manager->resources[ResourcesManager::Type::Money], money);
    EXPECT_EQ(manager->resources[ResourcesManager::Type::Diamonds], diamonds);
    EXPECT_EQ(manager->Get(ResourcesManager::Type::Diamonds), diamonds.get());
    // Pins the number of the enumerator, so reordering the enum fails here.
    EXPECT_EQ(static_cast<int>(ResourcesManager::Type::Diamonds), 1);
}

TEST(BankWallet, TransactionsOverTheSaveRecord) {
    TestEngine t;
    // The save record is static and shared with other tests in the process, so its currency is put
    // back at the end.
    const int saved = DataManager::saveData.currency;
    Bank* bank = nullptr;
    Bank* second = nullptr;
    t.engine().loadScene([&](eng::Scene& s) {
        bank = &s.createObject("Bank").addComponent<Bank>();
        second = &s.createObject("Bank2").addComponent<Bank>();
    });
    EXPECT_EQ(Bank::instance(), bank) << "a later bank does not take over";
    ASSERT_NE(second, nullptr);

    struct Case {
        int wallet;
        BankTransaction type;
        int amount;
        bool result;
        int after;
    };
    // Charge needs the full amount and changes nothing when refused, CanCharge only answers, and
    // an unknown type is refused. Deposit does not check the sign, so -2 leads to -2, and a sum
    // beyond the int range stops at its maximum instead of wrapping to a negative number.
    const Case cases[] = {
        {3, BankTransaction::Charge, 5, false, 3},
        {5, BankTransaction::Charge, 5, true, 0},
        {3, BankTransaction::Deposit, 5, true, 8},
        {0, BankTransaction::Deposit, -2, true, -2},
        {3, BankTransaction::CanCharge, 3, true, 3},
        {3, BankTransaction::CanCharge, 4, false, 3},
        {3, static_cast<BankTransaction>(7), 1, false, 3},
        {2'000'000'000, BankTransaction::Deposit, 2'000'000'000, true, 2'147'483'647},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.amount);
        // Sets the wallet anew, so no case depends on the result of the one before.
        bank->setMoney(c.wallet);
        EXPECT_EQ(bank->transaction(c.type, c.amount), c.result);
        EXPECT_EQ(bank->money(), c.after);
        EXPECT_EQ(DataManager::saveData.currency, c.after);
    }
    bank->setMoney(4);
    EXPECT_TRUE(bank->canCharge(4));
    EXPECT_FALSE(bank->canCharge(5));
    DataManager::saveData.currency = saved;
}

TEST(ResourceKindsContent, ReadsEveryResourceKindAndTheAdapter) {
    TestEngine t;
    content::ContentRegistry registry;
    registerValueKinds(registry);
    registerMappingKinds(registry);
    registerResourceKinds(registry);
    // A string starting with @ refers to another entry by name. The entry name and the key are
    // separate: Diamonds is found under its name but stored under Gems, and an entry without a key
    // is stored under its name.
    auto loaded = content::Content::loadTexts(registry, {{"resources.json", R"({
        "Money": {"type": "Currency", "initialValue": 100},
        "Diamonds": {"type": "Currency", "key": "Gems"},
        "Tickets": {"type": "Consumable"},
        "Trophies": {"type": "NonConsumable"},
        "Stars": {"type": "EarnedBound", "boundConsumable": "@Money",
                  "mappingFunction": "value / 10"},
        "Bonus": {"type": "EarnedBoundDynamic", "boundConsumable": "@Diamonds"},
        "MoneyShown": {"type": "ResourceValue", "resource": "@Money"},
        "MoneyStored": {"type": "ResourceValue", "resource": "@Money", "displayValue": false}
    })"}});
    ASSERT_TRUE(loaded->ok()) << loaded->errorReport();
    auto money = loaded->get<Currency>("Money");
    ASSERT_NE(money, nullptr);
    EXPECT_EQ(money->initialValue, 100);
    EXPECT_EQ(money->ValueKey(), "ResourceValue_Money") << "the key defaults to the name";
    EXPECT_EQ(loaded->get<Currency>("Diamonds")->ValueKey(), "ResourceValue_Gems");
    EXPECT_NE(loaded->get<Consumable>("Tickets"), nullptr);
    EXPECT_NE(loaded->get<NonConsumable>("Trophies"), nullptr);
    auto stars = loaded->get<EarnedBound>("Stars");
    ASSERT_NE(stars, nullptr);
    // Pointer equality: the reference resolves to the shared object itself, not to a copy, so
    // events of Money reach Stars.
    EXPECT_EQ(stars->boundConsumable, money);
    EXPECT_EQ(stars->mappingFunction->Evaluate(50), 5);
    auto bonus = loaded->get<EarnedBoundDynamic>("Bonus");
    EXPECT_EQ(bonus->mappingFunction->Evaluate(7), 7) << "no mapping: the identity";
    EXPECT_EQ(loaded->get<ResourceValue>("MoneyShown")->resource, money);
    EXPECT_TRUE(loaded->get<ResourceValue>("MoneyShown")->displayValue);
    EXPECT_FALSE(loaded->get<ResourceValue>("MoneyStored")->displayValue);
}

TEST(ResourceKindsContent, RefusesABoundToANonConsumableAndAMissingSource) {
    content::ContentRegistry registry;
    registerValueKinds(registry);
    registerMappingKinds(registry);
    registerResourceKinds(registry);
    // Holds three faults at once: a source of the wrong kind, no source, and an unknown field. The
    // misspelled field name is deliberate and must stay. The report has to name all three, so
    // loading may not stop at the first.
    auto loaded = content::Content::loadTexts(registry, {{"bad.json", R"({
        "Trophies": {"type": "NonConsumable"},
        "Stars": {"type": "EarnedBound", "boundConsumable": "@Trophies"},
        "Orphan": {"type": "EarnedBoundDynamic"},
        "Typo": {"type": "Currency", "initalValue": 3}
    })"}});
    EXPECT_FALSE(loaded->ok());
    const std::string report = loaded->errorReport();
    EXPECT_NE(report.find("Stars"), std::string::npos) << report;
    EXPECT_NE(report.find("Orphan"), std::string::npos) << report;
    EXPECT_NE(report.find("initalValue"), std::string::npos) << report;
}
