/*
 * Follows a factory through its life: building, adding floors, permits and waits, completion,
 * sale, reload and time spent offline. Placing a factory on a lot starts it; lot 0 gets its first
 * floor at once, later lots after a building wait. From then on the floor count stat drives the
 * floors, and the zoning stat and timer decide which buttons show. Earnings feed the storage and
 * the sale value, and they stop once the storage timer has run from 1 (empty) down to 0 (full).
 * Tests therefore set a timer to 0.01 s and run 0.1 s to reach the end of a wait or a full
 * storage.
 */
#include "WorldFixture.h"

#include "core/IdleManager.h"
#include "economy/Consumable.h"
#include "engine/PrefsStore.h"
#include "values/Adapters.h"
#include "values/IncrementalStat.h"
#include "values/IncrementalStatEmbedded.h"
#include "values/SettableValue.h"
#include "values/TemporaryValue.h"
#include "values/Variable.h"
#include "world/Factory.h"
#include "world/FactoryData.h"
#include "world/FactoryIncrementalStat.h"
#include "world/Floor.h"
#include "world/Lot.h"
#include "world/LotsContainer.h"
#include "world/SelfAccessors.h"
#include "world/StorageEffects.h"

using namespace smokestack;
using world_testing::WorldTest;

namespace {

// An unset reference counts as hidden, so a scene part that a factory lacks can be asked about as
// well.
bool visible(const eng::Ref<eng::GameObject>& o) {
    return o && o->activeSelf();
}

float localY(const eng::Ref<eng::GameObject>& o) {
    return o->transform().localPosition().y;
}

std::shared_ptr<FactorySelf> self(Factory& f) {
    return std::make_shared<FactorySelf>(&f);
}

}  // namespace

TEST_F(WorldTest, LotZeroBuildsAtOnceWithItsPerLotCopies) {
    start();
    lot(0).SetFactory(0);
    Factory& f = factory(0);
    EXPECT_TRUE(f.gameObject().activeSelf());
    EXPECT_TRUE(visible(lot(0).sellBtn));
    EXPECT_FALSE(visible(lot(0).buildBtn));
    ASSERT_EQ(f.floors.size(), 1u);
    EXPECT_EQ(f.zoningUnlockStat->Level(), 0) << "no building wait on lot 0";
    EXPECT_DOUBLE_EQ(f.zoningWaiting->Value(), 0);
    // One floor is below the first permit limit of five, so the button for a new floor shows and
    // the zoning panel does not.
    EXPECT_TRUE(visible(f.newFloorBtnGO));
    EXPECT_FALSE(visible(f.zoningLimitGO));
    EXPECT_TRUE(visible(f.storageContainer));
    // 1 means that the whole filling time, 1800 s, is still ahead.
    EXPECT_DOUBLE_EQ(f.storageFilling->Value(), 1);
    EXPECT_DOUBLE_EQ(f.storageFilling->duration(), 1800);
    EXPECT_FLOAT_EQ(localY(f.topFloorContainer), 1 * Factory::FLOOR_HEIGHT + 2.6f);
    EXPECT_FLOAT_EQ(localY(f.ceilingContainer), f.TotalHeight());
    EXPECT_EQ(f.factoryData->name, "Mill");
    EXPECT_EQ(f.factoryData->factory.get(), &f);

    // Copies, not the shared assets: each lot keeps its own numbers.
    EXPECT_NE(f.floorCountStat, content->get<FactoryIncrementalStat>("FloorCount"));
    EXPECT_EQ(f.floorCountStat->preferencesKey, "FloorCount_0");
    EXPECT_EQ(f.storageCollectStat->factory.get(), &f);
    EXPECT_EQ(f.floorCountStat->factory.get(), &f);
    // Because this stat is not copied, a permit or building wait on one lot raises the zoning
    // level, and with it the price and wait, for the others too.
    EXPECT_EQ(f.zoningUnlockStat, content->get<IncrementalStat>("ZoningStat")) << "shared";
    EXPECT_EQ(eng::prefs().getInt("LotFactoryIndex_0", -1), 0);
}

