/*
 * Checks the accessors, small value objects that look up a number, a name or an object in the
 * running world, against the factories, floors, lots and ages they read. The helpers below wrap a
 * Factory or Floor in a self accessor and plug it into the accessor under test; the lot and age
 * accessors get no such wrapper and find the world on their own. Expected numbers come from the
 * fixture's world, where floor k of lot n has overall index 10n + k, is worth 10 to that power per
 * level and runs at speed 2.
 */
#include "WorldFixture.h"

#include "progression/AgeAccessors.h"
#include "values/Adapters.h"
#include "values/IncrementalStat.h"
#include "values/IncrementalStatEmbedded.h"
#include "values/SettableValue.h"
#include "values/TemporaryValue.h"
#include "world/Factory.h"
#include "world/FactoryAccessors.h"
#include "world/FactoryIncrementalStat.h"
#include "world/Floor.h"
#include "world/FloorAccessors.h"
#include "world/Lot.h"
#include "world/LotAccessors.h"
#include "world/LotSelector.h"
#include "world/LotsContainer.h"
#include "world/SelfAccessors.h"
#include "world/WorldAccessors.h"

using namespace smokestack;
using world_testing::WorldTest;

namespace {

std::shared_ptr<FactorySelf> self(Factory& f) {
    return std::make_shared<FactorySelf>(&f);
}
std::shared_ptr<FloorSelf> self(Floor& f) {
    return std::make_shared<FloorSelf>(&f);
}

// Makes an A that reads from f and returns it by value, so A needs a default constructor and a
// `factory` field that accepts a shared FactorySelf. Keep f alive for as long as the accessor is
// read.
template <class A>
A factoryAccessor(Factory& f) {
    A a;
    a.factory = self(f);
    return a;
}

template <class A>
A floorAccessor(Floor& f) {
    A a;
    a.floor = self(f);
    return a;
}

}  // namespace

TEST_F(WorldTest, FactoryAccessorsReadTheirFactory) {
    start();
    ownLots(3);
    lot(0).SetFactory(0);
    lot(2).SetFactory(2);
    Factory& f = factory(2);
    // Lot 2 has a building wait and no floors until it ends. Cutting the wait to 0.01 s and
    // running 0.1 s yields the first floor, so setFloors starts from a finished building.
    f.zoningWaiting->setDuration(0.01);
    run(0.1);
    setFloors(2, 2);

    // Lot 2 starts at overall index 20, so its two level 1 floors earn 2 x 10^20 and 2 x 10^21 a
    // second.
    EXPECT_DOUBLE_EQ(factoryAccessor<FactoryEarnings>(f).Value(), 2e20 + 2e21);
    EXPECT_DOUBLE_EQ(f.CalculateValue(), (2e20 + 2e21) * 100 + 1000);
    // FactoryValue is the capped sale price, not CalculateValue: the second floor cost 100, far
    // below 100 s of earnings.
    EXPECT_DOUBLE_EQ(factoryAccessor<FactoryValue>(f).Value(), 100) << "what the sale pays";
    EXPECT_DOUBLE_EQ(factoryAccessor<FactoryFloorCountValue>(f).Value(), 2);
    EXPECT_DOUBLE_EQ(factoryAccessor<FactoryLotIndex>(f).Value(), 2);
    EXPECT_DOUBLE_EQ(factoryAccessor<FactoryOverallLotIndex>(f).Value(), 2);
    EXPECT_DOUBLE_EQ(factoryAccessor<FactoryFloorOffset>(f).Value(), 20);
    EXPECT_DOUBLE_EQ(factoryAccessor<FactoryStorageCollectRate>(f).Value(), 40);
    // Pointers are compared here because these accessors must hand out the factory's own objects,
    // not others that happen to hold equal numbers.
    EXPECT_EQ(factoryAccessor<FactoryStorageSettableValue>(f).Value(), f.storageValue.get());
    EXPECT_EQ(factoryAccessor<FactoryZoningWaiting>(f).Value(), f.zoningWaiting.get());
    EXPECT_EQ(factoryAccessor<FactoryZoningStat>(f).Value(), f.zoningUnlockStat.get());
    EXPECT_EQ(factoryAccessor<FactoryCostsMultiplier>(f).Value(), f.costsMultiplier.get());
    EXPECT_EQ(factoryAccessor<FactoryLastUnlockedFloor>(f).Value(), f.GetFloor(1));
    FactoryName name;
    name.factoryData = self(f);
    EXPECT_EQ(name.Value(), "Kiln");
    FactoryIncrementalStatFactory statFactory;
    statFactory.stat = f.storageCollectStat;
    EXPECT_EQ(statFactory.Value(), &f);

    // A factory accessor that yields nothing falls back to the factory field.
    FactoryFloorCount count;
    count.factory = self(f);
    count.factoryAccessor = std::make_shared<FactorySelf>();
    EXPECT_EQ(count.Value(), f.floorCountStat.get());
    // When both fields yield a factory, factoryAccessor wins: `factory` still points to lot 2, yet
    // lot 0's stat comes back.
    count.factoryAccessor = self(factory(0));
    EXPECT_EQ(count.Value(), factory(0).floorCountStat.get());

    // Handlers on the earnings hear every later floor upgrade of that factory.
    auto earnings = factoryAccessor<FactoryEarnings>(f);
    int heard = 0;
    earnings.OnValueChanged().add([&] { ++heard; });
    floor(2, 1).floorStat->SetLevel(2);
    EXPECT_EQ(heard, 1);
    floor(0, 0).floorStat->SetLevel(2);
    EXPECT_EQ(heard, 1) << "another factory's floor";
    // Only a lower bound is checked, so one more floor may raise the event more than once.
    setFloors(2, 3);
    EXPECT_GE(heard, 2);
}

