/*
 * Checks rewards whose size depends on what the factories earn: a time warp, its purchase with
 * diamonds, and a crate. Every test starts from build(), which sets known earnings, and later adds
 * a floor or spends currency to see whether the reward follows. The warp's worth is recalculated
 * at each reading, while the crate keeps the amount it got in Init.
 */
#include <gtest/gtest.h>

#include <memory>

#include "WorldFixture.h"
#include "economy/Consumable.h"
#include "effects/IEffect.h"
#include "engine/Engine.h"
#include "rewards/BoostButton.h"
#include "rewards/BoostButtonValues.h"
#include "rewards/BoostShopData.h"
#include "rewards/CrateData.h"
#include "values/TemporaryValue.h"
#include "world/Factory.h"
#include "world/Lot.h"
#include "world/WorldAccessors.h"

using namespace smokestack;
using world_testing::WorldTest;

namespace {

// The rewards that read the factories' earnings: lot 0 with three floors earns 2 + 20 + 200 a
// second.
class RewardEarningsTest : public WorldTest {
protected:
    // Null until build() has run.
    BoostButtonWarp* warp = nullptr;

    void build() {
        start();
        lot(0).SetFactory(0);
        run(0.1);
        setFloors(0, 3);
        WarpBoostData hour;
        hour.duration = 3600;
        hour.price = 30;
        warp = &t.scene().createObject("Warp").addComponent<BoostButtonWarp>();
        warp->Init(hour);
    }
};

TEST_F(RewardEarningsTest, AWarpIsWorthItsTimeOfEarningsFullStoragesCountedAndFollowsThem) {
    build();
    auto earnings = ReadingButton<BoostButtonWarpEarnings>(*warp);
    EXPECT_DOUBLE_EQ(earnings->Value(), 3600 * 222.0);
    // The filling ends within the 0.1 s run, which makes the storage count as full.
    factory(0).storageFilling->setDuration(0.01);
    run(0.1);
    EXPECT_DOUBLE_EQ(earnings->Value(), 3600 * 222.0) << "a full storage still counts";
    // The fourth floor adds 2000 a second: 222 + 2000 = 2222.
    setFloors(0, 4);
    EXPECT_DOUBLE_EQ(earnings->Value(), 3600 * 2222.0) << "read afresh";
}

TEST_F(RewardEarningsTest, BuyingAWarpPaysItAndTheCounterCatchesUpAsTheCoinsLand) {
    build();
    auto diamonds = std::make_shared<Consumable>();
    diamonds->name = diamonds->key = "Diamonds";
    diamonds->setValue(40);
    BoostShopData shop;
    shop.currency = diamonds;
    shop.warpResource = ResourcesManager::Type::Money;
    auto buy = shop.WarpPurchase(*warp);
    ASSERT_TRUE(buy->IsReady());
    // No frame runs between this reading and the checks, so the floors add nothing and the whole
    // difference is the warp's 3600 * 222 = 799200.
    const double before = money().value();
    buy->Apply();
    EXPECT_DOUBLE_EQ(diamonds->value(), 10);
    EXPECT_DOUBLE_EQ(money().value(), before + 3600 * 222.0);
    EXPECT_DOUBLE_EQ(money().displayValue(), money().value()) << "every coin landed";
    EXPECT_FALSE(buy->IsReady()) << "30 more diamonds needed";
}

TEST_F(RewardEarningsTest, ACratesAmountIsFixedWhenItIsMade) {
    build();
    CrateData crate;
    crate.amountValue = std::make_shared<GlobalEarningsCalculatedValue>(true);
    crate.Init();
    // Half of the 222 a second. Init stores the number, so the floor added below no longer changes
    // it.
    EXPECT_DOUBLE_EQ(crate.amount, 111);
    EXPECT_EQ(crate.resource.get(), &money());
    setFloors(0, 4);
    EXPECT_DOUBLE_EQ(crate.amount, 111);
}

}  // namespace