TEST_F(WorldTest, LaterLotsWaitForTheBuildingThenMakeTheirFirstFloor) {
    start();
    ownLots(2);
    lot(1).SetFactory(1);
    Factory& f = factory(1);
    EXPECT_TRUE(f.floors.empty());
    EXPECT_FALSE(visible(f.storageContainer));
    EXPECT_TRUE(visible(f.zoningLimitGO));
    EXPECT_TRUE(visible(f.zoningWaitingGO));
    EXPECT_FALSE(visible(f.zoningLockedGO));
    EXPECT_FALSE(visible(f.newFloorBtnGO));
    // With no floor to stand on, the top part is parked far below the scene.
    EXPECT_FLOAT_EQ(localY(f.topFloorContainer), -100);
    EXPECT_FLOAT_EQ(localY(f.ceilingContainer), 1);
    // The wait formula is 60 x (level + 1); a new building takes half of it, a permit the full
    // time.
    EXPECT_DOUBLE_EQ(f.zoningWaiting->duration(), 30) << "60 s at zoning level 0, times 0.5";
    // The building wait uses up a zoning level, so the next wait is longer. Its own length was
    // still computed from level 0.
    EXPECT_EQ(f.zoningUnlockStat->Level(), 1);

    // Stops half a second short of the 30 s, then crosses the end.
    run(29.5);
    EXPECT_TRUE(f.floors.empty());
    run(1);
    ASSERT_EQ(f.floors.size(), 1u);
    EXPECT_TRUE(visible(f.newFloorBtnGO));
    EXPECT_FALSE(visible(f.zoningLimitGO));
    EXPECT_TRUE(visible(f.storageContainer));
}

TEST_F(WorldTest, EveryFifthFloorNeedsAPermitAndAWait) {
    start();
    lot(0).SetFactory(0);
    Factory& f = factory(0);
    // Raised from 10 so that the tenth floor is not the last one, which would need no permit.
    f.floorCountStat->maxLevel = std::make_shared<AbsoluteValue>(15);
    setFloors(0, 4);
    EXPECT_TRUE(visible(f.newFloorBtnGO));
    setFloors(0, 5);
    EXPECT_EQ(f.floors.size(), 5u);
    EXPECT_FALSE(visible(f.newFloorBtnGO));
    EXPECT_TRUE(visible(f.zoningLimitGO));
    EXPECT_TRUE(visible(f.zoningLockedGO));
    EXPECT_FALSE(visible(f.zoningWaitingGO));

    // The same effect object is applied twice below; it reads price and wait afresh from the
    // current zoning level.
    FactoryBuyZoning buy;
    buy.factory = self(f);
    money().setValue(999);
    EXPECT_FALSE(buy.IsReady());
    money().setValue(1500);
    ASSERT_TRUE(buy.IsReady());
    buy.Apply();
    // Price and wait of zoning level 0, then the level goes up.
    EXPECT_DOUBLE_EQ(money().value(), 500);
    EXPECT_DOUBLE_EQ(f.zoningWaiting->duration(), 60);
    EXPECT_EQ(f.zoningUnlockStat->Level(), 1);
    EXPECT_DOUBLE_EQ(f.zoningLevelsRequested->Value(), 1);
    EXPECT_TRUE(visible(f.zoningWaitingGO));
    EXPECT_FALSE(visible(f.zoningLockedGO));
    EXPECT_FALSE(visible(f.newFloorBtnGO));

    // Half a second short of the 60 s wait, the limit still holds.
    run(59.5);
    EXPECT_TRUE(visible(f.zoningWaitingGO));
    run(1);
    EXPECT_FALSE(visible(f.zoningLimitGO));
    EXPECT_TRUE(visible(f.newFloorBtnGO));

    setFloors(0, 10);
    EXPECT_TRUE(visible(f.zoningLockedGO)) << "a second permit at 10 floors";
    EXPECT_FALSE(visible(f.newFloorBtnGO));
    money().setValue(2000);
    ASSERT_TRUE(buy.IsReady());
    buy.Apply();
    // Level 1 costs 2000 and waits 60 x (1 + 1) = 120 s.
    EXPECT_DOUBLE_EQ(money().value(), 0);
    EXPECT_DOUBLE_EQ(f.zoningWaiting->duration(), 120);
}

