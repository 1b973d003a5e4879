// The game's factory content: its economy at the start of the game and the rules each number
// must keep (prices by lot position, the lot gate, the press speed the earnings read).

#include <cmath>

#include "GameWorldFixture.h"
#include "economy/Consumable.h"
#include "effects/IEffect.h"
#include "values/IncrementalStat.h"
#include "values/IncrementalStatEmbedded.h"
#include "values/SettableValue.h"
#include "world/FactoriesManager.h"
#include "world/Factory.h"
#include "world/FactoryData.h"
#include "world/FactoryIncrementalStat.h"
#include "world/Floor.h"
#include "world/Lot.h"
#include "world/LotSelector.h"
#include "world/LotsContainer.h"
#include "world/WorkerSpeeder.h"
#include "world/look/LookBuild.h"

using namespace smokestack;

namespace world_look_testing {
namespace {

class WorldContentTest : public GameWorldTest {};

TEST_F(WorldContentTest, CatalogueHoldsTwoAgesOfFiveKindsOfTenProducts) {
    auto catalogue = content->get<FactoryCatalogue>("FactoryCatalogue");
    ASSERT_NE(catalogue, nullptr);
    ASSERT_EQ(catalogue->agesFactories.size(), 2u);
    for (const auto& age : catalogue->agesFactories) {
        ASSERT_EQ(age.size(), 5u);
        for (const auto& kind : age) {
            ASSERT_NE(kind, nullptr);
            EXPECT_EQ(kind->products.size(), 10u) << kind->name;
            EXPECT_FALSE(kind->logoPath.empty()) << kind->name;
        }
    }
    // One floor offset per lot but the last, over both ages.
    EXPECT_EQ(catalogue->lotsOffsets.size(), 9u);
}

// The start of the game: the first upgrade within seconds, the second floor within minutes,
// the permit at floor five, and lot prices ten orders of magnitude apart.
TEST_F(WorldContentTest, FirstLotEconomy) {
    start();
    build(0, 0);
    Factory& f = factory(0);
    Floor& first = floor(0, 0);
    ASSERT_NE(first.floorStat, nullptr);
    EXPECT_DOUBLE_EQ(first.floorStat->Value(), 2);               // one product
    EXPECT_DOUBLE_EQ(first.floorStat->GetSecondaryValue(0), 1);  // a second
    EXPECT_DOUBLE_EQ(first.floorStat->Cost(), 10);               // the first upgrade
    EXPECT_DOUBLE_EQ(f.floorCountStat->Cost(), 50);              // the second floor

    struct Row {
        int floors;
        double nextFloor;
        double productAtLevel1;
    };
    for (const Row& row : {Row{2, 4e3, 20}, Row{5, 6.25e7, 2e4}, Row{9, 3.645e12, 2e8}}) {
        setFloors(0, row.floors);
        EXPECT_DOUBLE_EQ(f.floorCountStat->Cost(), row.nextFloor) << row.floors;
        EXPECT_DOUBLE_EQ(floor(0, row.floors - 1).floorStat->Value(), row.productAtLevel1);
    }
    setFloors(0, 5);
    EXPECT_DOUBLE_EQ(f.zoningUnlockStat->Cost(), 5e7);
    EXPECT_DOUBLE_EQ(f.zoningUnlockStat->GetSecondaryValue(0), 60);

    IncrementalStat& lotsStat = *lots().lotsCountStat;
    EXPECT_EQ(lotsStat.Level(), 1);
    EXPECT_DOUBLE_EQ(lotsStat.Cost(), 25);
    EXPECT_DOUBLE_EQ(lotsStat.GetCostAtLevel(2), 2.5e11);
}

// A milestone doubles the product and speeds the press up by a quarter.
TEST_F(WorldContentTest, MilestonesRaiseValueAndSpeed) {
    start();
    build(0, 0);
    IncrementalStatEmbedded& stat = *floor(0, 0).floorStat;
    struct Row {
        int level;
        double price;
        double speed;
    };
    for (const Row& row :
         {Row{9, 2 * std::pow(1.07, 8), 1}, Row{10, 4 * std::pow(1.07, 9), 1.25},
          Row{25, 8 * std::pow(1.07, 24), 1.5}, Row{100, 32 * std::pow(1.07, 99), 2}}) {
        stat.SetLevel(row.level);
        EXPECT_NEAR(stat.Value(), row.price, 1e-9 * row.price) << row.level;
        EXPECT_DOUBLE_EQ(stat.GetSecondaryValue(0), row.speed) << row.level;
    }
}

// Online production runs at the press speed the earnings read; tapping speeds it up for a
// while only.
TEST_F(WorldContentTest, FloorSpeedIsThePressSpeedUntilTapped) {
    start();
    build(0, 0);
    Floor& f = floor(0, 0);
    f.floorStat->SetLevel(30);
    ASSERT_NE(f.currentSpeed, nullptr);
    EXPECT_DOUBLE_EQ(f.currentSpeed->Value(), f.pressSpeed());
    EXPECT_DOUBLE_EQ(f.GetEarnings(false), f.floorStat->Value() * f.pressSpeed());
    WorkerSpeeder& speeder = *f.workerSpeeder;
    for (int i = 0; i < speeder.maxClickCount; ++i)
        speeder.OnClick();
    EXPECT_DOUBLE_EQ(f.currentSpeed->Value(), f.pressSpeed() * speeder.maxSpeedMultiplier);
    EXPECT_DOUBLE_EQ(f.GetEarnings(false), f.floorStat->Value() * f.pressSpeed());
}

// A lot needs as many age tokens as lots are owned: its low price alone does not open it.
TEST_F(WorldContentTest, NextLotWaitsForEveryFactoryToBeComplete) {
    start();
    build(0, 0);
    auto buy = look::readEffect(content.get(), "BuyLotEffect", nullptr);
    ASSERT_NE(buy, nullptr);
    money().Increment(1e6, true);
    EXPECT_FALSE(buy->IsReady());
    setFloors(0, 10);  // complete: one token
    EXPECT_TRUE(buy->IsReady());
    buy->Apply();
    EXPECT_EQ(lots().lotsCount(), 2);
    EXPECT_DOUBLE_EQ(money().value(), 1e6 - 25);
    EXPECT_FALSE(buy->IsReady());  // two lots need two tokens
}

// Each control's effect is read for its own factory: a button acts on the factory it stands
// on, whichever lot the camera shows.
TEST_F(WorldContentTest, ControlEffectsTargetTheirOwnFactory) {
    start();
    build(0, 0);
    build(1, 1);
    selector().SetCurrent(1);
    auto buyFloor = look::readEffect(content.get(), "BuyFloorEffect", &factory(0));
    auto upgrade = look::readEffect(content.get(), "UpgradeFloorEffect", &factory(0), &floor(0, 0));
    ASSERT_NE(buyFloor, nullptr);
    ASSERT_NE(upgrade, nullptr);
    money().Increment(1e4, true);
    buyFloor->Apply();
    upgrade->Apply();
    t.frames(2);
    EXPECT_EQ(factory(0).floorCount(), 2);
    EXPECT_EQ(factory(1).floorCount(), 1);
    EXPECT_EQ(floor(0, 0).floorStat->Level(), 2);
    EXPECT_DOUBLE_EQ(money().value(), 1e4 - 50 - 10);
}

}  // namespace
}  // namespace world_look_testing
