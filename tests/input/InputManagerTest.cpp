/*
 * Tests the input layer by playing pointer gestures frame by frame and checking what the
 * components report. The fixture puts an input manager in a scene with an event system. Each test
 * queues presses, moves and releases on the simulated input, then runs a frame, because components
 * react only when a frame runs. The popup flag and the drag hooks are static state shared between
 * tests, so the fixture resets them. Later tests cover components that read the pointer
 * themselves: 3D buttons, held-button repeats, tap circles, the finger cursor and the
 * generated-style touch action set.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/GameHooks.h"
#include "engine/PrefsStore.h"
#include "engine/Tweens.h"
#include "engine/ui/Collider.h"
#include "input/Button3D.h"
#include "input/ButtonRepeat.h"
#include "input/FingerPressManager.h"
#include "input/InputManager.h"
#include "input/InputSystemControls.h"
#include "input/TapCircle.h"
#include "input/TapCircleSpawner.h"
#include "ui/Popup.h"
#include "ui/UiFixture.h"

using eng::Vec2;
using smokestack::DragState;
using smokestack::InputManager;
using smokestack::Popup;
using testing_support::LogCapture;

namespace {

// A screen with the event system and the scene's input manager.
class InputTest : public ui_testing::UiFixture {
protected:
    // Created while the fixture is constructed, before SetUp runs, so the base class must already
    // offer a usable scene in its constructor.
    InputManager& manager = scene().createObject("InputManager").addComponent<InputManager>();

    // The flag is static, so a test that left it set would stop gestures in the next one.
    void SetUp() override { Popup::setIsOneOpen(false); }
    void TearDown() override {
        Popup::setIsOneOpen(false);
        // The hooks are static too. Clearing them keeps a later test from calling into a manager
        // whose scene is gone.
        smokestack::GameHooks::dragInProgress = nullptr;
        smokestack::WorldHooks::dragRunning = nullptr;
    }

    // Down at `from`, one frame, over to `to`, one frame: the state the gesture then has.
    DragState dragFromTo(Vec2 from, Vec2 to) {
        // The press needs a frame of its own, so that the gesture starts at `from` and the move is
        // measured against it. The pointer is still down on return, so the caller must end the
        // gesture with release().
        input().press(from);
        t.frame();
        input().moveTo(to);
        t.frame();
        return manager.dragState();
    }
    void release() {
        // Releases where the pointer already is, so the release adds no movement that could change
        // the gesture.
        input().release(input().position());
        t.frame();
    }
};

// Point at `length` from `from`, with the angle counted from the right towards up. For example, 29
// degrees and 100 units from {270, 480} give about {357.5, 528.5}.
Vec2 atAngle(float degrees, float length, Vec2 from) {
    float r = degrees * eng::kDeg2Rad;
    return {from.x + std::cos(r) * length, from.y + std::sin(r) * length};
}

}  // namespace

TEST_F(InputTest, DragClassification) {
    struct Case {
        const char* name;
        Vec2 to;  // relative to the press
        DragState expected;
    };
    const Vec2 p{270, 480};
    auto rel = [&](Vec2 d) { return p + d; };
    // Two rules are pinned from both sides. Distance: {3, 4} is 5 units long and stays undecided,
    // while 6 units decide. Direction: 29 degrees off the horizontal axis is still horizontal and
    // 31 is vertical, checked on both sides and above and below, so the split is not at 45
    // degrees.
    const std::vector<Case> cases = {
        {"tap", rel({0, 0}), DragState::Undecided},
        {"4 units right", rel({4, 0}), DragState::Undecided},
        {"exactly the threshold", rel({3, 4}), DragState::Undecided},
        {"6 units right", rel({6, 0}), DragState::Horizontal},
        {"6 units up", rel({0, 6}), DragState::Vertical},
        {"far left", rel({-200, 0}), DragState::Horizontal},
        {"far down", rel({0, -200}), DragState::Vertical},
        {"29 degrees up right", atAngle(29, 100, p), DragState::Horizontal},
        {"29 degrees down left", atAngle(180 + 29, 100, p), DragState::Horizontal},
        {"29 degrees up left", atAngle(180 - 29, 100, p), DragState::Horizontal},
        {"31 degrees up right", atAngle(31, 100, p), DragState::Vertical},
        {"31 degrees down right", atAngle(-31, 100, p), DragState::Vertical},
        {"31 degrees down left", atAngle(180 + 31, 100, p), DragState::Vertical},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Also proves that the release of the previous case cleared the state, since all cases
        // share one manager.
        EXPECT_EQ(manager.dragState(), DragState::None);
        EXPECT_EQ(dragFromTo(p, c.to), c.expected);
        // The start point stays at the press even after the pointer has moved away.
        EXPECT_EQ(manager.initMousePos(), p);
        release();
        EXPECT_EQ(manager.dragState(), DragState::None);
    }
}

TEST_F(InputTest, DecisionIsFinalUntilThePointerGoesUp) {
    EXPECT_EQ(dragFromTo({100, 100}, {160, 100}), DragState::Horizontal);
    // The pointer is now 60 right and 500 up from the press, about 83 degrees, which would count
    // as vertical if the direction were judged again.
    input().moveTo({160, 600});  // now mostly upwards from the press
    t.frame();
    EXPECT_EQ(manager.dragState(), DragState::Horizontal);
    EXPECT_TRUE(InputManager::DragInProgress());
    // ASSERT rather than EXPECT, because the lines below call the hooks and must not run if they
    // are empty.
    ASSERT_TRUE(smokestack::GameHooks::dragInProgress);
    ASSERT_TRUE(smokestack::WorldHooks::dragRunning);
    EXPECT_TRUE(smokestack::GameHooks::dragInProgress());
    EXPECT_TRUE(smokestack::WorldHooks::dragRunning());
    release();
    EXPECT_FALSE(smokestack::WorldHooks::dragRunning());

    // An undecided touch is no drag for the tap controls.
    input().press({100, 100});
    t.frame();
    EXPECT_EQ(manager.dragState(), DragState::Undecided);
    EXPECT_FALSE(smokestack::GameHooks::dragInProgress());
    release();

    // A press and a release in one frame end the gesture in that frame.
    input().press({300, 300});
    input().release({300, 300});
    t.frame();
    EXPECT_EQ(manager.dragState(), DragState::None);
    // The press is still taken in, as its position is recorded, although the state is back to None
    // by the end of the same frame.
    EXPECT_EQ(manager.initMousePos(), (Vec2{300, 300}));
}

namespace {
// Notes the drag state each frame, as the camera controls do.
struct StateReader : eng::Component {
    std::vector<DragState> seen;
    // Looks the manager up on each update, so the reader can be created before the manager exists.
    void Update() override { seen.push_back(InputManager::instance()->dragState()); }
};
}  // namespace

TEST_F(InputTest, UpdatesBeforeEveryOtherComponent) {
    // A reader made before the manager still sees the state of the frame it runs in.
    scene().destroyImmediate(manager.gameObject());
    // The fixture's `manager` reference now names a destroyed component, so the rest of this test
    // goes through instance() only.
    auto& reader = scene().createObject("Camera").addComponent<StateReader>();
    scene().createObject("InputManager").addComponent<InputManager>();
    t.frame();
    // Drops the entry of the warm-up frame, leaving one entry for each of the three frames below.
    reader.seen.clear();
    input().press({100, 100});
    t.frame();
    input().moveTo({100, 150});
    t.frame();
    release();
    // If the reader ran ahead of the manager, each entry would lag by a frame: None, Undecided,
    // Vertical.
    EXPECT_EQ(reader.seen,
              (std::vector<DragState>{DragState::Undecided, DragState::Vertical, DragState::None}));
}

TEST_F(InputTest, FollowPositionIsSmoothedAndPressesAreLogged) {
    manager.followMouseLerp = 0.5f;
    LogCapture log;
    input().press({100, 100});
    t.frame();
    // The log line shows the state before the frame changes it: a press logs None, and the release
    // further down logs Horizontal although the gesture then ends.
    EXPECT_TRUE(
        log.contains("InputManager.Update isMouseDown=True isMouseUp=False Popup.isOneOpen=False "
                     "dragState=None"));
    EXPECT_EQ(manager.followMousePos(), (Vec2{100, 100}));
    input().moveTo({200, 100});
    t.frame();
    // Each frame covers half of the remaining distance: 100 + 0.5 * (200 - 100) = 150, then 150 +
    // 0.5 * (200 - 150) = 175. The second step happens without any pointer movement, while
    // mousePosition() is unsmoothed.
    EXPECT_EQ(manager.followMousePos(), (Vec2{150, 100}));
    EXPECT_EQ(manager.mousePosition(), (Vec2{200, 100}));
    t.frame();
    EXPECT_EQ(manager.followMousePos(), (Vec2{175, 100}));
    release();
    EXPECT_TRUE(
        log.contains("isMouseDown=False isMouseUp=True Popup.isOneOpen=False "
                     "dragState=Horizontal"));
    // The flags only live within a frame.
    EXPECT_FALSE(manager.isMouseDown());
    EXPECT_FALSE(manager.isMouseUp());
}

TEST_F(InputTest, NoGestureStartsWhileAPopupIsOpen) {
    Popup::setIsOneOpen(true);
    // The same 200-unit move that is horizontal once the popup is closed. The release is also made
    // under the popup, so no half-finished gesture is carried into the second part.
    EXPECT_EQ(dragFromTo({100, 100}, {300, 100}), DragState::None);
    release();
    EXPECT_EQ(manager.dragState(), DragState::None);
    Popup::setIsOneOpen(false);
    EXPECT_EQ(dragFromTo({100, 100}, {300, 100}), DragState::Horizontal);
    release();
}

TEST_F(InputTest, AClickThatEndsADragStillSeesTheDrag) {
    eng::Canvas& canvas = overlayCanvas();
    // Large enough that a 60-unit drag from the centre stays on the button, which reaches 250
    // units each way, so the release still counts as a click.
    eng::Button& big = button("Big", canvas.gameObject(), {0, 0}, {500, 500});
    std::vector<DragState> seen;
    std::vector<bool> hookSaid;
    // Reads the state inside the click callback. The click must arrive before the manager clears
    // the gesture in the release frame, or a handler could not tell a drag from a tap.
    big.onClick.add([&] {
        seen.push_back(manager.dragState());
        hookSaid.push_back(smokestack::GameHooks::dragInProgress());
    });
    const Vec2 c = screenCenter();

    EXPECT_EQ(dragFromTo(c, c + Vec2{60, 0}), DragState::Horizontal);
    release();  // over the button it went down on: a click
    EXPECT_EQ(dragFromTo(c, c + Vec2{0, -60}), DragState::Vertical);
    release();
    tap(c);  // an ordinary tap
    EXPECT_EQ(seen, (std::vector<DragState>{DragState::Horizontal, DragState::Vertical,
                                            DragState::Undecided}));
    // The hook is false for the plain tap, because an undecided touch is not a drag.
    EXPECT_EQ(hookSaid, (std::vector<bool>{true, true, false}));
    EXPECT_EQ(manager.dragState(), DragState::None);
}

TEST_F(InputTest, Button3DClicksOnlyOnPressAndReleaseOverIt) {
    camera();
    auto& sign = scene().createObject("BuildSign");
    // The collider goes on first, since adding a Button3D to an object without one logs an error.
    sign.addComponent<eng::Collider>().size = {2, 2};
    auto& button3d = sign.addComponent<smokestack::Button3D>();
    int clicks = 0;
    button3d.onClick.add([&] { ++clicks; });
    const Vec2 on = screenCenter(), off{20, 20};

    input().press(on);
    t.frame();
    input().release(off);  // pressed here, released elsewhere
    t.frame();
    EXPECT_EQ(clicks, 0);
    input().press(off);
    t.frame();
    input().release(on);  // pressed elsewhere, released here
    t.frame();
    EXPECT_EQ(clicks, 0);
    tap(on);
    EXPECT_EQ(clicks, 1);
    // Leaving and coming back before the release still counts.
    input().press(on);
    t.frame();
    input().moveTo(off);
    t.frame();
    input().release(on);
    t.frame();
    EXPECT_EQ(clicks, 2);
}

TEST_F(InputTest, Button3DWithoutColliderSaysSo) {
    LogCapture log;
    scene().createObject("Sign").addComponent<smokestack::Button3D>();
    // No frame has run, so the error comes from adding the component itself. The ASSERT guards the
    // index on the next line.
    ASSERT_EQ(log.errors().size(), 1u);
    EXPECT_NE(log.errors()[0].find("Collider"), std::string::npos);
}

TEST_F(InputTest, HeldButtonRepeatsOnRealTime) {
    constexpr double dt = 1.0 / 128;  // exact in binary: no drift in the frame clock
    t.time().setTimeScale(0);         // the repeats do not depend on the game clock
    eng::Canvas& canvas = overlayCanvas();
    eng::Button& plus = button("Plus", canvas.gameObject());
    auto& repeat = plus.gameObject().addComponent<smokestack::ButtonRepeat>();
    std::vector<double> clicks;
    double pressedAt = 0;
    plus.onClick.add([&] { clicks.push_back(t.time().realtimeSinceStartup() - pressedAt); });

    input().press(screenCenter());
    t.frame(dt);
    pressedAt = t.time().realtimeSinceStartup();
    EXPECT_TRUE(repeat.m_pointerData.has_value());
    // Ends after 173 frames (1.35 * 128 = 172.8), past the repeat at 1.3 s and before one that
    // would be due at 1.4 s.
    while (t.time().realtimeSinceStartup() - pressedAt < 1.35)
        t.frame(dt);
    input().release(screenCenter());
    t.frame(dt);
    ASSERT_EQ(clicks.size(), 5u);  // four repeats and the click of the release
    const double expected[] = {1.0, 1.1, 1.2, 1.3};
    // A repeat can fire only when a frame runs, so it may be up to one frame late: 1.1 s falls
    // between frames 140 and 141 and is met at 141/128 = 1.1016 s.
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(clicks[i], expected[i], dt + 1e-6) << "repeat " << i;
    EXPECT_GE(clicks[4], 1.35);

    // About 2.3 s, longer than the 1 s wait before the first repeat, so a hold that survived the
    // release would show up as extra clicks.
    t.frames(300, dt);
    EXPECT_EQ(clicks.size(), 5u);
    EXPECT_FALSE(repeat.m_pointerData.has_value());
    EXPECT_EQ(repeat.m_lastTrigger, 0);
}

TEST_F(InputTest, RepeatStopsWhenTheButtonIsSwitchedOffWhileHeld) {
    eng::Canvas& canvas = overlayCanvas();
    eng::Button& plus = button("Plus", canvas.gameObject());
    auto& repeat = plus.gameObject().addComponent<smokestack::ButtonRepeat>();
    int clicks = 0;
    plus.onClick.add([&] { ++clicks; });
    input().press(screenCenter());
    t.frame();
    // Switching off must forget the hold. Switching on again with the pointer still down does not
    // resume it.
    repeat.setEnabled(false);
    repeat.setEnabled(true);
    t.frames(120);  // 2 s held
    // Checked before the release, which can produce a click of its own. Two seconds would
    // otherwise be enough for several repeats.
    EXPECT_EQ(clicks, 0);
    input().release(screenCenter());
    t.frame();
}

TEST_F(InputTest, TapCirclesGrowFadeFollowAndGo) {
    eng::Canvas& canvas = overlayCanvas();
    auto& layer = element("Taps", canvas.gameObject(), {0, 0}, {540, 960});
    auto& spawner = layer.gameObject().addComponent<smokestack::TapCircleSpawner>();
    // The prefab carries an Image because the fade is read from its colour's alpha.
    spawner.tapCircle = eng::makePrefab("Circle", [](eng::GameObject& o) {
        eng::RectTransform::ensure(o).setSizeDelta({96, 96});
        o.addComponent<eng::Image>();
        o.addComponent<smokestack::TapCircle>();
    });
    LogCapture log;
    input().press({100, 200});
    t.frame();
    EXPECT_TRUE(log.contains("spawn circle"));
    ASSERT_EQ(layer.gameObject().childCount(), 1);
    eng::GameObject* circle = layer.gameObject().child(0);
    // Tells whether the object still exists. The raw `circle` and `image` pointers must not be
    // used once the circle has gone.
    eng::Ref<eng::GameObject> alive(circle);
    auto* image = circle->getComponent<eng::Image>();
    // The tolerance leaves room for growth that already happens in the frame of the spawn.
    EXPECT_NEAR(circle->transform().localScale().x, smokestack::TapCircle::START_SCALE, 0.05f);
    EXPECT_EQ(circle->transform().position().x, 100);
    EXPECT_EQ(circle->transform().position().y, 200);

    input().moveTo({150, 260});  // it follows the finger
    t.frames(6);                 // 0.1 s
    EXPECT_EQ(circle->transform().position().x, 150);
    EXPECT_EQ(circle->transform().position().y, 260);
    float scale = circle->transform().localScale().x;
    // At 0.1 s of a life of about 0.25 s, both scale and alpha must lie strictly between their end
    // values.
    EXPECT_GT(scale, 0.1f);
    EXPECT_LT(scale, 1.0f);
    EXPECT_LT(image->color.a, 1.0f);
    EXPECT_GT(image->color.a, smokestack::TapCircle::END_ALPHA);

    t.frames(12);  // past 0.25 s in all
    // 18 frames make 0.3 s. The finger is still down here, so the circle ends by its own time and
    // not by the release.
    EXPECT_FALSE(alive.alive());
    input().release({150, 260});
    t.frame();
    // A second touch makes another circle.
    input().press({300, 300});
    t.frame();
    // One child, not two: the first circle was removed from the layer and not merely hidden.
    EXPECT_EQ(layer.gameObject().childCount(), 1);
}

TEST_F(InputTest, FingerCursorFollowsTheHeldPointer) {
    auto& cursor = scene().createObject("Cursor");
    auto& fingers = cursor.addComponent<smokestack::FingerPressManager>();
    auto& hand = scene().createObject("Finger", &cursor);
    auto& up = scene().createObject("Up", &hand);
    auto& down = scene().createObject("Down", &hand);
    // The component works through these references: it moves `finger` and switches between the two
    // child objects.
    fingers.finger = eng::Ref<eng::GameObject>(hand);
    fingers.fingerUp = eng::Ref<eng::GameObject>(up);
    fingers.fingerDown = eng::Ref<eng::GameObject>(down);

    input().moveTo({50, 60});
    t.frame();
    EXPECT_TRUE(up.activeSelf());
    EXPECT_FALSE(down.activeSelf());
    EXPECT_EQ(hand.transform().position().x, 0);  // not held: stays put
    input().press({80, 90});
    t.frame();
    EXPECT_FALSE(up.activeSelf());
    EXPECT_TRUE(down.activeSelf());
    input().moveTo({120, 130});
    t.frame();
    EXPECT_EQ(hand.transform().position().x, 120);
    EXPECT_EQ(hand.transform().position().y, 130);
    input().release({200, 200});
    t.frame();
    EXPECT_TRUE(up.activeSelf());
    // The hand keeps its last held position. The release at 200 changes the picture back but does
    // not move it.
    EXPECT_EQ(hand.transform().position().x, 120);
}

TEST_F(InputTest, GamerTagDefaultsToPlayerAndIsStored) {
    using smokestack::FingerPressManager;
    EXPECT_EQ(FingerPressManager::playerGamerTag(), "Player");
    // Reading the default must not write it. This relies on a store that has no such key when the
    // test starts.
    EXPECT_FALSE(eng::prefs().hasKey("GamerTag"));
    FingerPressManager::setPlayerGamerTag("Stoker[42]");
    EXPECT_EQ(eng::prefs().getString("GamerTag"), "Stoker[42]");
    EXPECT_EQ(FingerPressManager::playerGamerTag(), "Stoker[42]");
}

namespace {

// Notes every touch callback as "action:phase".
struct TouchJournal : smokestack::ITouchActions {
    std::vector<std::string> lines;
    // Anything neither started nor performed is written as canceled.
    static const char* phase(const smokestack::CallbackContext& c) {
        return c.started() ? "started" : c.performed() ? "performed" : "canceled";
    }
    void OnPosition(const smokestack::CallbackContext& c) override {
        lines.push_back(std::string("Position:") + phase(c));
    }
    void OnIsDown(const smokestack::CallbackContext& c) override {
        lines.push_back(std::string("IsDown:") + phase(c));
    }
    void OnIsUp(const smokestack::CallbackContext& c) override {
        lines.push_back(std::string("IsUp:") + phase(c));
    }
};

}  // namespace

TEST_F(InputTest, TouchActionSetDeliversPhasesToItsOneReceiver) {
    smokestack::InputSystemControls controls;
    EXPECT_TRUE(controls.controlSchemes().empty());
    EXPECT_EQ(controls.actions().size(), 3u);
    EXPECT_TRUE(controls.Contains(controls.Touch.IsUp()));
    EXPECT_FALSE(controls.Touch.enabled());

    TouchJournal first, second;
    controls.Touch.SetCallbacks(&first);
    // There is one receiver slot, so this call must also detach the first journal, whose list
    // stays empty below.
    controls.Touch.SetCallbacks(&second);  // replaces the first receiver
    controls.Enable();
    EXPECT_TRUE(controls.Touch.enabled());
    input().press({10, 10});
    t.frame();
    input().release({10, 10});
    t.frame();
    EXPECT_TRUE(first.lines.empty());
    // The order matters as well as the content: IsDown is canceled before IsUp is performed. The
    // release happens at the point of the press, and no further Position entry appears.
    EXPECT_EQ(second.lines,
              (std::vector<std::string>{"Position:started", "Position:performed", "IsDown:started",
                                        "IsDown:performed", "IsUp:started", "IsDown:canceled",
                                        "IsUp:performed"}));

    second.lines.clear();
    controls.Disable();
    input().press({20, 20});
    t.frame();
    EXPECT_TRUE(second.lines.empty());
    // A null receiver detaches the journal. Enabling the set afterwards is allowed and delivers
    // nothing to it.
    controls.Touch.SetCallbacks(nullptr);
    controls.Enable();
    input().release({20, 20});
    t.frame();
    EXPECT_TRUE(second.lines.empty());

    LogCapture log;
    EXPECT_THROW(controls.Touch.Get().action("Tap"), std::out_of_range);
    EXPECT_THROW(controls.asset()->actionMap("Mouse"), std::out_of_range);
    // Each failed lookup both throws and logs one error.
    EXPECT_EQ(log.errors().size(), 2u);
    controls.Dispose();
    // After Dispose even a plain accessor throws. Since std::out_of_range derives from
    // std::logic_error, this check would accept that type too.
    EXPECT_THROW(controls.Touch.Position(), std::logic_error);
}

TEST_F(InputTest, AReceiverMayDisposeItsActionSetInsideACallback) {
    auto controls = std::make_unique<smokestack::InputSystemControls>();
    int calls = 0;
    // The set is destroyed while it is delivering its own event, so delivery must not touch it
    // once the callback returns. The count is raised first because the reset may destroy this
    // callback along with the set.
    controls->Touch.IsDown().started.add([&](const smokestack::CallbackContext&) {
        ++calls;
        controls.reset();
    });
    controls->Enable();
    input().press({10, 10});
    t.frame();
    input().release({10, 10});
    t.frame();
    // Neither the rest of the press nor the release reaches the callback again.
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(controls, nullptr);
}