TEST_F(WorldTest, TheLastFloorCompletesTheFactoryAndEarnsOneToken) {
    start();
    lot(0).SetFactory(0);
    Factory& f = factory(0);
    int feedbacks = 0;
    // The hook is shared by the whole program and captures locals by reference, so it is cleared
    // at the end of the test.
    WorldHooks::showFactoryCompleteFeedback = [&](Factory& done) {
        EXPECT_EQ(&done, &f);
        ++feedbacks;
    };
    auto tokens = content->get<SettableValue>("Tokens");
    // One floor short, to show that the token comes with the tenth floor and not gradually.
    setFloors(0, 9);
    EXPECT_DOUBLE_EQ(tokens->Value(), 0);
    setFloors(0, 10);
    EXPECT_TRUE(f.IsComplete());
    EXPECT_DOUBLE_EQ(tokens->Value(), 1);
    EXPECT_EQ(feedbacks, 1);
    EXPECT_FALSE(visible(f.zoningLimitGO)) << "no permit at the last floor";
    EXPECT_FALSE(visible(f.newFloorBtnGO));
    EXPECT_EQ(f.factoryData->maxFloorCount(), 10);
    WorldHooks::showFactoryCompleteFeedback = nullptr;
}

TEST_F(WorldTest, EarningsAndSaleValueFollowTheFloorsAndTheStorage) {
    start();
    lot(0).SetFactory(0);
    Factory& f = factory(0);
    setFloors(0, 3);
    // Floor k is worth 10^k (its overall index) at 2 per second.
    EXPECT_DOUBLE_EQ(f.CalculateEarnings(false, false), 2 + 20 + 200);
    // 100 s of earnings plus a base of 1000.
    EXPECT_DOUBLE_EQ(f.CalculateValue(), 222 * 100 + 1000);
    floor(0, 1).floorStat->SetLevel(3);
    // Only the upgraded floor changes: level 3 x 10 x 2 = 60.
    EXPECT_DOUBLE_EQ(f.CalculateEarnings(false, false), 2 + 60 + 200);

    f.storageFilling->setDuration(0.01);
    run(0.1);
    ASSERT_DOUBLE_EQ(f.storageFilling->Value(), 0) << "full";
    EXPECT_DOUBLE_EQ(f.CalculateEarnings(false, false), 0);
    // The first argument makes the factory count its earnings even though the storage is full.
    EXPECT_DOUBLE_EQ(f.CalculateEarnings(true, false), 262);
    // A full storage earns nothing, so just the base is left.
    EXPECT_DOUBLE_EQ(f.CalculateValue(), 1000);
}

TEST_F(WorldTest, SellingCreditsTheValueAndRebuildingStartsAfresh) {
    start();
    lot(0).SetFactory(0);
    setFloors(0, 2);
    floor(0, 1).floorStat->SetLevel(5);
    factory(0).AssignCEO("Rex");
    int sold = 0;
    // The event belongs to the Lot type rather than to one lot, so the handler is removed before
    // `sold` goes out of scope.
    auto id = Lot::OnFactorySold.add([&] { ++sold; });
    ASSERT_DOUBLE_EQ(factory(0).CalculateValue(), (2 + 100) * 100 + 1000);
    // Read before the sale, which clears the floors the price is worked out from. The cap applies:
    // 11200 by earnings, but the second floor cost 100.
    const double value = factory(0).SaleValue();
    ASSERT_DOUBLE_EQ(value, 100) << "no more than the second floor cost";

    lot(0).SellFactory();
    Lot::OnFactorySold.remove(id);
    EXPECT_EQ(sold, 1);
    EXPECT_DOUBLE_EQ(money().value(), value);
    EXPECT_DOUBLE_EQ(money().displayValue(), value) << "shown at once";
    EXPECT_FALSE(factory(0).gameObject().activeSelf());
    EXPECT_TRUE(visible(lot(0).buildBtn));
    // The sale deletes the saved levels. If they stayed, the next factory on this lot would come
    // up with the old floors.
    EXPECT_FALSE(eng::prefs().hasKey("FloorCount_0_Level"));
    EXPECT_FALSE(eng::prefs().hasKey("FloorStat_Lot0_Floor1_Level"));

    // A different kind goes onto the same lot, so one floor at level 1 shows that nothing was
    // carried over from the old factory.
    lot(0).SetFactory(2);
    EXPECT_EQ(factory(0).factoryData->name, "Kiln");
    ASSERT_EQ(factory(0).floors.size(), 1u);
    EXPECT_EQ(floor(0, 0).floorStat->Level(), 1);
    EXPECT_EQ(factory(0).currentCEOId(), "Rex") << "the manager slot stays with the lot";
}

