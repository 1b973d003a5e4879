/*
 * Drives the camera's vertical dragger with a simulated finger and checks the camera's height
 * frame by frame. Most tests build a row of lots through the fixture, place the camera, send input
 * or a forced scroll, then run frames and compare heights. The expected values come from the
 * view's geometry, so distances in pixels are converted with the scale on the row's plane. Later
 * tests cover where the limits come from: the current factory, the start position, the safe area
 * and a newly added floor.
 */
#include <cmath>

#include "CameraFixture.h"
#include "engine/Engine.h"
#include "input/CameraFollowNewFloor.h"
#include "world/Factory.h"
#include "world/FactoryIncrementalStat.h"

using namespace smokestack;
using camera_testing::CameraTest;
using eng::Vec2;

namespace {

class DraggerTest : public CameraTest {
protected:
    // Half the height seen at the row's distance: 14 * tan(25 degrees), about 6.53 units.
    float viewHalfHeight() const { return DEPTH * std::tan(FOV * eng::kDeg2Rad / 2); }
    // Changes only the height, leaving x and the distance to the row as they were. It writes the
    // local position while y() reads the world one, and the two agree as long as the rig stays at
    // the origin.
    void placeCamera(float y) {
        eng::Vec3 p = cam->transform().localPosition();
        p.y = y;
        cam->transform().setLocalPosition(p);
    }
    float y() const { return cameraPosition().y; }
};

}  // namespace

TEST_F(DraggerTest, TheWorldStaysUnderTheFinger) {
    build(1);
    placeCamera(20);
    const Vec2 from{270, 300};
    // Taken before the press, as the reference for what the finger holds during the whole drag.
    const eng::Vec3 grabbed = cam->screenToWorldPoint({from.x, from.y, DEPTH});

    input().press(from);
    t.frame();
    for (int i = 1; i <= 12; ++i) {
        input().moveTo(from + Vec2{0, 20.0f * i});
        t.frame();
        const eng::Vec3 under = cam->screenToWorldPoint({from.x, from.y + 20.0f * i, DEPTH});
        // The grabbed point is compared only once the drag counts as vertical, since before that
        // the camera need not follow.
        if (input_->dragState() == DragState::Vertical) {
            EXPECT_NEAR(under.y, grabbed.y, 0.3f) << "frame " << i << ": world point under it";
        }
    }
    // Finger up by 240 px: the camera went down by the same height of the world, counted from
    // where the finger came down.
    EXPECT_NEAR(y(), 20 - 240 / pixelsPerUnit(), 1e-3);
    EXPECT_NEAR(dragger->adjustedMultiplier, 1 / pixelsPerUnit(), 1e-6);
}

TEST_F(DraggerTest, LimitsKeepTheViewBetweenTheGroundAndTheRoof) {
    build(1);
    const float half = viewHalfHeight();
    EXPECT_NEAR(dragger->verticalEdgeOffset, half, 1e-4) << "half the view at the row";
    struct Case {
        const char* name;
        float minPosY, maxPosY;
        CameraDragger::StartPosition start;
        float wanted, expected;
    };
    using SP = CameraDragger::StartPosition;
    // The limits bound the edges of the view, not its centre. With -1 to 30 and a half height of
    // 6.53, the camera may move between about 5.53 and 23.47. With a top of 5 the two limits cross
    // (5.53 against -1.53), as the view is taller than the range, and the start position then
    // decides which one wins.
    const float lo = -1 + half;
    const Case cases[] = {
        {"inside", -1, 30, SP::Top, 10, 10},
        {"below the bottom", -1, 30, SP::Top, -5, lo},
        {"above the top", -1, 30, SP::Bottom, 40, 30 - half},
        {"low factory, started at the bottom", -1, 5, SP::Bottom, 3, lo},
        {"low factory, started at the top", -1, 5, SP::Top, 3, 5 - half},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        dragger->minPosY = c.minPosY;
        dragger->maxPosY = c.maxPosY;
        dragger->startPosition = c.start;
        // The clamp is checked by a direct call first, then through a frame with the camera put
        // out of range.
        EXPECT_NEAR(dragger->ClampY(c.wanted), c.expected, 1e-4);
        placeCamera(c.wanted);
        t.frame();
        EXPECT_NEAR(y(), c.expected, 1e-4) << "applied every frame";
    }

    // A drag far past the top stops there and stays there after the release.
    dragger->minPosY = -1;
    dragger->maxPosY = 30;
    placeCamera(20);
    // 700 px are about 9.5 units, which from 20 would reach 29.5, well above the limit of 23.47.
    drag({270, 800}, {0, -700}, 5);
    settle(2);
    EXPECT_NEAR(y(), 30 - half, 1e-4);
}

