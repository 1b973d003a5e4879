/*
 * Follows products and money through a factory's storage. Products ride the conveyor, are stored
 * at the collect point and then drop into the storage room; with auto-collect on, they vanish
 * below the conveyors and StorageBox objects carry the money out instead. The tests set
 * storageValue and storageFilling directly to reach a state quickly, then step frames and watch
 * the money, the floating texts and flags such as hasBeenStored. Products are held through
 * eng::Ref, so that a loop waiting for one also ends if it is destroyed, and the ASSERT after it
 * tells the two cases apart.
 */
#include "WorldFixture.h"

#include <algorithm>

#include "economy/Consumable.h"
#include "engine/Physics.h"
#include "values/Adapters.h"
#include "values/IncrementalStatEmbedded.h"
#include "values/SettableValue.h"
#include "values/TemporaryValue.h"
#include "world/Factory.h"
#include "world/Floor.h"
#include "world/Lot.h"
#include "world/Product.h"
#include "world/SelfAccessors.h"
#include "world/StorageBox.h"
#include "world/StorageCollect.h"
#include "world/StorageEffects.h"

using namespace smokestack;
using world_testing::WorldTest;

namespace {

// Wraps the factory in the accessor type that FactoryCollectStorage takes as its factory.
std::shared_ptr<FactorySelf> self(Factory& f) {
    return std::make_shared<FactorySelf>(&f);
}

}  // namespace

TEST_F(WorldTest, ProductsFillTheStorageUntilItIsFull) {
    start();
    lot(0).SetFactory(0);
    Factory& f = factory(0);
    run(10);
    // Products take 3.2 s along the conveyor, then arrive every 0.5 s or a frame more.
    const double filled = f.storageValue->Value();
    // 10 - 3.2 = 6.8 s of arrivals at 0.5 s or slightly more is about 13 products; the range
    // leaves one either way for frame timing.
    EXPECT_GE(filled, 12);
    EXPECT_LE(filled, 14);

    // Cutting the duration to 0.01 s ends the filling during the next run; its Value() is 1 while
    // it lasts and 0 once it is over.
    f.storageFilling->setDuration(0.01);
    run(0.1);
    ASSERT_DOUBLE_EQ(f.storageFilling->Value(), 0);
    // Both readings are taken after the filling has ended, so any later change comes from products
    // arriving at a full storage.
    const std::size_t textsBefore = texts.size();
    const double full = f.storageValue->Value();
    run(5);
    EXPECT_DOUBLE_EQ(f.storageValue->Value(), full) << "a full storage gains nothing";
    EXPECT_GT(texts.size(), textsBefore) << "stored products still show their price";
    EXPECT_EQ(texts.back().text, "+1");
}

TEST_F(WorldTest, CollectingEmptiesTheStorageAndRestartsTheFilling) {
    start();
    lot(0).SetFactory(0);
    Factory& f = factory(0);
    FactoryCollectStorage collect;
    collect.factory = self(f);
    EXPECT_FALSE(collect.IsReady()) << "nothing to collect";

    f.storageValue->SetValue(150);
    // A duration other than the usual one, so that the 1800 checked below proves that collecting
    // set it anew.
    f.storageFilling->setDuration(100);
    collect.multiplier = std::make_shared<AbsoluteValue>(2);
    ASSERT_TRUE(collect.IsReady());
    collect.Apply();
    // 150 stored times the multiplier 2.
    EXPECT_DOUBLE_EQ(money().value(), 300);
    EXPECT_DOUBLE_EQ(f.storageValue->Value(), 0);
    EXPECT_DOUBLE_EQ(f.storageFilling->duration(), 1800);
    EXPECT_DOUBLE_EQ(f.storageFilling->Value(), 1);
}

TEST_F(WorldTest, CollectingAllStoragesSkipsLotsWithoutAFactory) {
    start();
    ownLots(3);
    lot(0).SetFactory(0);
    lot(2).SetFactory(2);
    factory(0).storageValue->SetValue(10);
    factory(1).storageValue->SetValue(1000);  // no factory on lot 1
    factory(2).storageValue->SetValue(5);
    CollectAllStorages all;
    all.multiplier = std::make_shared<AbsoluteValue>(3);
    all.Apply();
    // (10 + 5) * 3 = 45. Lot 1's 1000 is neither paid nor cleared, because the lot has no factory.
    EXPECT_DOUBLE_EQ(money().value(), 45);
    EXPECT_DOUBLE_EQ(factory(1).storageValue->Value(), 1000);
}

