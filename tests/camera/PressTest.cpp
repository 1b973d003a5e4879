#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "core/GameManager.h"
#include "engine/Engine.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Collider.h"
#include "ui/UiFixture.h"
#include "values/Adapters.h"
#include "values/IncrementalStatEmbedded.h"
#include "world/Factory.h"
#include "world/FingerTapController.h"
#include "world/Floor.h"
#include "world/Press.h"
#include "world/PressButton.h"
#include "world/Product.h"

using namespace smokestack;
using eng::Vec3;

namespace {

int g_products = 0;

// Counts the products made (a product the floor kept for reuse is enabled again when made).
class ProductCounter : public eng::Component {
public:
    void OnEnable() override { ++g_products; }
};

// A factory with one floor whose press runs at 2 strokes a second: the press with its moving
// piece, and the press's touch area straight in front of the camera.
class PressTest : public ui_testing::UiFixture {
protected:
    static constexpr Vec3 DOWN{0, -0.3f, 0};

    Floor* floor = nullptr;
    Press* press = nullptr;
    eng::GameObject* piece = nullptr;

    void SetUp() override {
        g_products = 0;
        camera();
        auto& root = scene().createObject("Factory");
        root.setActive(false);  // set up first, created all at once
        root.addComponent<Factory>();
        auto& floorObject = scene().createObject("Floor", &root);
        floor = &floorObject.addComponent<Floor>();
        auto stat = std::make_shared<IncrementalStatEmbedded>();
        stat->preferencesKey = "PressTestFloor";
        stat->initialLevel = 2;
        stat->secondaryValues.push_back({"speed", false, nullptr});  // the level: 2 a second
        floor->floorStat = stat;
        floor->spawnPos = eng::Ref<eng::GameObject>(scene().createObject("Spawn", &floorObject));
        floor->productTemplate = eng::makePrefab("Product", [](eng::GameObject& o) {
            o.addComponent<Product>();
            o.addComponent<ProductCounter>();
        });

        auto& pressObject = scene().createObject("Press", &floorObject);
        piece = &scene().createObject("Piece", &pressObject);
        press = &pressObject.addComponent<Press>();
        press->pushButton = eng::Ref<eng::GameObject>(piece);
        press->downPos = DOWN;

        auto& target = scene().createObject("PressButton", &floorObject);
        target.addComponent<eng::Collider>().size = {2, 2};
        target.addComponent<PressButton>();
        root.setActive(true);
        ASSERT_DOUBLE_EQ(floor->pressSpeed(), 2);
    }

    float pieceY() const { return piece->transform().localPosition().y; }
    // Runs frames of 5 ms for `seconds`.
    void run(double seconds) {
        for (int i = 0, n = static_cast<int>(std::lround(seconds / 0.005)); i < n; ++i)
            t.frame(0.005);
    }
};

}  // namespace

TEST_F(PressTest, AStrokeGoesDownWaitsAndComesBackUp) {
    EXPECT_EQ(press->upPos, Vec3{}) << "taken from the piece";
    floor->PressButton();  // the worker's stroke
    run(0.01);
    // 0.01 s of the smash time of 0.05 / 2 s, with a quadratic ease-in: 0.4 squared of the way.
    EXPECT_NEAR(pieceY(), 0.16f * DOWN.y, 1e-3);
    run(0.015);
    EXPECT_FLOAT_EQ(pieceY(), DOWN.y) << "down after 0.025 s";
    run(0.12);
    EXPECT_FLOAT_EQ(pieceY(), DOWN.y) << "held down for 0.125 s";
    run(0.03);  // 0.175 s: half way back, linear
    EXPECT_NEAR(pieceY(), 0.5f * DOWN.y, 0.035f);
    run(0.03);
    EXPECT_FLOAT_EQ(pieceY(), 0) << "up after 0.05 s";
}