TEST_F(WorldTest, FloorAccessorsReadTheirFloor) {
    Floor& f = secondFloorOfLotOne();
    f.floorStat->SetLevel(12);
    EXPECT_EQ(floorAccessor<FloorStat>(f).Value(), f.floorStat.get());
    EXPECT_DOUBLE_EQ(floorAccessor<FloorLevel>(f).Value(), 12);
    EXPECT_DOUBLE_EQ(floorAccessor<FloorCurrentSpeed>(f).Value(), 2);
    EXPECT_DOUBLE_EQ(floorAccessor<FloorIndex>(f).Value(), 1);
    EXPECT_DOUBLE_EQ(floorAccessor<FloorOverallIndex>(f).Value(), 11);
    EXPECT_DOUBLE_EQ(floorAccessor<FloorOverallGrindRate>(f).Value(), 11);
    // Level 12 x 10^11 (lot 1, floor 1) x speed 2.
    EXPECT_DOUBLE_EQ(floorAccessor<FloorEarningsValue>(f).Value(), 12 * 1e11 * 2);
    EXPECT_EQ(floorAccessor<FloorFactory>(f).Value(), &factory(1));
    EXPECT_EQ(floorAccessor<FloorProduct>(f).Value()->name, "Nut");
    // 3 x (1 + 1) x 10^13: the exponent is the floor's one-based overall number, 12, plus one.
    EXPECT_DOUBLE_EQ(floorAccessor<FloorWorkerPrice>(f).Value(), 6e13);
    ProductName productName;
    productName.product = std::make_shared<FloorProduct>(floorAccessor<FloorProduct>(f));
    EXPECT_EQ(productName.Value(), "Nut");
}

// The worker's animation takes the speed the press ran at: a change shows from the next frame.
TEST_F(WorldTest, ThePressSpeedIsTheOneTheFloorLastRanAt) {
    Floor& f = secondFloorOfLotOne();
    // Assigning `speed` raises no event, so nothing tells the floor about a change; it has to pick
    // the value up while its frames run.
    struct Speed : NoEventValue {
        double speed = 2;
        double Value() const override { return speed; }
    };
    auto speed = std::make_shared<Speed>();
    f.currentSpeed = speed;
    run(0.1);
    EXPECT_DOUBLE_EQ(floorAccessor<FloorPressSpeed>(f).Value(), 2);
    speed->speed = 3;
    // FloorCurrentSpeed evaluates the source on the spot, while FloorPressSpeed keeps the 2 of the
    // last frame until another frame runs.
    EXPECT_DOUBLE_EQ(floorAccessor<FloorCurrentSpeed>(f).Value(), 3);
    EXPECT_DOUBLE_EQ(floorAccessor<FloorPressSpeed>(f).Value(), 2);
    run(1.0 / 60);
    EXPECT_DOUBLE_EQ(floorAccessor<FloorPressSpeed>(f).Value(), 3);
}