TEST_F(WorldTest, TheConveyorTakesBoxesAndCreditsEachAfterItDrops) {
    setAutoCollect(true);
    start();
    lot(0).SetFactory(0);
    Factory& f = factory(0);
    floor(0, 0).currentSpeed = std::make_shared<AbsoluteValue>(0);  // no products
    f.storageValue->SetValue(100);

    std::vector<double> boxes;
    std::vector<StorageBox*> seen;
    double dropAt = -1, creditAt = -1;
    // Seven seconds at 60 frames a second, long enough for at least five boxes to appear.
    for (int frame = 0; frame < 60 * 7; ++frame) {
        t.frame();
        for (StorageBox* box : t.scene().findAll<StorageBox>())
            if (std::find(seen.begin(), seen.end(), box) == seen.end()) {
                // The price is noted when a box is first seen, and seen keeps it from being
                // counted again on later frames.
                seen.push_back(box);
                boxes.push_back(box->price);
            }
        // Once dropAt is set, the first box is not read again.
        if (dropAt < 0 && !seen.empty() && seen.front()->hasBeenStored)
            dropAt = t.time().timeAsDouble();
        if (creditAt < 0 && money().value() > 0) creditAt = t.time().timeAsDouble();
    }
    ASSERT_GE(boxes.size(), 5u);
    // A box takes at most 40, so 100 leaves as 40, 40 and 20; boxes keep coming when the storage
    // is empty, with a price of 0.
    EXPECT_EQ((std::vector<double>(boxes.begin(), boxes.begin() + 5)),
              (std::vector<double>{40, 40, 20, 0, 0}));
    EXPECT_DOUBLE_EQ(f.storageValue->Value(), 0);
    ASSERT_GT(dropAt, 0);
    // The credit follows the drop by 0.45 s, and since both times are read once per frame they may
    // differ by one frame more.
    EXPECT_NEAR(creditAt - dropAt, 0.45, 1.0 / 60 + 1e-6);
    EXPECT_DOUBLE_EQ(money().value(), 100);
    EXPECT_DOUBLE_EQ(money().displayValue(), 100) << "shown at once";
    ASSERT_FALSE(texts.empty());
    // The last text belongs to the third box, the last one that carried money.
    EXPECT_EQ(texts.back().text, "<sprite=6>+20");
}

TEST_F(WorldTest, ABoxShowsItsMoneyRoundedHalfToEvenAndCreditsAllOfIt) {
    setAutoCollect(true);
    start();
    lot(0).SetFactory(0);
    floor(0, 0).currentSpeed = std::make_shared<AbsoluteValue>(0);
    // 2.5 lies exactly between two whole numbers: half to even shows 2, where rounding half up
    // would show 3.
    factory(0).storageValue->SetValue(2.5);
    run(4.5);
    EXPECT_DOUBLE_EQ(money().value(), 2.5);
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts.back().text, "<sprite=6>+2");
}

TEST_F(WorldTest, AProductIsStoredAtTheCollectPointThenDropsIntoTheStorageRoom) {
    start();
    lot(0).SetFactory(0);
    Factory& f = factory(0);
    Product* first = nullptr;
    // Waits up to 120 frames, or 2 s, for the first product, so a floor that makes none fails the
    // test and does not hang it.
    for (int i = 0; i < 120 && !first; ++i) {
        t.frame();
        auto all = t.scene().findAll<Product>();
        if (!all.empty()) first = all.front();
    }
    ASSERT_NE(first, nullptr);
    eng::Ref<Product> product(first);
    EXPECT_DOUBLE_EQ(product->price, 1);
    EXPECT_EQ(product->productName(), "Bolt");
    const float collectX = floor(0, 0).collectPos->transform().position().x;

    while (product && !product->hasBeenStored)
        t.frame();
    ASSERT_TRUE(product);
    // The conveyor runs towards smaller x, so a stored product has just passed the collect point.
    EXPECT_LT(product->transform().position().x, collectX);
    EXPECT_DOUBLE_EQ(f.storageValue->Value(), 1);
    EXPECT_FALSE(product->rb->isKinematic) << "falls off the conveyor end";
    EXPECT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, "+1");

    while (product && !product->isInStorageRoom)
        t.frame();
    ASSERT_TRUE(product);
    EXPECT_NEAR(product->transform().position().y, f.storageFallSpawner->transform().position().y,
                0.3);
    EXPECT_FLOAT_EQ(product->transform().localScale().x, 0.5f);

    bool popped = false;
    // The pop is short, so the scale has to be sampled on every frame of the fall; three frames
    // after the run it is back to 1.
    while (onItsRun(product)) {
        t.frame();
        popped = popped || f.storageFallBox->transform().localScale().x > 1.05f;
    }
    EXPECT_TRUE(popped) << "the storage box pops as the product lands";
    t.frames(3);
    EXPECT_FLOAT_EQ(f.storageFallBox->transform().localScale().x, 1.0f);
}