TEST_F(WorldTest, SellingAFullFactoryCreditsExactlyTheBase) {
    start();
    lot(0).SetFactory(0);
    setFloors(0, 6);  // floors bought for 100 + 200 + 300 + 400 + 500
    // With the storage full the earnings part is 0 and the value is 1000. The floors cost 1500, so
    // this time the value, not the cap, sets the price.
    factory(0).storageFilling->setDuration(0.01);
    run(0.1);
    lot(0).SellFactory();
    EXPECT_DOUBLE_EQ(money().value(), 1000);
}

// A sale pays the value but never more than the floors bought above the first cost at today's
// prices (here 100 x level): a factory built for nothing sells for nothing.
TEST_F(WorldTest, ASaleNeverPaysMoreThanTheFloorsCost) {
    start();
    ownLots(2);
    struct Case {
        int floors;
        double value;  // 100 s of earnings (floor k: 2 x 10^k a second) + 1000
        double price;  // the floors bought
    };
    // The first floor is free and a purchase at level n costs 100 x n, so 3 floors cost 100 + 200
    // and 10 floors cost 100 x 45 = 4500. In these rows the price is the lower figure and decides
    // the sale.
    const Case cases[] = {
        {1, 1200, 0},
        {2, 3200, 100},
        {3, 23200, 300},
        {10, 222222222200 + 1000, 4500},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.floors);
        // Each row builds on the lot that the previous row sold, so the numbers hold only if a
        // sale leaves no floors behind.
        lot(0).SetFactory(0);
        setFloors(0, c.floors);
        Factory& f = factory(0);
        EXPECT_DOUBLE_EQ(f.CalculateValue(), c.value);
        EXPECT_DOUBLE_EQ(f.FloorsPrice(), c.price);
        EXPECT_DOUBLE_EQ(f.SaleValue(), std::min(c.value, c.price));
        const double before = money().value();
        lot(0).SellFactory();
        EXPECT_DOUBLE_EQ(money().value() - before, std::min(c.value, c.price));
    }
    // Build and sell again and again on a free lot: nothing.
    money().setValue(0);
    for (int i = 0; i < 2; ++i) {
        lot(1).SetFactory(1);
        // One second is well short of the building wait, so the lot is sold before it has any
        // floor.
        run(1);
        lot(1).SellFactory();
    }
    EXPECT_DOUBLE_EQ(money().value(), 0);
}

