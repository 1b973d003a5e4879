/*
 * Exercises horizontal swipes along a row of three lots whose camera positions are x = 0, 6 and
 * 12, with the time machine at index -1 and x = -6. A test puts the selector on a location, plays
 * a finger gesture through the fixture and then reads the camera's x, the selector's index or the
 * logged events. Finger and camera move in opposite directions, and the index changes before the
 * camera has come to rest, so snapped positions are read after settle().
 */
#include "CameraFixture.h"
#include "progression/AgesManager.h"
#include "world/Lot.h"

using namespace smokestack;
using camera_testing::CameraTest;
using camera_testing::LoggedEvent;
using eng::Vec2;

namespace {

class SwipeTest : public CameraTest {
protected:
    void SetUp() override {
        CameraTest::SetUp();
        build(3, false);
        slider->inertiaFactor = 0.25f;
    }
    float x() const { return cameraPosition().x; }
    bool arrowShown(const eng::Ref<eng::GameObject>& arrow) const {
        return arrow && arrow->activeSelf();
    }
    void withArrows() {
        selector->leftBtn = eng::Ref<eng::GameObject>(scene().createObject("Left"));
        selector->rightBtn = eng::Ref<eng::GameObject>(scene().createObject("Right"));
        selector->UpdateButtonsStates();
    }
};

}  // namespace

