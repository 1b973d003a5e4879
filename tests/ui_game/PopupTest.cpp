/*
 * Steps a popup and a toggle switch through their animations frame by frame and checks the states
 * on the way and at the end. A template is instantiated under an overlay canvas, and the first
 * frame lets the widget settle into its starting state. After that the tests call it directly or
 * click it through the UI driver, then count frames of 1/60 s against the animation lengths. The
 * popup runs on game time and the switch on real time, which the tests tell apart by setting the
 * time scale to 0. The popups share one static "one is open" flag, so it is cleared before and
 * after each popup test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/Tweens.h"
#include "engine/ui/UiTestDriver.h"
#include "ui/Popup.h"
#include "ui/UISwitch.h"
#include "ui/UiFixture.h"

using eng::Vec2;
using smokestack::Popup;
using smokestack::UISwitch;

namespace {

// Differs from 1 so that a mask fading to full opacity, not to its authored alpha, would be
// noticed.
constexpr float kMaskAlpha = 0.6f;

// Canvas/<name>: a popup with Container/Mask, Container/Panel/Close and an external close
// button Canvas/<name>Close outside the container.
class PopupTest : public ui_testing::UiFixture {
protected:
    // These initialisers use the base fixture's engine and scene, which exist by then because the
    // base is constructed first.
    eng::UiTestDriver driver{t.engine()};
    eng::Canvas& canvas = overlayCanvas();

    void SetUp() override { Popup::setIsOneOpen(false); }
    void TearDown() override { Popup::setIsOneOpen(false); }

    // Static, so that the scene builders passed to loadScene can use it without capturing the
    // fixture. The inner lambda copies the name and therefore does not depend on the caller's
    // string, however late it runs.
    static eng::PrefabPtr popupTemplate(const std::string& name) {
        return eng::makePrefab(name, [name](eng::GameObject& root) {
            eng::Scene& s = root.scene();
            eng::RectTransform::ensure(root).stretchToParent();
            auto& container = eng::RectTransform::create(s, "Container", &root);
            container.stretchToParent();
            auto& mask = eng::RectTransform::create(s, "Mask", &container.gameObject());
            mask.stretchToParent();
            auto& maskImage = mask.gameObject().addComponent<eng::Image>();
            maskImage.color = {0, 0, 0, kMaskAlpha};
            maskImage.raycastTarget = true;
            auto& panel = eng::RectTransform::create(s, "Panel", &container.gameObject());
            panel.setSizeDelta({400, 400});
            panel.gameObject().addComponent<eng::Image>().raycastTarget = true;
            auto& close = eng::RectTransform::create(s, "Close", &panel.gameObject());
            close.setSizeDelta({80, 80});
            close.setAnchoredPosition({150, 150});
            close.gameObject().addComponent<eng::Image>();
            auto& closeButton = close.gameObject().addComponent<eng::Button>();
            // Hangs on the root beside the container, at Canvas/Shop/ShopClose for a popup named
            // Shop. Deactivating the container does not hide it, so the popup has to switch it
            // separately, and the tests check both.
            auto& external = eng::RectTransform::create(s, name + "Close", &root);
            external.setSizeDelta({80, 80});
            external.setAnchoredPosition({0, -400});
            external.gameObject().addComponent<eng::Image>();

            // The references are filled in after the component is added, so the popup can read the
            // mask's authored alpha only once they are set. The first test checks that it has done
            // so by the time the instance is returned.
            auto& p = root.addComponent<Popup>();
            p.container = eng::Ref<eng::GameObject>(container.gameObject());
            p.mask = eng::Ref<eng::Image>(maskImage);
            p.popup = eng::Ref<eng::GameObject>(panel.gameObject());
            p.closeBtns.emplace_back(closeButton);
            p.externalCloseBtn = eng::Ref<eng::GameObject>(external.gameObject());
        });
    }

    // Runs no frame, so the popup has not yet done its closing at start; the caller decides what
    // happens before that.
    Popup& makePopup(const std::string& name) {
        eng::GameObject& o = scene().instantiate(*popupTemplate(name), &canvas.gameObject());
        // The driver finds elements by path, such as Canvas/Shop/Container, so the instance needs
        // exactly this name.
        o.setName(name);
        return *o.getComponent<Popup>();
    }

    static float panelScale(Popup& p) { return p.popup->transform().localScale().x; }
    static float maskAlpha(Popup& p) { return p.mask->color.a; }
};

}  // namespace

TEST_F(PopupTest, StartsClosedThenShowsWithItsAnimation) {
    Popup& p = makePopup("Shop");
    int opens = 0, closes = 0;
    p.OnOpen.add([&] { ++opens; });
    // Added before the first frame so that the closing at start is counted too.
    p.OnClose.add([&] { ++closes; });
    EXPECT_FLOAT_EQ(p.maskAlpha, kMaskAlpha);  // taken when created
    t.frame();
    EXPECT_EQ(closes, 1);  // closed at start
    EXPECT_FALSE(p.isOpen());
    EXPECT_FALSE(driver.isVisible("Canvas/Shop/Container"));
    EXPECT_FALSE(driver.isVisible("Canvas/Shop/ShopClose"));

    p.Show();
    // Everything from here to the panel's scale is checked without a frame in between: Show()
    // raises the event, sets the flags, activates the objects and puts the animation at its first
    // position within the call.
    EXPECT_EQ(opens, 1);
    EXPECT_TRUE(p.isOpen());
    EXPECT_TRUE(Popup::isOneOpen());
    EXPECT_TRUE(p.container->activeSelf());
    EXPECT_TRUE(p.externalCloseBtn->activeSelf());
    EXPECT_EQ(maskAlpha(p), 0.0f);
    EXPECT_EQ(panelScale(p), Popup::PANEL_SHOW_FROM);

    // The panel overshoots (back-out) and settles at 1 after 0.2 s; the mask takes 0.3 s.
    float largest = 0;
    for (int i = 0; i < 12; ++i) {  // 0.2 s
        t.frame();
        // The overshoot is visible only on the way, as the panel ends at exactly 1, so the largest
        // scale is collected frame by frame.
        largest = std::max(largest, panelScale(p));
    }
    EXPECT_GT(largest, 1.01f);
    EXPECT_FLOAT_EQ(panelScale(p), 1.0f);
    EXPECT_GT(maskAlpha(p), 0.0f);
    EXPECT_LT(maskAlpha(p), kMaskAlpha);
    t.frames(6);  // 0.3 s
    EXPECT_FLOAT_EQ(maskAlpha(p), kMaskAlpha);
    EXPECT_TRUE(driver.isVisible("Canvas/Shop/Container/Panel"));
}

TEST_F(PopupTest, HideAnimatesOutThenCloses) {
    Popup& p = makePopup("Shop");
    int closes = 0;
    t.frame();
    // Added after the first frame, so the closing at start is not counted and the total stays 0
    // until the hide has finished.
    p.OnClose.add([&] { ++closes; });
    p.Show();
    // 20 frames are 0.33 s, past both the panel's 0.2 s and the mask's 0.3 s.
    t.frames(20);

    p.Hide();
    t.frames(3);  // 0.05 s: shrinking, still open
    EXPECT_TRUE(p.isOpen());
    EXPECT_LT(panelScale(p), 1.0f);
    EXPECT_LT(maskAlpha(p), kMaskAlpha);
    EXPECT_EQ(closes, 0);
    // 3 + 4 frames make about 0.117 s, just over the 0.1 s of the hide. The popup counts as open,
    // and OnClose stays silent, until that animation ends.
    t.frames(4);  // past 0.1 s
    EXPECT_FALSE(p.isOpen());
    EXPECT_FALSE(Popup::isOneOpen());
    EXPECT_EQ(closes, 1);
    EXPECT_FLOAT_EQ(panelScale(p), Popup::PANEL_HIDE_TO);
    EXPECT_FALSE(p.container->activeSelf());
    EXPECT_FALSE(p.externalCloseBtn->activeSelf());

    // Shown again, it animates from the start once more (the mask to its authored alpha).
    p.Show();
    t.frames(20);
    // The hide has faded the mask's own colour, so the target has to come from the alpha stored at
    // creation.
    EXPECT_FLOAT_EQ(maskAlpha(p), kMaskAlpha);
    EXPECT_FLOAT_EQ(panelScale(p), 1.0f);
}

TEST_F(PopupTest, CloseButtonHidesThePopup) {
    Popup& p = makePopup("Shop");
    t.frame();
    p.Show();
    t.frames(20);
    ASSERT_TRUE(driver.click("Canvas/Shop/Container/Panel/Close")) << driver.lastError();
    // 8 frames are 0.13 s: the button starts the animated hide, which needs its 0.1 s before the
    // popup is closed.
    t.frames(8);
    EXPECT_FALSE(p.isOpen());
    EXPECT_FALSE(driver.isVisible("Canvas/Shop/Container"));
}

TEST_F(PopupTest, AnimationsFollowGameTime) {
    Popup& p = makePopup("Shop");
    t.frame();
    t.time().setTimeScale(0);
    p.Show();
    // A full second of real frames, several times the length of the animation, so a popup running
    // on real time would have finished.
    t.frames(60);
    EXPECT_EQ(panelScale(p), Popup::PANEL_SHOW_FROM);  // the frozen clock holds it
    EXPECT_TRUE(Popup::isOneOpen());                   // it counts as open at once
    t.time().setTimeScale(0.5f);
    t.frames(12);  // 0.1 s of game time: the mask is a third of the way
    EXPECT_GT(maskAlpha(p), 0.0f);
    EXPECT_LT(maskAlpha(p), kMaskAlpha);
    // 12 + 26 frames at half speed are about 0.317 s of game time.
    t.frames(26);  // past 0.3 s of game time
    EXPECT_FLOAT_EQ(maskAlpha(p), kMaskAlpha);
    EXPECT_FLOAT_EQ(panelScale(p), 1.0f);
}

TEST_F(PopupTest, ShowDuringHideKeepsThePopupOpen) {
    Popup& p = makePopup("Shop");
    t.frame();
    p.Show();
    t.frames(20);
    p.Hide();
    t.frames(3);
    // The hide is half done here, 0.05 s into its 0.1 s. If its completion still ran, it would
    // deactivate the container and clear the shared flag under the reopened popup.
    p.Show();  // the hide's end must not close it
    // 0.5 s covers both the moment the old hide would have ended and the whole new show.
    t.frames(30);
    EXPECT_TRUE(p.isOpen());
    EXPECT_TRUE(Popup::isOneOpen());
    EXPECT_FLOAT_EQ(panelScale(p), 1.0f);
    EXPECT_TRUE(p.container->activeSelf());
}

TEST_F(PopupTest, SharedFlagFollowsTheLastPopupOpenedOrClosed) {
    Popup& a = makePopup("A");
    Popup& b = makePopup("B");
    t.frame();
    EXPECT_FALSE(Popup::isOneOpen());
    a.Show();
    EXPECT_TRUE(Popup::isOneOpen());
    b.Show();
    // Close() takes effect within the call, without the animation that Hide() plays.
    a.Close();  // not a count: closing one clears it although the other is up
    EXPECT_FALSE(Popup::isOneOpen());
    EXPECT_TRUE(b.isOpen());
    // Showing a popup that is already open still raises the shared flag again.
    b.Show();
    EXPECT_TRUE(Popup::isOneOpen());
    b.Close();
    EXPECT_FALSE(Popup::isOneOpen());
}

namespace {
// Opens a popup while the scene is being made (the away-gains report does this).
struct OpensAtCreation : eng::Component {
    eng::Ref<Popup> target;
    // Runs while the scene is being built, ahead of the first frame in which popups close
    // themselves. Were the target not yet assigned at this point, nothing would be shown and the
    // test's check that Away is open would fail.
    void Awake() override {
        if (Popup* p = target.get()) p->Show();
    }
};
}  // namespace

TEST_F(PopupTest, APopupShownWhileTheSceneIsMadeStaysOpen) {
    Popup::setIsOneOpen(true);  // left over from an earlier scene
    // Away is shown during creation and Other is not. In the first frame Away must skip its
    // closing at start, and Other's closing must not clear the flag while Away is up.
    t.engine().loadScene([](eng::Scene& s) {
        auto& c = eng::RectTransform::create(s, "Loaded");
        c.gameObject().addComponent<eng::Canvas>();
        auto& away = s.instantiate(*popupTemplate("Away"), &c.gameObject());
        auto& other = s.instantiate(*popupTemplate("Other"), &c.gameObject());
        other.setName("Other");
        away.setName("Away");
        s.createObject("Report").addComponent<OpensAtCreation>().target =
            eng::Ref<Popup>(away.getComponent<Popup>());
    });
    t.frame();
    // Looked up by path because the references inside the builder ended with it.
    Popup* away = scene().findObject("Loaded/Away")->getComponent<Popup>();
    Popup* other = scene().findObject("Loaded/Other")->getComponent<Popup>();
    EXPECT_TRUE(away->isOpen());
    EXPECT_TRUE(away->container->activeSelf());
    EXPECT_FALSE(other->isOpen());
    EXPECT_TRUE(Popup::isOneOpen());
    away->Close();
    EXPECT_FALSE(Popup::isOneOpen());

    // With nothing up, the closing at start clears a flag left from before.
    Popup::setIsOneOpen(true);
    // Nothing shows the lone popup, so its closing at start is what resets the flag.
    t.engine().loadScene([](eng::Scene& s) {
        auto& c = eng::RectTransform::create(s, "Reloaded");
        c.gameObject().addComponent<eng::Canvas>();
        s.instantiate(*popupTemplate("Lone"), &c.gameObject());
    });
    t.frame();
    EXPECT_FALSE(Popup::isOneOpen());
}

// Container, mask, panel and buttons are all left unset, so Show() and Hide() have to cope with
// empty references. With no panel to animate, Hide() completes within the call instead of after
// 0.1 s.
TEST_F(PopupTest, PopupWithoutPanelClosesAtOnce) {
    auto& root = element("Bare", canvas.gameObject());
    auto& p = root.gameObject().addComponent<Popup>();
    t.frame();
    p.Show();
    EXPECT_TRUE(p.isOpen());
    p.Hide();
    EXPECT_FALSE(p.isOpen());
    EXPECT_FALSE(Popup::isOneOpen());
}

// ---- UISwitch ----

namespace {

class SwitchTest : public ui_testing::UiFixture {
protected:
    eng::UiTestDriver driver{t.engine()};
    eng::Canvas& canvas = overlayCanvas();
    // Filled in by SetUp, once the instance exists.
    UISwitch* toggle = nullptr;

    void SetUp() override {
        auto prefab = eng::makePrefab("Switch", [](eng::GameObject& root) {
            auto& rt = eng::RectTransform::ensure(root);
            rt.setSizeDelta({200, 100});
            auto& track = root.addComponent<eng::Image>();
            track.raycastTarget = true;
            auto& off = eng::RectTransform::create(root.scene(), "Off", &root);
            auto& knob = eng::RectTransform::create(root.scene(), "Knob", &root);
            knob.setSizeDelta({90, 90});
            auto& s = root.addComponent<UISwitch>();
            s.background = eng::Ref<eng::Image>(track);
            s.off = eng::Ref<eng::RectTransform>(off);
            s.handle = eng::Ref<eng::RectTransform>(knob);
        });
        eng::GameObject& o = scene().instantiate(*prefab, &canvas.gameObject());
        o.setName("Switch");
        toggle = o.getComponent<UISwitch>();
        // Lets the switch apply its starting state to the knob, the track and the Off element
        // before a test reads them.
        t.frame();
    }

    eng::RectTransform& knob() { return *toggle->handle; }
    float offScale() { return toggle->off->transform().localScale().x; }
    eng::Color trackColor() { return toggle->background->color; }
};

}  // namespace

// Off means the knob's anchor and pivot at Min, the Off element at full scale and the track in
// offColor; the on state is Max, scale 0 and onColor.
TEST_F(SwitchTest, ShowsItsStateFromTheStart) {
    EXPECT_FALSE(toggle->Get());
    EXPECT_EQ(knob().anchorMin(), UISwitch::Min);
    EXPECT_EQ(knob().pivot(), UISwitch::Min);
    EXPECT_EQ(offScale(), 1.0f);
    EXPECT_EQ(trackColor(), toggle->offColor);
}

TEST_F(SwitchTest, TapSlidesTheKnobOnRealTime) {
    t.time().setTimeScale(0);  // the slide does not wait for the game clock
    ASSERT_TRUE(driver.click("Canvas/Switch")) << driver.lastError();
    // The logical state flips with the tap, while the knob, the scale and the colour are still to
    // follow.
    EXPECT_TRUE(toggle->Get());
    EXPECT_TRUE(toggle->animating());
    t.frames(3);  // a little later, part of the way
    float x = knob().anchorMin().x;
    EXPECT_GT(x, 0.0f);
    EXPECT_LT(x, 1.0f);
    EXPECT_GT(offScale(), 0.0f);
    EXPECT_LT(offScale(), 1.0f);
    // 3 + 12 frames are 0.25 s, past the 0.2 s slide.
    t.frames(12);  // past 0.2 s
    EXPECT_FALSE(toggle->animating());
    // Back at 0 once the slide is over, alongside animating() turning false.
    EXPECT_EQ(toggle->startTime, 0.0f);
    EXPECT_EQ(knob().anchorMin(), UISwitch::Max);
    EXPECT_EQ(knob().anchorMax(), UISwitch::Max);
    // The pivot travels together with the anchors, so at either end the knob lies against the edge
    // of the track instead of being centred on it.
    EXPECT_EQ(knob().pivot(), UISwitch::Max);
    EXPECT_EQ(offScale(), 0.0f);
    EXPECT_EQ(trackColor(), toggle->onColor);

    ASSERT_TRUE(driver.click("Canvas/Switch"));
    t.frames(15);
    EXPECT_FALSE(toggle->Get());
    EXPECT_EQ(knob().pivot(), UISwitch::Min);
    EXPECT_EQ(trackColor(), toggle->offColor);
}

TEST_F(SwitchTest, TwoTapsWithinTheSlideFlipItOnce) {
    // The driver's click takes two frames (1/30 s): both taps land within 0.2 s.
    ASSERT_TRUE(driver.click("Canvas/Switch"));
    // Falls within the running slide and is ignored; had it counted, the switch would be off again
    // at the end.
    ASSERT_TRUE(driver.click("Canvas/Switch"));
    t.frames(15);
    EXPECT_TRUE(toggle->Get());
    EXPECT_EQ(knob().pivot(), UISwitch::Max);
}

TEST_F(SwitchTest, SetJumpsOrSlidesAndIsIgnoredWhileSliding) {
    // The second argument chooses a jump, which ends within the call; false starts a slide.
    toggle->Set(true, true);
    EXPECT_FALSE(toggle->animating());
    EXPECT_EQ(knob().pivot(), UISwitch::Max);
    // Setting the current value starts no slide, even though one is asked for.
    toggle->Set(true, false);  // already on
    EXPECT_FALSE(toggle->animating());

    toggle->Set(false, false);
    EXPECT_TRUE(toggle->animating());
    // Even a jump is refused during a slide, so a caller has to wait for animating() to turn false
    // before setting a new value.
    toggle->Set(true, true);  // ignored while sliding
    EXPECT_FALSE(toggle->Get());
    t.frames(15);
    EXPECT_EQ(knob().pivot(), UISwitch::Min);

    // With no duration a tap still needs one frame before the end position shows, unlike Set()
    // with a jump.
    toggle->duration = 0;  // no slide: the next frame shows the end
    toggle->Tap();
    t.frame();
    EXPECT_FALSE(toggle->animating());
    EXPECT_EQ(knob().pivot(), UISwitch::Max);
}