TEST_F(WorldTest, PerLotAndPerFloorKeysKeepEachLotsNumbersAcrossALoad) {
    start();
    ownLots(3);
    lot(0).SetFactory(0);
    lot(2).SetFactory(2);
    Factory& f = factory(2);
    f.zoningWaiting->setDuration(0.01);
    run(0.1);
    setFloors(2, 4);
    floor(2, 3).floorStat->SetLevel(7);
    f.storageValue->SetValue(55);
    // Read straight from the store: setting a level is enough to save it, with no separate save
    // call.
    EXPECT_EQ(eng::prefs().getInt("FloorCount_2_Level", 0), 4);
    EXPECT_EQ(eng::prefs().getInt("FloorStat_Lot2_Floor3_Level", 0), 7);
    EXPECT_TRUE(eng::prefs().hasKey("StorageValue_2_Value"));
    EXPECT_TRUE(eng::prefs().hasKey("StorageFilling_2_TemporaryValueDuration"));
    EXPECT_EQ(factory(0).floorCount(), 1) << "lot 0 keeps its own count";

    // The floor formulas read their own floor (its overall index: lot offset 20 + 3) and their
    // own factory's prices multiplier.
    EXPECT_DOUBLE_EQ(floor(2, 3).floorStat->Value(), 7 * 1e23);
    // The multiplier is filed under a name and scales the factory's floor values at once: 7 x
    // 10^23 becomes 3 times that.
    f.pricesMultiplier->SetMultiplier("test", 3);
    EXPECT_DOUBLE_EQ(floor(2, 3).floorStat->Value(), 3 * 7 * 1e23);
    EXPECT_DOUBLE_EQ(floor(0, 0).floorStat->Value(), 1) << "lot 0's multiplier is its own";

    // The checks below fetch factory(2) again instead of using `f`, which belongs to the run
    // before.
    start();  // the game starts again from the store
    ASSERT_EQ(factory(2).floors.size(), 4u);
    EXPECT_EQ(floor(2, 3).floorStat->Level(), 7);
    EXPECT_DOUBLE_EQ(factory(2).storageValue->Value(), 55);
    // The multiplier of 3 was saved with the factory and still applies after the restart.
    EXPECT_DOUBLE_EQ(floor(2, 3).floorStat->Value(), 3 * 7 * 1e23);
    EXPECT_EQ(factory(0).floors.size(), 1u);
}

TEST_F(WorldTest, WorkerPricesFollowTheFloorNumberAndTheNextLot) {
    start();
    ownLots(2);
    lot(0).SetFactory(0);
    setFloors(0, 3);
    // Floor 0: 1.5 x the next lot's price (lot level 2: 25e10).
    EXPECT_DOUBLE_EQ(floor(0, 0).WorkerPrice(), 1.5 * 25e10);
    // Going back to one owned lot lowers the next lot's price to 25. Floor 0 follows, so its
    // worker price is worked out on demand.
    ownLots(1);
    EXPECT_DOUBLE_EQ(floor(0, 0).WorkerPrice(), 1.5 * 25);
    // Floor k: 3 (k + 1) 10^(INDEX + 1), INDEX = 1 + 10 lot + k; fixed when made.
    EXPECT_EQ(floor(0, 1).INDEX, 2);
    // 3 x 2 x 10^3; the floor above it gives 3 x 3 x 10^4.
    EXPECT_DOUBLE_EQ(floor(0, 1).WorkerPrice(), 6000);
    EXPECT_DOUBLE_EQ(floor(0, 2).WorkerPrice(), 90000);
    ownLots(2);
    lot(1).SetFactory(1);
    factory(1).zoningWaiting->setDuration(0.01);
    run(0.1);
    setFloors(1, 2);
    EXPECT_EQ(floor(1, 1).INDEX, 12);
    EXPECT_DOUBLE_EQ(floor(1, 1).WorkerPrice(), 6e13);
}

TEST_F(WorldTest, OfflineCatchUpFillsTheStorageWhileItFills) {
    start();
    lot(0).SetFactory(0);
    Factory& f = factory(0);  // earns 2 per second
    t.engine().simulatePause(100);
    // 100 s at 2 per second; without the conveyor the gains stay in the storage.
    EXPECT_DOUBLE_EQ(f.storageValue->Value(), 200);
    EXPECT_DOUBLE_EQ(f.storageFilling->duration(), 1800 - 25) << "a quarter of the time offline";

    // Tiny earnings still add a whole unit per step.
    f.storageValue->SetValue(0);
    // An absence is cut into 100 steps, here 1 s each. A step is worth 2 x 0.001 = 0.002, which is
    // raised to 1, so 100 steps add 100.
    idle->idleGainsMultiplier = std::make_shared<AbsoluteValue>(0.001);
    t.engine().simulatePause(100);
    EXPECT_DOUBLE_EQ(f.storageValue->Value(), 100);

    // A full storage gains nothing.
    idle->idleGainsMultiplier = nullptr;
    f.storageFilling->setDuration(0.01);
    run(0.1);
    const double before = f.storageValue->Value();
    t.engine().simulatePause(500);
    EXPECT_DOUBLE_EQ(f.storageValue->Value(), before);
    EXPECT_DOUBLE_EQ(money().value(), 0);
}