TEST_F(SwipeTest, ReleaseSnapsToTheNearestLocation) {
    struct Case {
        const char* name;
        int from;
        float units;  // finger travel on the row's plane (+: to the right)
        int steps;    // frames the drag takes (slow drags barely carry on)
        int expected;
        const char* direction;  // of the logged switch, "" for none
    };
    // The half-way marks decide: from lot 1 at x = 6, two units take the camera to 8, short of 9,
    // and four take it to 10, past it. The flick is let go at about 7.5 and reaches lot 2 only
    // through its speed, which the 90-frame row lacks.
    const Case cases[] = {
        {"short slow drag springs back", 1, -2.0f, 60, 1, ""},
        {"past half way", 1, -4.0f, 60, 2, "Right"},
        {"past half way the other way", 1, 4.0f, 60, 0, "Left"},
        {"a quick flick carries on", 1, -1.5f, 3, 2, "Right"},
        {"the same distance slowly does not", 1, -1.5f, 90, 1, ""},
        {"left of lot 0 is the time machine", 0, 4.5f, 60, -1, "Left"},
        {"back from the time machine", -1, -4.5f, 60, 0, "Right"},
        {"one lot at most", 0, -20.0f, 60, 1, "Right"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        selector->GoToIndex(c.from, false);
        // Drops whatever the jump to the start location logged, so the counts below belong to the
        // drag alone.
        events.clear();
        dragUnits({270, 480}, {c.units, 0}, c.steps);
        EXPECT_EQ(selector->currentLotIndex, c.expected);
        settle();
        const float target = c.expected == -1 ? -6.0f : 6.0f * c.expected;
        EXPECT_FLOAT_EQ(x(), target) << "snapped";
        const LoggedEvent* e = last("SwitchLot");
        if (*c.direction) {
            ASSERT_NE(e, nullptr);
            EXPECT_EQ(count("SwitchLot"), 1);
            EXPECT_EQ(e->text("Direction"), c.direction);
            EXPECT_EQ(e->text("Method"), "Swipe");
        } else {
            EXPECT_EQ(e, nullptr);
        }
        EXPECT_EQ(count("TimeMachineScreen") > 0, c.expected == -1);
    }
}

TEST_F(SwipeTest, TheCameraFollowsTheFingerWithinOneLot) {
    selector->GoToIndex(1, false);
    const Vec2 from{270, 480};
    input().press(from);
    t.frame();
    const float ppu = pixelsPerUnit();
    for (int i = 1; i <= 10; ++i) {
        input().moveTo(from + Vec2{-0.5f * ppu * i, 0});
        t.frame();
    }
    // Finger 5 units to the left: the camera 5 units to the right, the row under the finger.
    EXPECT_NEAR(x(), 6 + 5, 1e-3);
    EXPECT_EQ(selector->currentLotIndex, 2) << "nearest lot while dragging";
    // Nine units would bring the camera to 15; the limit is lot 2 at 12, one step from where the
    // drag began.
    input().moveTo(from + Vec2{-9 * ppu, 0});
    t.frame();
    EXPECT_NEAR(x(), 12, 1e-4) << "no further than the next lot";
    input().release(input().position());
    t.frame();
    settle();
}

TEST_F(SwipeTest, PastTheEndsTheCameraGivesALittleAndSpringsBack) {
    withArrows();
    for (int from : {2, -1}) {
        SCOPED_TRACE(from);
        selector->GoToIndex(from, false);
        const float c = from == -1 ? -6.0f : 12.0f;
        const float outwards = from == -1 ? 1.0f : -1.0f;  // finger travel towards the outside
        input().press({270, 480});
        t.frame();
        input().moveTo(Vec2{270, 480} + Vec2{outwards * 3 * pixelsPerUnit(), 0});
        t.frame();
        t.frame();
        // The finger went 3 units outwards, yet the camera gives SPRING_DISTANCE only: it stands
        // below -6 at the time machine and above 12 at lot 2.
        EXPECT_NEAR(x(), c - outwards * CameraDragBetweenLots::SPRING_DISTANCE, 1e-4);
        EXPECT_FALSE(arrowShown(selector->leftBtn)) << "arrows hidden while dragging";
        EXPECT_FALSE(arrowShown(selector->rightBtn));
        input().release(input().position());
        t.frame();
        settle();
        EXPECT_FLOAT_EQ(x(), c);
        EXPECT_EQ(selector->currentLotIndex, from);
        EXPECT_EQ(arrowShown(selector->leftBtn), from >= 0) << "arrows back after the snap";
        EXPECT_EQ(arrowShown(selector->rightBtn), from < 2);
    }
    EXPECT_EQ(count("SwitchLot"), 0);
}

// The midpoints are 3 between lots 0 and 1, and -3 between the time machine and lot 0. A tie goes
// to the lower lot in the first case and to the lot in the second, so -1 needs a position beyond
// -3.
TEST_F(SwipeTest, NearestLocationPrefersLotsAndTheFirstOfEquals) {
    EXPECT_EQ(CameraDragBetweenLots::NearestLocation(*selector, 2.9f), 0);
    EXPECT_EQ(CameraDragBetweenLots::NearestLocation(*selector, 3.0f), 0) << "first of equals";
    EXPECT_EQ(CameraDragBetweenLots::NearestLocation(*selector, 3.1f), 1);
    EXPECT_EQ(CameraDragBetweenLots::NearestLocation(*selector, 100), 2);
    EXPECT_EQ(CameraDragBetweenLots::NearestLocation(*selector, -3.0f), 0) << "lots first";
    EXPECT_EQ(CameraDragBetweenLots::NearestLocation(*selector, -3.1f), -1);
}

TEST_F(SwipeTest, AFingerTakesOverFromAnArrowsTravel) {
    selector->OnRightBtnClick();  // towards lot 1 in 0.15 s
    t.frames(2);
    const float ppu = pixelsPerUnit();
    input().press({270, 480});
    t.frame();
    input().moveTo({270 + 10, 480});  // a horizontal drag at once
    t.frame();
    const float taken = x();
    ASSERT_GT(taken, 0);
    ASSERT_LT(taken, 6);
    for (int i = 1; i <= 30; ++i) {
        input().moveTo({270 + 10 + 0.1f * ppu * i, 480});
        t.frame();
        ASSERT_LE(x(), taken) << "frame " << i << ": the arrow's travel does not pull it on";
    }
    // Thirty steps of 0.1 unit move the finger 3 to the right. As the camera was taken between 0
    // and 6, it ends between -3 and 3, where lot 0 is nearest.
    EXPECT_NEAR(x(), taken - 3, 1e-3);
    input().release(input().position());
    t.frame();
    settle();
    EXPECT_FLOAT_EQ(x(), 0);
    EXPECT_EQ(selector->currentLotIndex, 0);
}

TEST_F(SwipeTest, DuringTheAgeChangeTheCameraWaitsAtTheStart) {
    selector->GoToIndex(2, false);
    auto& ages = scene().createObject("AgesManager").addComponent<AgesManager>();
    ages.goingToNextAge = true;
    t.frame();
    EXPECT_FLOAT_EQ(x(), 0);
    dragUnits({270, 480}, {-4.0f, 0}, 20);
    EXPECT_FLOAT_EQ(x(), 0) << "whatever the gesture";
    EXPECT_EQ(count("SwitchLot"), 0);

    ages.goingToNextAge = false;
    // With the flag cleared, lot 0 is selected again so that four units reach x = 4, past the mark
    // at 3, and snap to lot 1.
    selector->GoToIndex(0, false);  // where the new age begins
    dragUnits({270, 480}, {-4.0f, 0}, 60);
    settle();
    EXPECT_FLOAT_EQ(x(), 6) << "back to work afterwards";
}

TEST_F(SwipeTest, VerticalDragsAndTapsKeepTheLot) {
    selector->GoToIndex(1, false);
    // Four units of vertical travel against half a unit sideways: the gesture does not count as a
    // swipe.
    dragUnits({270, 480}, {0.5f, 4.0f}, 20);
    tap({300, 500});
    settle();
    EXPECT_FLOAT_EQ(x(), 6);
    EXPECT_EQ(selector->currentLotIndex, 1);
    EXPECT_EQ(count("SwitchLot"), 0);
}
