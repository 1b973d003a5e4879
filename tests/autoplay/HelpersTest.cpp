/*
 * Tests the small conditions and actions from which a strategy is put together, one at a time and
 * without the automatic player. Each test starts the fixture's world, puts lots, floors or money
 * into the state it needs, and then asks IsReady before and after Apply. Conditions on factories
 * and floors get their subject through a shared accessor, so they follow the lot selector and any
 * later change of the floor index.
 */
#include <memory>

#include "AutoplayFixture.h"
#include "app/autoplay/ActionInterval.h"
#include "app/autoplay/AgeGates.h"
#include "app/autoplay/FactoryGates.h"
#include "app/autoplay/FloorActions.h"
#include "app/autoplay/FloorAt.h"
#include "app/autoplay/LotActions.h"
#include "economy/Consumable.h"
#include "engine/Engine.h"
#include "engine/PrefsStore.h"
#include "persistence/Keys.h"
#include "progression/AgeTransition.h"
#include "progression/AgesManager.h"
#include "values/Adapters.h"
#include "values/SettableValue.h"
#include "values/TemporaryValue.h"
#include "world/Factory.h"
#include "world/FactoryIncrementalStat.h"
#include "world/Floor.h"
#include "world/Lot.h"
#include "world/LotSelector.h"
#include "world/LotsContainer.h"
#include "world/WorldAccessors.h"

using namespace smokestack;
using autoplay_testing::AutoplayWorldTest;

namespace {

// The factory is looked up when a condition is asked, so an accessor made on an empty lot finds
// the factory built there later.
std::shared_ptr<CurrentFactory> current() {
    return std::make_shared<CurrentFactory>();
}

}  // namespace

TEST_F(AutoplayWorldTest, BuildsTheFirstFreeKindOnTheCurrentLotWhenItIsBoughtAndEmpty) {
    start();
    BuildFirstFreeFactory build;
    ASSERT_TRUE(build.IsReady()) << "lot 0 is owned and empty";
    build.Apply();
    EXPECT_EQ(lot(0).FactoryIndex(), 0);
    EXPECT_FALSE(build.IsReady()) << "lot 0 is built";

    selector().GoToIndex(1, false);
    EXPECT_FALSE(build.IsReady()) << "lot 1 is not bought";
    // Owning is a count from lot 0 upwards: 2 means that lots 0 and 1 are bought.
    ownLots(2);
    ASSERT_TRUE(build.IsReady());
    build.Apply();
    EXPECT_EQ(lot(1).FactoryIndex(), 1) << "kind 0 stands on lot 0";

    selector().GoToIndex(-1, false);
    EXPECT_FALSE(build.IsReady()) << "nothing to build at the time machine";
}

TEST_F(AutoplayWorldTest, TheFirstFreeKindSkipsEveryKindAlreadyBuilt) {
    start();
    ownLots(3);
    EXPECT_EQ(BuildFirstFreeFactory::FirstFreeKind(), 0);
    // Kind 1 goes on lot 0 on purpose, to show that the search goes by kinds and not by lots: kind
    // 0 is still the lowest one free.
    lot(0).SetFactory(1);
    EXPECT_EQ(BuildFirstFreeFactory::FirstFreeKind(), 0);
    lot(1).SetFactory(0);
    EXPECT_EQ(BuildFirstFreeFactory::FirstFreeKind(), 2);
    lot(2).SetFactory(2);
    // With all three kinds standing there is none left to offer, which is told by -1.
    EXPECT_EQ(BuildFirstFreeFactory::FirstFreeKind(), -1);
}

TEST_F(AutoplayWorldTest, GoesToTheNextLotOnceTheFactoryIsCompleteAndTheNextLotBought) {
    start();
    GoToNextLot next;
    EXPECT_FALSE(next.IsReady()) << "no factory";
    lot(0).SetFactory(0);
    setFloors(0, 9);
    ownLots(2);
    EXPECT_FALSE(next.IsReady()) << "one floor to go";
    setFloors(0, 10);
    // The count goes back to 1 while the floors are complete, so that the missing lot is the only
    // thing that can hold the action back.
    ownLots(1);
    EXPECT_FALSE(next.IsReady()) << "lot 1 not bought";
    ownLots(2);
    ASSERT_TRUE(next.IsReady());
    next.Apply();
    EXPECT_EQ(selector().currentLotIndex, 1);
    EXPECT_FALSE(next.IsReady()) << "lot 1 is empty";
}