TEST_F(WorldTest, OfflineWithTheConveyorEarnsWhenFullAndTakesAtMostTheCollectorRate) {
    setAutoCollect(true);
    start();
    lot(0).SetFactory(0);
    Factory& f = factory(0);
    f.storageFilling->setDuration(0.01);
    run(0.1);
    ASSERT_DOUBLE_EQ(f.storageFilling->Value(), 0);
    // Empties the amount but not the timer, so the storage still counts as full and only the
    // conveyor lets the factory earn.
    f.storageValue->SetValue(0);
    const double moneyBefore = money().value();

    // 2 per second: the conveyor (40 per second) takes everything.
    t.engine().simulatePause(100);
    EXPECT_DOUBLE_EQ(f.storageValue->Value(), 0);
    EXPECT_DOUBLE_EQ(money().value() - moneyBefore, 200);

    // 60 per second: 40 of it goes to money each second, the rest stays in storage.
    floor(0, 0).floorStat->SetLevel(30);
    t.engine().simulatePause(100);
    EXPECT_DOUBLE_EQ(f.storageValue->Value(), 20 * 100);
    EXPECT_DOUBLE_EQ(money().value() - moneyBefore, 200 + 40 * 100);
    // The shown amount jumps to the real one after an absence instead of counting up to it.
    EXPECT_DOUBLE_EQ(money().displayValue(), money().value());
}

TEST_F(WorldTest, OfflineStepsAreCappedAndStopWhenTheStorageFills) {
    start();
    lot(0).SetFactory(0);
    Factory& f = factory(0);
    idle->idleGainsCap = std::make_shared<AbsoluteValue>(7200);
    // Chosen so that the first absence ends just before the storage is full: a quarter of 7200 s
    // is 1800, which leaves 100.
    f.storageFilling->setDuration(1900);
    t.engine().simulatePause(7 * 86400);
    // 100 steps of 72 s at 2 per second; the filling counts 18 s per step.
    EXPECT_DOUBLE_EQ(f.storageValue->Value(), 100 * 144);
    EXPECT_DOUBLE_EQ(f.storageFilling->duration(), 100);
    // The next absence fills the storage in its sixth step: five more steps of gains.
    t.engine().simulatePause(7 * 86400);
    EXPECT_DOUBLE_EQ(f.storageFilling->Value(), 0);
    // At 18 s a step, five steps use 90 of the 100 s left. The sixth reaches the end, adds nothing
    // and stops the loop.
    EXPECT_DOUBLE_EQ(f.storageValue->Value(), 105 * 144);
}

TEST_F(WorldTest, AFactoryMakesFurtherPerLotCopiesUnderASuffix) {
    start();
    ownLots(2);
    lot(1).SetFactory(1);
    Factory& f = factory(1);
    // The key is the asset's own key, then the suffix, then the lot index. The suffix keeps this
    // copy apart from the factory's own ZoningWaiting copy, which would otherwise share its save
    // entry.
    auto timer =
        f.InstantiateScriptableValue(content->get<TemporaryValue>("ZoningWaiting"), "_Timer", true);
    ASSERT_NE(timer, nullptr);
    EXPECT_NE(timer, content->get<TemporaryValue>("ZoningWaiting"));
    EXPECT_EQ(timer->preferencesKey, "ZoningWaiting_Timer_1");
    int heard = 0;
    f.OnValueChanged.add([&] { ++heard; });
    timer->SetValue(1, 5, true);
    // A change to the extra copy reaches listeners of the factory, once per change.
    EXPECT_EQ(heard, 1);
    EXPECT_TRUE(eng::prefs().hasKey("ZoningWaiting_Timer_1_TemporaryValueDuration"));
}