TEST_F(DraggerTest, AReleaseGlidesOnAndComesToRest) {
    build(1);
    dragger->momentumDrag = 4;
    placeCamera(50);
    // Finger down the screen at 12 px a frame: the camera rises at 12 * 60 / ppu units a second.
    const float speed = 12 * 60 / pixelsPerUnit();
    input().press({270, 700});
    t.frame();
    for (int i = 1; i <= 20; ++i) {
        input().moveTo({270, 700 - 12.0f * i});
        t.frame();
    }
    // Read before the release frame, so that the glide measured further down includes that frame's
    // movement.
    const float atRelease = y();
    input().release({270, 460});
    t.frame();
    // The drag's speed, less this frame's share of the slowing down.
    EXPECT_NEAR(dragger->momentum, speed * (1 - 4.0f / 60), speed * 0.02f);
    EXPECT_GT(y(), atRelease) << "it goes on moving the same way";

    // Five seconds are 300 frames, each keeping 1 - 4/60 of the speed, so far less than a
    // thousandth of it is left.
    settle(5);
    EXPECT_LT(std::fabs(dragger->momentum), 1e-3f * speed) << "momentum dies away";
    const float rest = y();
    // Each frame keeps 1 - dt * drag of the speed: the glide is about speed / drag long.
    EXPECT_NEAR(rest - atRelease, speed / 4, speed / 4 * 0.1f);
    settle(1);
    EXPECT_NEAR(y(), rest, 1e-3);

    // A new touch stops a glide at once.
    drag({270, 700}, {0, -200}, 4);
    const float glide = y();
    input().press({270, 500});
    t.frame();
    EXPECT_FLOAT_EQ(dragger->momentum, 0);
    // With the finger down but not moving, neither the old glide nor the new touch may shift the
    // camera.
    t.frames(10);
    EXPECT_FLOAT_EQ(y(), glide + 0) << "held still";
    input().release({270, 500});
    t.frame();
}

TEST_F(DraggerTest, ASingleFrameDragGivesNoMomentum) {
    build(1);
    placeCamera(50);
    input().press({270, 500});
    t.frame();
    // A single 100 px move both starts the vertical drag and is its last, and the release that
    // follows must leave no speed behind.
    input().moveTo({270, 600});  // vertical at once
    t.frame();
    EXPECT_EQ(input_->dragState(), DragState::Vertical);
    input().release({270, 600});
    t.frame();
    EXPECT_FLOAT_EQ(dragger->momentum, 0);
    const float at = y();
    t.frames(10);
    EXPECT_FLOAT_EQ(y(), at);
}

TEST_F(DraggerTest, HorizontalDragsAndOpenPopupsLeaveTheHeightAlone) {
    build(2);
    placeCamera(50);
    // The 10 px of upward movement would be about 0.14 units of height, but must be ignored once
    // the drag is horizontal.
    drag({270, 500}, {-200, 10}, 6);
    EXPECT_FLOAT_EQ(y(), 50);
    // Lets any sideways movement finish before the popup case begins.
    settle();

    Popup::setIsOneOpen(true);
    drag({270, 500}, {0, 300}, 6);
    EXPECT_FLOAT_EQ(y(), 50) << "no gesture starts under a popup";
}

TEST_F(DraggerTest, ForcedScrollReachesTheTopAtItsSpeed) {
    build(1);
    dragger->minPosY = -1;
    dragger->maxPosY = 40;
    placeCamera(5);
    const float top = dragger->adjustedMaxPosY();
    dragger->ForceDragToTop(30);
    const double seconds = (top - 5) / 30;
    // From 5 to the top at about 33.47 takes 0.95 s at 30 units a second, or some 57 frames. After
    // 53 frames the camera is still short of the top, and five more carry it past the arrival
    // time.
    t.frames(static_cast<int>(seconds * 60) - 3);
    EXPECT_LT(y(), top);
    EXPECT_GT(y(), 5);
    t.frames(5);
    EXPECT_NEAR(y(), top, 1e-4);

    // Never past a limit, even when asked.
    dragger->ForceDrag(-50, 100);
    // The way down is about 28 units, which 100 units a second covers well within this second.
    settle(1);
    EXPECT_NEAR(y(), dragger->adjustedMinPosY(), 1e-4);

    // A finger takes over from a forced scroll.
    dragger->ForceDragToTop(5);
    t.frames(3);
    drag({270, 500}, {0, 100}, 4);
    const float held = y();
    // A scroll still running at 5 units a second would climb about 10 units in these two seconds,
    // far more than the 0.5 allowed below.
    settle(2);
    EXPECT_LT(y(), held + 0.5f) << "the scroll to the top was dropped";
}

