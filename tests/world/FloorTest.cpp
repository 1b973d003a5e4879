/*
 * Checks how often a floor makes products, what speeds it up and how its worker figure keeps pace.
 * Each test puts a factory on lot 0 after start() and steps simulated time with t.frame or run, so
 * the expected intervals can be calculated. New products are noticed through Floor::lastPress, the
 * scene's Product list or the productCount helper. Taps go through the floor's WorkerSpeeder,
 * which raises the speed when the floor has a worker and makes a single product when it has none.
 */
#include "WorldFixture.h"

#include "engine/Animator.h"
#include "values/Adapters.h"
#include "values/IncrementalStatEmbedded.h"
#include "values/SettableValue.h"
#include "world/Factory.h"
#include "world/Floor.h"
#include "world/Lot.h"
#include "world/Product.h"
#include "world/Worker.h"
#include "world/WorkerSpeeder.h"

using namespace smokestack;
using world_testing::WorldTest;

namespace {

// A null reference counts as not visible, so EXPECT_FALSE(visible(...)) also passes for an object
// that was never assigned.
bool visible(const eng::Ref<eng::GameObject>& o) {
    return o && o->activeSelf();
}

}  // namespace

TEST_F(WorldTest, AFloorSpawnsAtItsSpeedAndAtMostOncePerFrame) {
    start();
    lot(0).SetFactory(0);
    Floor& f = floor(0, 0);
    // Speed 2: a product every 0.5 s, on the first frame after it is due.
    const double dt = 0.01;
    std::vector<double> spawns;
    double last = f.lastPress;
    for (int i = 0; i < 400; ++i) {
        t.frame(dt);
        // A changed lastPress is the sign of a new product; the inner assignment records its time
        // and moves last on in one step.
        if (f.lastPress != last) spawns.push_back(last = f.lastPress);
    }
    ASSERT_GE(spawns.size(), 6u);
    for (std::size_t i = 1; i < spawns.size(); ++i) {
        // Speed 2 gives an interval of 1 / 2 = 0.5 s. A press happens on a frame, so it may come
        // up to one 0.01 s frame late but not early.
        EXPECT_GT(spawns[i] - spawns[i - 1], 0.5 - 1e-9);
        EXPECT_LE(spawns[i] - spawns[i - 1], 0.5 + dt + 1e-6);
    }

    // Frames longer than the interval still make one product each.
    f.currentSpeed = std::make_shared<AbsoluteValue>(100);
    // Speed 100 makes the interval 0.01 s, so a 0.25 s frame spans 25 of them and still yields one
    // press.
    int spawned = 0;
    for (int i = 0; i < 4; ++i) {
        t.frame(0.25);
        spawned += f.lastPress != last;
        last = f.lastPress;
    }
    EXPECT_EQ(spawned, 4);
    // A product carries the floor's price when it is made.
    f.floorStat->SetLevel(7);
    t.frame(0.25);
    auto all = t.scene().findAll<Product>();
    EXPECT_DOUBLE_EQ(all.back()->price, 7);
}

TEST_F(WorldTest, TapsSpeedTheFloorUpAndTenStartAFrenzy) {
    start();
    lot(0).SetFactory(0);
    WorkerSpeeder& speeder = *floor(0, 0).workerSpeeder;
    int changes = 0;
    speeder.OnValueChanged.add([&] { ++changes; });
    for (int i = 0; i < 5; ++i) {
        speeder.OnClick();
        t.frame(0.05);
    }
    // Each recent tap adds 0.1: 1 + 5 * 0.1 = 1.5, and the ten taps further down give 2.0.
    EXPECT_FLOAT_EQ(speeder.currentSpeedMultiplier, 1.5f);
    EXPECT_FALSE(speeder.strombo);
    run(1.0);
    EXPECT_FLOAT_EQ(speeder.currentSpeedMultiplier, 1.0f) << "taps count for one second";

    for (int i = 0; i < 10; ++i) {
        speeder.OnClick();
        t.frame(0.05);
    }
    EXPECT_FLOAT_EQ(speeder.currentSpeedMultiplier, 2.0f);
    EXPECT_TRUE(speeder.strombo);
    // About 1.85 s after the tenth tap the frenzy still holds, and 0.3 s later it is over.
    run(1.8);
    EXPECT_FLOAT_EQ(speeder.currentSpeedMultiplier, 2.0f) << "taps do not expire in a frenzy";
    EXPECT_EQ(speeder.timeLastClicks.size(), 10u);
    run(0.3);
    EXPECT_FALSE(speeder.strombo);
    run(1.2);
    EXPECT_FLOAT_EQ(speeder.currentSpeedMultiplier, 1.0f);
    EXPECT_GT(changes, 10);

    // The floor's products ride the conveyor faster while it is sped up.
    for (int i = 0; i < 10; ++i)
        speeder.OnClick();
    // Half a second stays inside the frenzy. At multiplier 2 the product moves 2 units a second
    // towards smaller x, hence 0.2 in the 0.1 s frame.
    run(0.5);
    Product* product = t.scene().findAll<Product>().back();
    const float x = product->transform().localPosition().x;
    t.frame(0.1);
    EXPECT_NEAR(x - product->transform().localPosition().x, 0.2f, 1e-4f);
}