TEST_F(PressTest, ANewStrokeFinishesTheRunningMovementFirst) {
    // During the way back up.
    floor->PressButton();
    run(0.165);
    ASSERT_LT(pieceY(), 0);
    ASSERT_GT(pieceY(), DOWN.y);
    floor->PressButton();
    EXPECT_FLOAT_EQ(pieceY(), 0) << "the return jumped to its end, the new smash starts at the top";
    run(0.03);
    EXPECT_FLOAT_EQ(pieceY(), DOWN.y);
    run(0.1);
    EXPECT_FLOAT_EQ(pieceY(), DOWN.y) << "the old return does not pull it up";
    run(0.1);
    EXPECT_FLOAT_EQ(pieceY(), 0);

    // During the way down: the cut-short stroke does not send the piece back up early.
    floor->PressButton();
    run(0.01);
    floor->PressButton();
    run(0.13);
    EXPECT_FLOAT_EQ(pieceY(), DOWN.y);
    run(0.1);
    EXPECT_FLOAT_EQ(pieceY(), 0);
}

TEST_F(PressTest, ATapMakesAProductAtOnceAndRestartsTheTimer) {
    floor->currentSpeed = std::make_shared<AbsoluteValue>(1);  // one product a second
    t.frame(0.005);
    ASSERT_EQ(g_products, 1) << "the first one comes at once";
    run(0.7);
    EXPECT_EQ(g_products, 1);

    const double before = floor->lastPress;
    tap(screenCenter());
    EXPECT_EQ(g_products, 2) << "made by the finger coming down";
    EXPECT_GT(floor->lastPress, before + 0.69);
    run(0.5);  // 1.2 s after the last timed product
    EXPECT_EQ(g_products, 2) << "the timer started again from the tap";
    run(0.6);
    EXPECT_EQ(g_products, 3);

    // Pointer up does nothing; a press elsewhere does not reach it.
    tap({20, 900});
    EXPECT_EQ(g_products, 3);
}

namespace {

// The tap hint of a floor, faded by its canvas group or, drawn with world sprites, by them.
class HintTest : public ::testing::Test {
protected:
    testing_support::TestEngine t;
    GameManager& manager = t.scene().createObject("GameManager").addComponent<GameManager>();

    eng::GameObject& hint(bool withGroup) {
        auto& o = t.scene().createObject("FingerTap");
        if (withGroup) o.addComponent<eng::CanvasGroup>();
        auto& hand = t.scene().createObject("Hand", &o);
        auto& sprite = hand.addComponent<eng::SpriteRenderer>();
        sprite.color = {1, 1, 1, 0.8f};
        o.addComponent<FingerTapController>();
        return o;
    }
    float spriteAlpha(eng::GameObject& o) {
        return o.find("Hand")->getComponent<eng::SpriteRenderer>()->color.a;
    }
};

}  // namespace

TEST_F(HintTest, FadesInAfterTwoSeconds) {
    for (bool withGroup : {true, false}) {
        SCOPED_TRACE(withGroup ? "canvas group" : "sprites");
        eng::GameObject& o = hint(withGroup);
        auto* controller = o.getComponent<FingerTapController>();
        auto* group = o.getComponent<eng::CanvasGroup>();
        auto opacity = [&] { return group ? group->alpha : spriteAlpha(o) / 0.8f; };
        t.frame();
        EXPECT_FLOAT_EQ(opacity(), 0) << "hidden at first";
        t.frames(110);  // 1.85 s
        EXPECT_FLOAT_EQ(opacity(), 0);
        t.frames(25);  // 2.27 s
        EXPECT_GT(opacity(), 0.3f);
        EXPECT_LT(opacity(), 0.8f);
        t.frames(20);  // 2.6 s
        EXPECT_FLOAT_EQ(opacity(), 1);
        EXPECT_FLOAT_EQ(controller->opacity(), 1);
        t.scene().destroyImmediate(o);
    }
}

TEST_F(HintTest, GoesAwayWhenTheGameSaysSo) {
    eng::GameObject& o = hint(true);
    t.frames(130);  // fading in
    manager.hideFinger.raise();
    EXPECT_FALSE(o.activeSelf());
    const float at = o.getComponent<eng::CanvasGroup>()->alpha;
    t.frames(60);
    EXPECT_FLOAT_EQ(o.getComponent<eng::CanvasGroup>()->alpha, at) << "the fade stopped";

    // A hint destroyed before the event is no longer called.
    eng::GameObject& other = hint(true);
    t.frame();
    t.scene().destroyImmediate(other);
    manager.hideFinger.raise();
    SUCCEED();
}