// The floor keeps a product at the end of its run and its next press makes it again: as a new
// copy is, the newest product, under the spawn point, neither stored nor falling.
TEST_F(WorldTest, AProductAtTheEndOfItsRunIsMadeAgainByALaterPress) {
    start();
    lot(0).SetFactory(0);
    // Three seconds is less than the 3.2 s ride, so the oldest product is still on the conveyor.
    run(3);
    eng::Ref<Product> product(t.scene().findAll<Product>().front());
    while (onItsRun(product))
        t.frame();
    ASSERT_TRUE(product) << "kept, not destroyed";
    // Presses come about every 0.5 s, so 120 frames leave room for several of them to pick this
    // product up again.
    for (int i = 0; i < 120 && !onItsRun(product); ++i)
        t.frame();
    ASSERT_TRUE(onItsRun(product));
    EXPECT_EQ(t.scene().findAll<Product>().back(), product.get());
    EXPECT_EQ(product->gameObject().parent(), floor(0, 0).spawnPos.get());
    // It may already have moved for a frame since the press, hence the tolerance.
    EXPECT_NEAR(product->transform().localPosition().x, 0, 0.05);
    // The storage room had shrunk it to 0.5, and the fall had left it non-kinematic and moving;
    // the checks from here on show that this is all undone.
    EXPECT_FLOAT_EQ(product->transform().localScale().x, 1.0f);
    EXPECT_FALSE(product->hasBeenStored);
    EXPECT_FALSE(product->isInStorageRoom);
    EXPECT_TRUE(product->rb->isKinematic);
    EXPECT_EQ(product->rb->velocity.y, 0.0f);
}

TEST_F(WorldTest, WithTheConveyorProductsVanishBelowTheConveyors) {
    setAutoCollect(true);
    start();
    lot(0).SetFactory(0);
    // With the conveyors stopped no box takes money out, so the product's price stays in the
    // storage to be checked at the end.
    for (StorageCollect* conveyor : t.scene().findAll<StorageCollect>(true))
        conveyor->currentSpeed = std::make_shared<AbsoluteValue>(0);
    factory(0).storageFilling->setDuration(0.01);
    run(3.5);
    auto all = t.scene().findAll<Product>();
    ASSERT_FALSE(all.empty());
    eng::Ref<Product> product(all.front());
    while (product && !product->hasBeenStored)
        t.frame();
    while (onItsRun(product)) {
        EXPECT_FALSE(product->isInStorageRoom);
        t.frame();
    }
    EXPECT_DOUBLE_EQ(factory(0).storageValue->Value(), 1) << "stored although the filling is over";
}

TEST_F(WorldTest, AStoredProductGoesThreeSecondsAfterStoringAtTheLatest) {
    start();
    lot(0).SetFactory(0);
    run(3);
    eng::Ref<Product> product(t.scene().findAll<Product>().front());
    while (product && !product->hasBeenStored)
        t.frame();
    ASSERT_TRUE(product);
    // Without gravity and speed it cannot reach the storage room, which leaves the time limit as
    // the one thing that can end its run.
    product->rb->useGravity = false;  // it stays where it is
    product->rb->velocity = {};
    // 2.9 s and then 3.1 s after storing lie on either side of the three seconds.
    run(2.9);
    EXPECT_TRUE(onItsRun(product));
    run(0.2);
    EXPECT_FALSE(onItsRun(product));
}

TEST_F(WorldTest, ProductsAlreadyInTheStorageRoomStillLandWhenTheConveyorIsSwitchedOn) {
    start();
    lot(0).SetFactory(0);
    Factory& f = factory(0);
    run(3);
    eng::Ref<Product> product(t.scene().findAll<Product>().front());
    while (product && !product->isInStorageRoom)
        t.frame();
    ASSERT_TRUE(product);
    // Switched on while the product is already falling in the storage room; it has to finish the
    // path it began.
    setAutoCollect(true);
    bool popped = false;
    while (onItsRun(product)) {
        t.frame();
        popped = popped || f.storageFallBox->transform().localScale().x > 1.05f;
    }
    EXPECT_TRUE(popped);
    // The next product vanishes below the conveyors instead.
    eng::Ref<Product> next(t.scene().findAll<Product>().front());
    while (onItsRun(next)) {
        // Checked on every frame of the run, since a brief visit to the storage room would not
        // show at the end.
        EXPECT_FALSE(next->isInStorageRoom);
        t.frame();
    }
}
