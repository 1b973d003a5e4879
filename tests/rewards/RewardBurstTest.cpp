/*
 * Checks the bursts that carry reward bits from a button to a counter, and the flyer that moves an
 * object along a path. A burst spreads its bits round the origin, then sends them one after
 * another to the target and reports each landing through a callback. Flags held elsewhere change
 * the next burst: a floor purchase swaps in a special gem, and profit feedback fades the bits
 * instead of landing them. The tests step frames at 60 per second and look at the bits at chosen
 * moments, so the frame counts depend on the burst times passed in.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

#include "core/GameHooks.h"
#include "economy/views/ResourceView.h"
#include "engine/Tweens.h"
#include "engine/ui/Image.h"
#include "rewards/FlySpawnsManager.h"
#include "rewards/Flyer.h"
#include "ui/UiFixture.h"
#include "world/FactoriesManager.h"
#include "world/controls/FeedbackBuyProfit.h"

using namespace smokestack;
using eng::Vec2;
using eng::Vec3;

namespace {

// A counter on a screen overlay at (400, 800) and a button at the screen's centre, with the
// burst manager and the factories manager.
class BurstTest : public ui_testing::UiFixture {
protected:
    FlySpawnsManager* manager = nullptr;
    FactoriesManager* factories = nullptr;
    eng::RectTransform* counter = nullptr;
    eng::RectTransform* origin = nullptr;
    eng::PrefabPtr bit = eng::makePrefab("Bit", [](eng::GameObject& o) {
        eng::RectTransform::ensure(o).setSizeDelta({20, 20});
        o.addComponent<eng::Image>();
    });
    // Each landing adds the bit's index and the burst's size here and its time to landedAt, so the
    // two lists stay in step.
    std::vector<std::pair<int, int>> landed;
    std::vector<double> landedAt;

    void SetUp() override {
        manager = &scene().createObject("FlySpawnsManager").addComponent<FlySpawnsManager>();
        manager->uniqueGemTemplate = eng::makePrefab("UniqueGem", [](eng::GameObject& o) {
            eng::RectTransform::ensure(o);
            o.addComponent<eng::Image>();
        });
        factories = &scene().createObject("Factories").addComponent<FactoriesManager>();
        eng::Canvas& canvas = overlayCanvas();
        auto& hud = element("HUD", canvas.gameObject(), {0, 0}, {540, 960});
        // Offsets are from the centre of the 540 by 960 screen: 270 + 130 = 400 and 480 + 320 =
        // 800.
        counter = &element("Counter", hud.gameObject(), {130, 320}, {100, 40});
        origin = &element("Origin", hud.gameObject(), {0, 0}, {100, 100});
        t.frame();
    }
    // The flag is static, so it is cleared in case a test ends before its burst has done so.
    void TearDown() override { FeedbackBuyProfit::profitFeedback = false; }

    FlySpawnsManager::BitCallback record() {
        return [this](int i, int n) {
            landed.emplace_back(i, n);
            // Real time is used because bursts run on it; the game clock would stand still when
            // its scale is 0.
            landedAt.push_back(t.time().realtimeSinceStartup());
        };
    }
    std::vector<eng::GameObject*> bits(const std::string& name = "Bit(Clone)") const {
        std::vector<eng::GameObject*> out;
        // Bits are created beside the counter, under the same parent, so its siblings are
        // searched. The alive check skips those already destroyed but still listed.
        for (eng::GameObject* c : counter->gameObject().parent()->children())
            if (c->alive() && c->name() == name) out.push_back(c);
        return out;
    }
    Vec3 offsetOf(const eng::GameObject& o) const {
        return o.transform().position() - origin->transform().position();
    }
};

}  // namespace

TEST_F(BurstTest, BitsSpreadRoundTheCircleThenLandInOrder) {
    const double start = t.time().realtimeSinceStartup();
    // After the target come the spread distance, the time out, the time in and the gap between
    // landings. With these numbers bit i lands at 0.3 + 0.2 + 0.05 * i seconds, so the last of
    // four lands at 0.65 s.
    manager->Explosion(bit, 4, &origin->gameObject(), &counter->gameObject(), 100, 0.3f, 0.2f,
                       0.05f, record());
    t.frames(17);  // the spread is all but over (it ends at 0.3 s, when the bits leave)
    auto spread = bits();
    ASSERT_EQ(spread.size(), 4u);
    // Right, up, left, down (screen axes, y up); the canvas of this screen has scale 1.
    const Vec3 expected[4] = {{100, 0, 0}, {0, 100, 0}, {-100, 0, 0}, {0, -100, 0}};
    // Bit i lies i quarter turns round the circle. The tolerance of 2 covers the bit of spread
    // left at 17 frames, or 0.28 s.
    for (int i = 0; i < 4; ++i) {
        const Vec3 d = offsetOf(*spread[i]);
        EXPECT_NEAR(d.x, expected[i].x, 2) << "bit " << i;
        EXPECT_NEAR(d.y, expected[i].y, 2) << "bit " << i;
    }
    t.frames(60);
    EXPECT_EQ(landed, (std::vector<std::pair<int, int>>{{0, 4}, {1, 4}, {2, 4}, {3, 4}}));
    EXPECT_TRUE(bits().empty()) << "each bit goes as it lands";
    ASSERT_EQ(landedAt.size(), 4u);
    EXPECT_NEAR(landedAt[0] - start, 0.5, 0.03) << "out 0.3 s, in 0.2 s";
    for (int i = 1; i < 4; ++i)
        EXPECT_NEAR(landedAt[i] - landedAt[i - 1], 0.05, 0.02);
    EXPECT_FLOAT_EQ(counter->transform().localScale().x, 1) << "the pop is over";
}

TEST_F(BurstTest, ABurstFromAnotherScreenOverlayStartsAtItsButton) {
    // A popup's claim button on a canvas of its own, the counter on the HUD's: both lie on the
    // screen, so the bits start at the button (a 3D origin would be projected instead).
    camera();
    eng::Canvas& popup = overlayCanvas("PopupCanvas", 4);
    auto& claim = element("Claim", popup.gameObject(), {-120, -200}, {100, 60});
    t.frame();
    // A spread distance of 0 keeps the bits at their starting point, so their offset from the
    // claim button measures the start alone.
    manager->Explosion(bit, 2, &claim.gameObject(), &counter->gameObject(), 0, 0.3f, 0.2f, 0.05f,
                       record());
    t.frame();
    auto spread = bits();
    ASSERT_EQ(spread.size(), 2u);
    const Vec3 d = spread[0]->transform().position() - claim.transform().position();
    EXPECT_NEAR(d.x, 0, 0.5);
    EXPECT_NEAR(d.y, 0, 0.5);
}

TEST_F(BurstTest, NothingToSendSendsNothing) {
    manager->Explosion(bit, 0, &origin->gameObject(), &counter->gameObject(), 100, 0.3f, 0.2f,
                       0.05f, record());
    t.frames(60);
    EXPECT_TRUE(landed.empty());
    EXPECT_TRUE(bits().empty());
    // An empty burst must not linger as a running one either.
    EXPECT_EQ(manager->runningBursts(), 0);
}

TEST_F(BurstTest, ASlowedOrFrozenGameClockDoesNotSlowTheBurst) {
    t.time().setTimeScale(0);
    manager->Explosion(bit, 3, &origin->gameObject(), &counter->gameObject(), 50, 0.3f, 0.2f, 0.05f,
                       record());
    // 45 frames are 0.75 s, past the last landing at 0.6 s, although the game clock has not moved
    // at all.
    t.frames(45);
    EXPECT_EQ(landed.size(), 3u);
}

TEST_F(BurstTest, TheGemBurstAfterAFloorPurchaseShowsTheUniqueGemOnce) {
    // A diamonds view on the target is what makes this a gem burst; the flag on the factories
    // manager alone does not.
    counter->gameObject().addComponent<ResourceView>().type = ResourcesManager::Type::Diamonds;
    factories->buyingNewFloor = true;
    const double start = t.time().realtimeSinceStartup();
    manager->Explosion(bit, 1, &origin->gameObject(), &counter->gameObject(), 100, 0.3f, 0.2f,
                       0.05f, record());
    // The flag is used up inside the call, before any frame runs, so only this one burst gets the
    // unique gem.
    EXPECT_FALSE(factories->buyingNewFloor);
    t.frames(30);
    EXPECT_EQ(bits("UniqueGem(Clone)").size(), 1u);
    EXPECT_TRUE(bits().empty());
    t.frames(60);
    ASSERT_EQ(landedAt.size(), 1u);
    // 0.3 + 0.5 s out and 0.2 + 0.5 s in make 1.5 s.
    EXPECT_NEAR(landedAt[0] - start, 1.5, 0.03) << "0.5 s longer each way";

    manager->Explosion(bit, 1, &origin->gameObject(), &counter->gameObject(), 100, 0.3f, 0.2f,
                       0.05f, record());
    // 25 frames are about 0.42 s, before an ordinary bit lands at 0.5 s, so it can still be found.
    t.frames(25);
    EXPECT_EQ(bits().size(), 1u) << "the next burst is an ordinary one";
}

TEST_F(BurstTest, ACoinBurstLeavesTheFloorPurchaseForTheNextGemBurst) {
    // The counter has no diamonds view in this test, so the burst counts as coins and must leave
    // the flag set.
    factories->buyingNewFloor = true;
    manager->Explosion(bit, 2, &origin->gameObject(), &counter->gameObject(), 100, 0.3f, 0.2f,
                       0.05f, record());
    t.frames(25);
    EXPECT_EQ(bits().size(), 2u);
    EXPECT_TRUE(factories->buyingNewFloor);
}

TEST_F(BurstTest, ProfitFeedbackFadesTheBitsWithoutLandingThem) {
    FeedbackBuyProfit::profitFeedback = true;
    manager->Explosion(bit, 3, &origin->gameObject(), &counter->gameObject(), 100, 0.3f, 0.2f,
                       0.05f, record());
    // At 0.42 s the spread has ended at 0.3 s and the fade has begun, but no bit has been removed
    // yet.
    t.frames(25);
    ASSERT_EQ(bits().size(), 3u);
    EXPECT_FALSE(FeedbackBuyProfit::profitFeedback) << "cleared when the fade starts";
    t.frames(6);
    for (eng::GameObject* b : bits())
        EXPECT_LT(b->getComponent<eng::Image>()->color.a, 1);
    // By now 51 frames, or 0.85 s, have passed. Ordinary bits would have landed by 0.6 s, so an
    // empty list shows that the fade replaces the landing.
    t.frames(20);
    EXPECT_TRUE(landed.empty());
    EXPECT_TRUE(bits().empty()) << "faded bits are removed";
}

TEST_F(BurstTest, TheGameHookPlaysBurstsHere) {
    ASSERT_TRUE(GameHooks::rewardBurst);
    RewardBurstRequest r;
    r.bitTemplate = bit;
    r.count = 2;
    r.origin = &origin->gameObject();
    r.target = &counter->gameObject();
    r.distance = 40;
    r.timeOut = 0.1f;
    r.timeIn = 0.1f;
    r.timeInBetween = 0.05f;
    r.bitLanded = record();
    GameHooks::rewardBurst(r);
    // The last of the two bits lands at 0.1 + 0.1 + 0.05 = 0.25 s, well within these 0.5 s.
    t.frames(30);
    EXPECT_EQ(landed.size(), 2u);
    scene().destroy(manager->gameObject());
    // The frame lets the destruction requested above take effect before the hook is checked.
    t.frame();
    EXPECT_FALSE(GameHooks::rewardBurst) << "gone with the manager";
}

TEST_F(BurstTest, AFlyerCrossesItsPathAtItsSpeedThenGoes) {
    camera();
    auto& o = scene().createObject("Crate");
    auto& flyer = o.addComponent<Flyer>();
    flyer.speed = 2;
    flyer.camDistance = 10;
    // Ten units apart on the plane 10 ahead of the camera: from the left edge to the right.
    const float halfWidth = 10 * std::tan(60 * eng::kDeg2Rad / 2) * 540.0f / 960.0f;
    // halfWidth is about 3.25, so edge is about -0.27 and the path runs from -0.27 to 1.27 of the
    // view's width. That is 1.54 widths of 6.5 units, or 10 units, which at speed 2 take 5 s.
    const float edge = 0.5f - 5 / (2 * halfWidth);
    flyer.trajectories.push_back({{{edge, 0.5f}, {1 - edge, 0.5f}}});
    // The reference turns false once the object is destroyed, so it can be tested after the flyer
    // has gone.
    eng::Ref<eng::GameObject> crate(&o);
    t.frame();
    EXPECT_NEAR(flyer.flightTime(), 5, 1e-3);
    // With the frame above this makes 291 frames, or 4.85 s; the next 20 pass the 5 s mark.
    t.frames(60 * 5 - 10);
    EXPECT_TRUE(crate) << "still flying";
    t.frames(20);
    EXPECT_FALSE(crate) << "gone at the end of its path";
}