TEST_F(WorldTest, LotAndWorldAccessorsSumOverTheLots) {
    start();
    ownLots(3);
    lot(0).SetFactory(0);
    lot(2).SetFactory(1);
    factory(2).zoningWaiting->setDuration(0.01);
    run(0.1);
    setFloors(0, 3);
    setFloors(2, 1);

    EXPECT_EQ(LotsCount().Value(), lots().lotsCountStat.get());
    LotFloorCount lotFloors;
    lotFloors.lotIndex = 1;
    EXPECT_DOUBLE_EQ(lotFloors.Value(), 0) << "no factory on lot 1";
    lotFloors.lotIndex = 0;
    EXPECT_DOUBLE_EQ(lotFloors.Value(), 3);
    // The largest count on a single lot (3 on lot 0, 1 on lot 2), not the sum of 4.
    EXPECT_DOUBLE_EQ(MaxFloorCount().Value(), 3);

    factory(0).storageValue->SetValue(7);
    factory(1).storageValue->SetValue(1000);
    factory(2).storageValue->SetValue(5);
    // 7 + 5: the 1000 put into lot 1's storage is left out because nothing is built there.
    EXPECT_DOUBLE_EQ(TotalStorageValue().Value(), 12);

    const double lot0 = 2 + 20 + 200, lot2 = 2e20;
    EXPECT_DOUBLE_EQ(GlobalEarningsCalculatedValue().Value(), lot0 + lot2);
    factory(0).storageFilling->setDuration(0.01);
    run(0.1);
    EXPECT_DOUBLE_EQ(GlobalEarningsCalculatedValue().Value(), lot2) << "a full storage counts 0";
    EXPECT_DOUBLE_EQ(GlobalEarningsCalculatedValue(true).Value(), lot0 + lot2);

    // The current factory is the lot's factory object, built or not; the selector's is only a
    // built one.
    selector().GoToIndex(1, false);
    EXPECT_EQ(CurrentFactory().Value(), &factory(1));
    EXPECT_EQ(selector().CurrentFactory(), nullptr);
    // Index -1 selects no lot, so there is no factory object to return either.
    selector().GoToIndex(-1, false);
    EXPECT_EQ(CurrentFactory().Value(), nullptr);

    GrindRateForOverallFloorIndex grind;
    grind.overallFloorIndex = std::make_shared<AbsoluteValue>(17);
    EXPECT_DOUBLE_EQ(grind.Value(), 17);
}

TEST_F(WorldTest, AgeAccessorsReadTheAgesAndTheCatalogue) {
    start();
    CurrentAgeTokens tokens;
    int heard = 0;
    // Subscribed before anything is built, so `heard` counts the token that the tenth floor
    // brings.
    tokens.OnValueChanged().add([&] { ++heard; });
    EXPECT_DOUBLE_EQ(CurrentAge().Value(), 0);
    EXPECT_DOUBLE_EQ(CurrentAgeFactoriesCount().Value(), 3);
    EXPECT_DOUBLE_EQ(PastAgesFactoriesCount().Value(), 0);
    lot(0).SetFactory(0);
    setFloors(0, 10);
    EXPECT_DOUBLE_EQ(tokens.Value(), 1);
    EXPECT_EQ(heard, 1);
    AgeName name;
    name.ageIndex = std::make_shared<AbsoluteValue>(0);
    EXPECT_EQ(name.Value(), "Steam");
    // An age index beyond the list gives an empty name instead of a failure.
    name.ageIndex = std::make_shared<AbsoluteValue>(4);
    EXPECT_EQ(name.Value(), "");
}