TEST_F(AutoplayWorldTest, FactoryGatesFollowWhatTheFactoryShows) {
    start();
    FactoryFloorPurchasable purchasable;
    purchasable.factory = current();
    FactoryPermitNeeded permit;
    permit.factory = current();
    EXPECT_FALSE(purchasable.IsReady()) << "no factory built on lot 0";
    EXPECT_FALSE(permit.IsReady());

    lot(0).SetFactory(0);
    Factory& f = factory(0);
    struct Case {
        int floors;
        int permits;
        bool waiting;
        bool canBuyFloor;
        bool needsPermit;
    };
    // A permit is due every five floors. With 3 floors and no permit the next floor can be bought;
    // at 5 floors the permit is asked for instead; while it is being waited for neither is
    // offered; once it has come, floors up to 10 are open. At 10 floors both stay closed, whatever
    // the number of permits.
    const Case cases[] = {
        {1, 0, false, true, false},   {3, 0, false, true, false}, {5, 0, false, false, true},
        {5, 1, true, false, false},   {5, 1, false, true, false}, {9, 1, false, true, false},
        {10, 1, false, false, false},  // complete: no permit asked
        {10, 2, false, false, false},
    };
    for (const Case& c : cases) {
        f.floorCountStat->SetLevel(c.floors);
        f.zoningLevelsRequested->SetValue(c.permits);
        // Rows without a wait write zeros, which ends the wait left over from the row before.
        f.zoningWaiting->SetValue(c.waiting ? 1 : 0, c.waiting ? 60 : 0, true);
        EXPECT_EQ(purchasable.IsReady(), c.canBuyFloor)
            << c.floors << " floors, " << c.permits << " permits, waiting " << c.waiting;
        EXPECT_EQ(permit.IsReady(), c.needsPermit)
            << c.floors << " floors, " << c.permits << " permits, waiting " << c.waiting;
    }
}

TEST_F(AutoplayWorldTest, ABuildingWaitClosesBothGates) {
    start();
    ownLots(2);
    lot(0).SetFactory(0);
    selector().GoToIndex(1, false);
    lot(1).SetFactory(1);
    FactoryFloorPurchasable purchasable;
    purchasable.factory = current();
    EXPECT_TRUE(factoryWaiting(factory(1))) << "a lot after the first waits for its building";
    EXPECT_FALSE(purchasable.IsReady());
    // The wait lasts 60 x 0.5 = 30 s, so 31 s leave one second to spare.
    run(31);
    EXPECT_TRUE(purchasable.IsReady()) << "the wait (60 s x 0.5) is over";
}

TEST_F(AutoplayWorldTest, FloorAtReachesEveryFloorOfTheFactory) {
    start();
    FactoryFloorAt floorAt;
    floorAt.factory = current();
    floorAt.index = 0;
    EXPECT_EQ(floorAt.Value(), nullptr) << "no factory yet";
    lot(0).SetFactory(0);
    setFloors(0, 3);
    for (int i = 0; i < 3; ++i) {
        floorAt.index = i;
        EXPECT_EQ(floorAt.Value(), factory(0).GetFloor(i));
        EXPECT_NE(floorAt.Value(), nullptr);
    }
    // Three floors have the indices 0 to 2, so 3 is the first one outside, and it gives null.
    floorAt.index = 3;
    EXPECT_EQ(floorAt.Value(), nullptr) << "past the last floor";
}

TEST_F(AutoplayWorldTest, AnActionIntervalIsReadyAgainOnceItsTimeHasPassed) {
    start();
    ActionInterval interval;
    interval.seconds = std::make_shared<AbsoluteValue>(3);
    EXPECT_TRUE(interval.IsReady()) << "ready at first";
    interval.Apply();
    EXPECT_FALSE(interval.IsReady());
    // The two runs stop at 2.9 s and 3.1 s, on either side of the 3 s interval and far enough from
    // it that the length of a frame does not matter.
    run(2.9);
    EXPECT_FALSE(interval.IsReady());
    run(0.2);
    EXPECT_TRUE(interval.IsReady());
}