TEST_F(DraggerTest, TheTopFollowsTheCurrentFactory) {
    build(2, true, true);
    auto* adapter = cam->gameObject().getComponent<CameraDraggerFactoryAdapter>();
    adapter->offset = 3;
    adapter->noFactoryOffset = 5;
    dragger->minPosY = -1;
    // The limit is brought up to date during a frame, so each change in this test is followed by
    // one before the check. Without a factory it is the bottom limit plus noFactoryOffset, and
    // with one it is the factory's height plus offset.
    t.frame();
    EXPECT_FLOAT_EQ(dragger->maxPosY, -1 + 5) << "no factory on lot 0";

    Factory& f = buildFactory(0, 3);
    ASSERT_EQ(f.floorCount(), 3);
    t.frame();
    EXPECT_FLOAT_EQ(dragger->maxPosY, f.TotalHeight() + 3);

    f.floorCountStat->SetLevel(12);
    t.frame();
    EXPECT_FLOAT_EQ(dragger->maxPosY, f.TotalHeight() + 3) << "grows with the floors";
    EXPECT_GT(dragger->adjustedMaxPosY(), dragger->adjustedMinPosY()) << "room to scroll now";

    selector->GoToIndex(1, false);
    t.frame();
    EXPECT_FLOAT_EQ(dragger->maxPosY, 4) << "lot 1 is empty";
    selector->GoToIndex(-1, false);
    t.frame();
    EXPECT_FLOAT_EQ(dragger->maxPosY, 4) << "the time machine";

    // The top limit never drops below the bottom one.
    adapter->offset = -100;
    selector->GoToIndex(0, false);
    t.frame();
    EXPECT_FLOAT_EQ(dragger->maxPosY, dragger->minPosY);
}

// Uses an engine of its own because the start position takes effect on the first frame, and the
// fixture's build() has already run one by the time it returns. The limits and the chosen end are
// therefore set before engine.frame().
TEST(CameraDraggerStart, StartsAtTheChosenEnd) {
    constexpr float depth = 14;
    for (auto start : {CameraDragger::StartPosition::Bottom, CameraDragger::StartPosition::Top}) {
        testing_support::TestEngine engine;
        auto& o = engine.scene().createObject("Main Camera");
        o.transform().setPosition({0, 0, -depth});
        auto& c = o.addComponent<eng::Camera>();
        c.fieldOfView = 50;
        auto& d = o.addComponent<CameraDragger>();
        d.minPosY = -1;
        d.maxPosY = 40;
        d.startPosition = start;
        engine.frame();
        const float expected = start == CameraDragger::StartPosition::Bottom ? d.adjustedMinPosY()
                                                                             : d.adjustedMaxPosY();
        EXPECT_NEAR(o.transform().position().y, expected, 1e-4);
        EXPECT_FLOAT_EQ(d.verticalEdgeDistance, depth) << "the camera's own distance";
    }
}

TEST_F(DraggerTest, TheSafeAreaShrinksTheEdgeOffset) {
    build(1);
    const float full = dragger->verticalEdgeOffset;
    eng::Screen& screen = t.engine().screen();
    // 864 of the screen's 960 px remain, a ratio of 0.9, and the edge offset shrinks by the same
    // factor.
    screen.safeArea = {0, 48, 540, 864};  // a notch and a home bar
    t.frame();
    EXPECT_FLOAT_EQ(dragger->lastSafeAreaRatio, 0.9f);
    EXPECT_NEAR(dragger->verticalEdgeOffset, 0.9f * full, 1e-4);
}

TEST_F(DraggerTest, ANewFloorPullsTheViewUpToTheFactorysTop) {
    build(2, true, true);
    cam->gameObject().addComponent<CameraFollowNewFloor>().speed = 50;
    dragger->minPosY = -1;
    Factory& f = buildFactory(0, 8);
    // Lets any movement caused by the factory's appearance finish, so that the pull measured later
    // comes from the ninth floor alone.
    settle();
    placeCamera(dragger->adjustedMinPosY());
    t.frame();
    const float bottom = y();

    f.floorCountStat->SetLevel(9);
    settle();
    EXPECT_FLOAT_EQ(y(), dragger->adjustedMaxPosY()) << "the new top floor is in view";
    EXPECT_GT(y(), bottom);

    // Switching lots and coming back moves nothing by itself.
    placeCamera(bottom);
    // Going to the empty lot and back changes the current factory but not its number of floors,
    // which must not be taken for a new floor.
    selector->GoToIndex(1, false);
    t.frame();
    selector->GoToIndex(0, false);
    settle();
    EXPECT_FLOAT_EQ(y(), bottom);
}