TEST_F(WorldTest, TapsDuringADragDoNothing) {
    start();
    lot(0).SetFactory(0);
    WorkerSpeeder& speeder = *floor(0, 0).workerSpeeder;
    WorldHooks::dragRunning = [] { return true; };
    for (int i = 0; i < 10; ++i)
        speeder.OnClick();
    // Taps are dropped on arrival, not kept until the drag ends.
    EXPECT_TRUE(speeder.timeLastClicks.empty());
    EXPECT_FLOAT_EQ(speeder.currentSpeedMultiplier, 1.0f);
}

TEST_F(WorldTest, WithoutAWorkerAFloorMakesProductsOnlyWhenTappedWithACooldown) {
    setNewFeatures(true);
    start();
    int counted = 0;
    WorldHooks::countManualSpawn = [&] { ++counted; };
    lot(0).SetFactory(0);
    Floor& f = floor(0, 0);
    EXPECT_FALSE(f.hasWorker) << "a newly built factory's first floor waits for its worker";
    EXPECT_TRUE(visible(f.silhouette));
    EXPECT_TRUE(visible(f.workerPriceGO));
    EXPECT_FALSE(visible(f.upgradeFloorButton));
    EXPECT_FLOAT_EQ(f.workerFigure->transform().localScale().x, 0.0f);
    EXPECT_DOUBLE_EQ(f.GetEarnings(false), 0);
    run(3);
    EXPECT_EQ(productCount(0, 0), 0);

    WorkerSpeeder& speeder = *f.workerSpeeder;
    speeder.OnClick();
    EXPECT_EQ(productCount(0, 0), 1);
    // The tap after 0.3 s is refused and the one 0.3 s later succeeds, so a refused tap does not
    // restart the cooldown.
    run(0.3);
    speeder.OnClick();
    EXPECT_EQ(productCount(0, 0), 1) << "cooling down";
    run(0.3);
    speeder.OnClick();
    EXPECT_EQ(productCount(0, 0), 2);
    EXPECT_EQ(counted, 2);
    EXPECT_FLOAT_EQ(speeder.currentSpeedMultiplier, 1.0f) << "no speed-up without a worker";

    f.SetVideosToWatchToUnlockWorker(0);
    EXPECT_TRUE(f.hasWorker);
    EXPECT_FALSE(visible(f.silhouette));
    EXPECT_TRUE(visible(f.upgradeFloorButton));
    EXPECT_FLOAT_EQ(f.workerFigure->transform().localScale().x, 0.08f);
    // Speed 2 times price 1 is 2 a second.
    EXPECT_DOUBLE_EQ(f.GetEarnings(false), 2);
    // The lambda refers to the local variable counted, so the hook has to be cleared before the
    // test returns.
    WorldHooks::countManualSpawn = nullptr;
}

TEST_F(WorldTest, TheWorkerPlaysItsBandAndStrikesOncePerLoop) {
    start();
    lot(0).SetFactory(0);
    Floor& f = floor(0, 0);
    t.frame();
    eng::Animator& animator = *f.workerFigure->getComponent<eng::Animator>();
    EXPECT_EQ(animator.currentState(), "Button_A1");
    int strokes = 0;
    f.OnButtonPress.add([&] { ++strokes; });
    run(3.0);
    EXPECT_EQ(strokes, 3) << "one stroke per one-second loop";
    // The band changes inside SetLevel; no frame has to run before the new state can be read.
    f.floorStat->SetLevel(10);
    EXPECT_EQ(animator.currentState(), "Button_A2");
    f.floorStat->SetLevel(100);
    EXPECT_EQ(animator.currentState(), "Button_A5");
}