TEST_F(AutoplayWorldTest, WithWorkersToBuyTheFloorActionsTapBuyAndGateUpgrades) {
    // Set before start, so that the preference is in place when the world is built.
    eng::prefs().setInt(keys::kAbNewFeatures2, 1);
    start();
    lot(0).SetFactory(0);
    Floor& floor = *factory(0).GetFloor(0);
    ASSERT_FALSE(floor.hasWorker) << "a new factory's first floor comes without its worker";
    // The tap, the purchase and the condition share this one accessor and so speak of the same
    // floor.
    auto floor0 = std::make_shared<FactoryFloorAt>();
    floor0->factory = current();
    FloorTapPress tap;
    tap.floor = floor0;
    FloorBuyWorker buy;
    buy.floor = floor0;
    FloorHasWorker works;
    works.floor = floor0;

    EXPECT_FALSE(works.IsReady());
    EXPECT_FALSE(buy.IsUsed());
    // The next lot costs 25 here, which makes the worker 37.5; the 100 money given below leave
    // 62.5 after hiring.
    EXPECT_DOUBLE_EQ(buy.Price(), 1.5 * 25) << "floor 0's worker: 1.5 x the next lot";
    EXPECT_FALSE(buy.IsReady()) << "no money yet";
    ASSERT_TRUE(tap.IsReady());
    tap.Apply();
    EXPECT_FALSE(tap.IsReady()) << "the press cools down";
    run(0.6);
    EXPECT_TRUE(tap.IsReady());

    money().Increment(100, true);
    ASSERT_TRUE(buy.IsReady());
    buy.Apply();
    EXPECT_TRUE(floor.hasWorker);
    EXPECT_DOUBLE_EQ(money().value(), 100 - 37.5);
    EXPECT_TRUE(buy.IsUsed());
    EXPECT_FALSE(buy.IsReady());
    EXPECT_FALSE(tap.IsReady()) << "a floor with its worker makes products by itself";
    EXPECT_TRUE(works.IsReady());
}

TEST_F(AutoplayWorldTest, OutsideTheNewFeaturesEveryFloorWorks) {
    start();
    lot(0).SetFactory(0);
    auto floor0 = std::make_shared<FactoryFloorAt>();
    floor0->factory = current();
    FloorTapPress tap;
    tap.floor = floor0;
    FloorBuyWorker buy;
    buy.floor = floor0;
    FloorHasWorker works;
    works.floor = floor0;
    // Far more money than a worker costs, so that a refusal to buy cannot come from the price.
    money().Increment(1e6, true);
    EXPECT_TRUE(works.IsReady());
    EXPECT_TRUE(buy.IsUsed());
    EXPECT_FALSE(buy.IsReady());
    EXPECT_FALSE(tap.IsReady());
    // Moving the shared accessor moves all three helpers. The factory has no floor 5, and a
    // missing floor counts as one that does not work.
    floor0->index = 5;
    EXPECT_FALSE(works.IsReady()) << "no such floor";
}

TEST_F(AutoplayWorldTest, TheNextAgeIsOfferedUntilTheLastAgeAndNotDuringAnAgeChange) {
    start();
    NextAgeAvailable next;
    NoAgeChange quiet;
    EXPECT_TRUE(next.IsReady()) << "age 0 of two";
    EXPECT_TRUE(quiet.IsReady());
    AgeTransition::PlayNextAge();
    EXPECT_FALSE(next.IsReady()) << "an age change is under way";
    EXPECT_FALSE(quiet.IsReady());
    run(5);
    // Makes sure that the change is over, so that the refusal below comes from the last age and
    // not from the transition.
    ASSERT_EQ(AgesManager::instance()->CurrentAgeNumber(), 1);
    EXPECT_FALSE(next.IsReady()) << "the last age";
    EXPECT_TRUE(quiet.IsReady());
}

TEST_F(AutoplayWorldTest, GoToLotMovesTheCameraAndAtLotTellsWhereItIs) {
    start();
    GoToLot toMachine;
    toMachine.index = -1;
    AtLot atMachine;
    atMachine.index = -1;
    // The lots are numbered 0 to 2, and -1 is the time machine, so 3 is the first place that does
    // not exist.
    GoToLot beyond;
    beyond.index = 3;
    EXPECT_FALSE(atMachine.IsReady());
    EXPECT_FALSE(beyond.IsReady()) << "three lots only";
    ASSERT_TRUE(toMachine.IsReady());
    toMachine.Apply();
    EXPECT_EQ(selector().currentLotIndex, -1);
    EXPECT_TRUE(atMachine.IsReady());
    EXPECT_FALSE(toMachine.IsReady()) << "already there";
}
