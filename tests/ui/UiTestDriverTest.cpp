/*
 * Exercises the driver that lets tests operate a screen by slash-separated object paths: clicking,
 * dragging, reading labels, and asking what is visible or what lies under a point. The fixture
 * builds a HUD with a popup that starts closed, and click handlers open and close it, so a click's
 * effect shows in the popup's state and in a counter. Further tests change one property at a time
 * to see what makes an element count as visible, and cover drags and objects in the world.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/ui/Collider.h"
#include "engine/ui/UiTestDriver.h"

using eng::Vec2;

namespace {

// Canvas/HUD/SettingsButton opens Canvas/Settings: a full-screen mask that catches touches, a
// title and a close button with a label of its own.
class UiTestDriverTest : public ui_testing::UiFixture {
protected:
    eng::UiTestDriver driver{t.engine()};
    eng::Canvas& canvas = overlayCanvas();
    // Members are initialised in declaration order, and these initialisers build the tree: the
    // canvas must come before the HUD, and the HUD before its button.
    eng::RectTransform& hud = stretched("HUD", canvas.gameObject());
    eng::Button& settingsButton = button("SettingsButton", hud.gameObject(), {200, 400});
    // Created after the HUD, so as a later sibling it lies on top and its mask takes presses meant
    // for the HUD button.
    eng::RectTransform& settings = stretched("Settings", canvas.gameObject());
    int closes = 0;

    eng::RectTransform& stretched(const std::string& name, eng::GameObject& parent) {
        auto& rt = eng::RectTransform::create(scene(), name, &parent);
        rt.stretchToParent();
        return rt;
    }

    void SetUp() override {
        settings.gameObject().addComponent<eng::Image>().raycastTarget = true;
        auto& title = element("Title", settings.gameObject(), {0, 300}, {400, 80});
        title.gameObject().addComponent<eng::Label>().text = "Settings";
        eng::Button& close = button("Close", settings.gameObject(), {0, -300}, {200, 80});
        auto& closeText = element("Text", close.gameObject(), {0, 0}, {200, 80});
        closeText.gameObject().addComponent<eng::Label>().text = "Close";
        // Closing deactivates the parent of the very button whose click is being handled.
        close.onClick.add([this] {
            ++closes;
            settings.gameObject().setActive(false);
        });
        settingsButton.onClick.add([this] { settings.gameObject().setActive(true); });
        // Done last, so tests start with the popup closed but fully built and wired.
        settings.gameObject().setActive(false);
    }
};

}  // namespace

TEST_F(UiTestDriverTest, ClicksByPathThroughTheRealRouting) {
    EXPECT_FALSE(driver.isVisible("Canvas/Settings"));
    ASSERT_TRUE(driver.click("Canvas/HUD/SettingsButton")) << driver.lastError();
    EXPECT_TRUE(driver.lastError().empty());
    EXPECT_TRUE(driver.isVisible("Canvas/Settings"));
    EXPECT_EQ(driver.labelText("Canvas/Settings/Title"), "Settings");
    EXPECT_EQ(driver.labelText("Canvas/Settings/Close"), "Close");  // from its child label
    // No label at all is reported as nullopt, which differs from a label with empty text.
    EXPECT_EQ(driver.labelText("Canvas/HUD"), std::nullopt);

    // The open popup's mask covers the HUD button: the press happens, reaches the mask and the
    // driver says what it hit.
    EXPECT_TRUE(driver.click("Canvas/HUD/SettingsButton"));
    EXPECT_NE(driver.lastError().find("'Canvas/Settings'"), std::string::npos)
        << driver.lastError();
    EXPECT_TRUE(driver.click("Canvas/Settings/Close"));
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(driver.isVisible("Canvas/Settings"));

    EXPECT_FALSE(driver.click("Canvas/Nothing"));
    EXPECT_NE(driver.lastError().find("Canvas/Nothing"), std::string::npos);
    EXPECT_FALSE(driver.click("Canvas/Settings/Close"));  // inactive
    // Still 1: the refused click on the inactive button did not reach its handler.
    EXPECT_EQ(closes, 1);
    // Moves the button's centre to x 270 + 2000 = 2270, far beyond the 540 px wide screen.
    settingsButton.gameObject().getComponent<eng::RectTransform>()->setAnchoredPosition({2000, 0});
    EXPECT_FALSE(driver.click("Canvas/HUD/SettingsButton"));  // off screen
}

// The cases share one scene and run in order. Each changes at most one thing, and the loop then
// restores everything a case may touch, so a new case that alters something else needs its own
// reset there.
TEST_F(UiTestDriverTest, VisibilityNeedsActiveOnScreenAndOpaque) {
    auto& item = element("Item", hud.gameObject(), {0, 0}, {50, 50});
    auto& image = item.gameObject().addComponent<eng::Image>();
    auto& group = hud.gameObject().addComponent<eng::CanvasGroup>();
    auto& window = element("Window", hud.gameObject(), {0, -300}, {100, 100});
    window.gameObject().addComponent<eng::RectMask>();
    auto& inWindow = element("Row", window.gameObject(), {0, 0}, {50, 50});
    scene().createObject("Lamp");  // a world object

    struct Case {
        const char* what;
        std::function<void()> change;
        std::string path;
        bool visible;
    };
    const Case cases[] = {
        {"plain", [] {}, "Canvas/HUD/Item", true},
        {"group faded out", [&] { group.alpha = 0; }, "Canvas/HUD/Item", false},
        {"image faded out", [&] { image.color.a = 0; }, "Canvas/HUD/Item", false},
        {"scaled to nothing", [&] { item.transform().setLocalScale(0); }, "Canvas/HUD/Item", false},
        {"off screen",
         [&] {
             item.setAnchoredPosition({0, 2000});
         },
         "Canvas/HUD/Item", false},
        {"half off screen",
         [&] {
             // The centre moves to y 950, so the item spans 925..975 across the screen's top edge
             // at 960 and still counts as visible.
             item.setAnchoredPosition({0, 470});
         },
         "Canvas/HUD/Item", true},
        {"inactive", [&] { item.gameObject().setActive(false); }, "Canvas/HUD/Item", false},
        {"in its window", [] {}, "Canvas/HUD/Window/Row", true},
        {"scrolled out of its window",
         [&] {
             // The row moves to y 255..305, above the window's top edge at 230 but still on
             // screen, so only the mask can hide it.
             inWindow.setAnchoredPosition({0, 100});
         },
         "Canvas/HUD/Window/Row", false},
        {"world object", [] {}, "Lamp", true},
        {"missing", [] {}, "Canvas/HUD/Ghost", false},
    };
    for (const Case& c : cases) {
        c.change();
        // No frame is stepped after the change, so the answer must reflect the current state.
        EXPECT_EQ(driver.isVisible(c.path), c.visible) << c.what;
        // Undo for the next case.
        group.alpha = 1;
        image.color.a = 1;
        item.transform().setLocalScale(1);
        item.setAnchoredPosition({0, 0});
        item.gameObject().setActive(true);
        inWindow.setAnchoredPosition({0, 0});
    }
}

TEST_F(UiTestDriverTest, DragsAndWorldObjects) {
    // Logs only the begin and end of a drag and keeps just the latest position, so the checks do
    // not depend on how many moves are delivered in between.
    struct DragLog : eng::Component, eng::IDragHandler {
        std::vector<std::string> calls;
        Vec2 last;
        void OnBeginDrag(const eng::PointerEvent&) override { calls.push_back("begin"); }
        void OnDrag(const eng::PointerEvent& e) override { last = e.position; }
        void OnEndDrag(const eng::PointerEvent&) override { calls.push_back("end"); }
    };
    auto& pad = element("Pad", hud.gameObject(), {-100, 0}, {100, 100});
    pad.gameObject().addComponent<eng::Image>().raycastTarget = true;
    auto& log = pad.gameObject().addComponent<DragLog>();
    element("Target", hud.gameObject(), {100, 0}, {100, 100});
    ASSERT_TRUE(driver.dragTo("Canvas/HUD/Pad", "Canvas/HUD/Target", 5));
    EXPECT_EQ(log.calls, (std::vector<std::string>{"begin", "end"}));
    // The drag finishes at Target's centre, 270 + 100.
    EXPECT_NEAR(log.last.x, 370, 1e-3f);
    EXPECT_FALSE(driver.dragTo("Canvas/HUD/Pad", "Nowhere"));

    camera();
    auto& lot = scene().createObject("Lot");
    lot.transform().setPosition({1, 0, 0});
    int taps = 0;
    lot.addComponent<eng::Collider>().onClick.add([&] { ++taps; });
    std::optional<Vec2> at = driver.screenCenter("Lot");
    ASSERT_TRUE(at);
    // One unit right of the camera's axis at depth 10 is 83.138 px on screen.
    EXPECT_NEAR(at->x, 270 + 83.138f, 1e-2f);
    EXPECT_TRUE(driver.click("Lot")) << driver.lastError();
    EXPECT_EQ(taps, 1);
    // Target's rectangle covers x 320..420 and so includes this point, but it has no graphic to
    // catch the press, and the world object behind it is hit.
    EXPECT_EQ(driver.hitAt(*at), &lot);
    EXPECT_EQ(eng::UiTestDriver::pathOf(pad.gameObject()), "Canvas/HUD/Pad");
}
