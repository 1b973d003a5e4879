#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/ui/Collider.h"

using eng::Vec2;

namespace {

// Notes every pointer call it gets as "name:kind".
struct Recorder : eng::Component,
                  eng::IPointerDownHandler,
                  eng::IPointerUpHandler,
                  eng::IPointerClickHandler {
    std::vector<std::string>* journal;
    explicit Recorder(std::vector<std::string>* j) : journal(j) {}
    void OnPointerDown(const eng::PointerEvent&) override { journal->push_back(name() + ":down"); }
    void OnPointerUp(const eng::PointerEvent&) override { journal->push_back(name() + ":up"); }
    void OnPointerClick(const eng::PointerEvent&) override {
        journal->push_back(name() + ":click");
    }
};

class EventSystemTest : public ui_testing::UiFixture {
protected:
    std::vector<std::string> clicks;

    eng::Button& countedButton(const std::string& name, eng::GameObject& parent, Vec2 center = {},
                               Vec2 size = {100, 100}) {
        eng::Button& b = button(name, parent, center, size);
        b.onClick.add([this, name] { clicks.push_back(name); });
        return b;
    }

    // A 2x2-unit world canvas (200x200 canvas units at scale 0.01) at the world origin.
    eng::Canvas& worldCanvas(eng::Vec3 position = {0, 0, 0}) {
        auto& rt = eng::RectTransform::create(scene(), "WorldCanvas");
        auto& c = rt.gameObject().addComponent<eng::Canvas>();
        c.renderMode = eng::RenderMode::World;
        rt.transform().setPosition(position);
        rt.transform().setLocalScale(0.01f);
        rt.setSizeDelta({200, 200});
        return c;
    }

    eng::Collider& collider(const std::string& name, eng::Vec3 position, Vec2 size = {3, 3}) {
        auto& o = scene().createObject(name);
        o.transform().setPosition(position);
        auto& c = o.addComponent<eng::Collider>();
        c.size = size;
        c.onClick.add([this, name] { clicks.push_back(name); });
        return c;
    }
};

}  // namespace

TEST_F(EventSystemTest, OverlayThenWorldCanvasThenColliders) {
    camera();
    eng::Canvas& overlay = overlayCanvas();
    eng::Button& hud = countedButton("Hud", overlay.gameObject());
    eng::Canvas& world = worldCanvas();
    eng::Button& sign = countedButton("Sign", world.gameObject(), {0, 0}, {200, 200});
    collider("Far", {0, 0, 1}, {3, 3});
    collider("Near", {0, 0, 0.5f}, {3, 3});

    tap(screenCenter());
    hud.gameObject().setActive(false);
    tap(screenCenter());
    sign.gameObject().setActive(false);
    tap(screenCenter());
    EXPECT_EQ(clicks, (std::vector<std::string>{"Hud", "Sign", "Near"}));

    // Only the screen interface counts as "over the UI".
    EXPECT_FALSE(events.pointerOverUi(screenCenter()));
    hud.gameObject().setActive(true);
    EXPECT_TRUE(events.pointerOverUi(screenCenter()));
    EXPECT_TRUE(eng::pointerOverUi(screenCenter()));
    EXPECT_FALSE(eng::pointerOverUi({10, 10}));
    EXPECT_EQ(events.raycast({10, 10}).layer, eng::RaycastHit::Layer::None);
    EXPECT_EQ(events.raycast(screenCenter()).layer, eng::RaycastHit::Layer::Overlay);
}

TEST_F(EventSystemTest, WhatCatchesTouchesBlocksWhatLiesBelow) {
    camera();
    eng::Canvas& canvas = overlayCanvas();
    countedButton("Below", canvas.gameObject());
    // A later sibling lies on top; a plain image lets the pointer through until it catches it.
    auto& cover = element("Cover", canvas.gameObject(), {0, 0}, {300, 300});
    auto& image = cover.gameObject().addComponent<eng::Image>();
    collider("World", {0, 0, 0});

    tap(screenCenter());
    image.raycastTarget = true;
    tap(screenCenter());
    image.raycastTarget = false;
    tap(screenCenter());
    EXPECT_EQ(clicks, (std::vector<std::string>{"Below", "Below"}));

    // A button that is not interactable gets no click but still blocks the world.
    auto& off = countedButton("Off", canvas.gameObject(), {200, 0});
    off.interactable = false;
    auto& world = collider("BehindOff", {200 / 83.138f, 0, 0}, {1, 1});
    ASSERT_TRUE(world.screenQuad().contains({470, 480}));
    tap({470, 480});
    EXPECT_EQ(clicks.size(), 2u);
    off.interactable = true;
    tap({470, 480});
    EXPECT_EQ(clicks.back(), "Off");
}

TEST_F(EventSystemTest, CanvasGroupsGateClicksAndRaycasts) {
    eng::Canvas& canvas = overlayCanvas();
    countedButton("Back", canvas.gameObject());
    auto& panel = element("Panel", canvas.gameObject(), {0, 0}, {300, 300});
    auto& group = panel.gameObject().addComponent<eng::CanvasGroup>();
    eng::Button& front = countedButton("Front", panel.gameObject());

    group.interactable = false;
    tap(screenCenter());  // the front button still catches the touch but gets no click
    EXPECT_TRUE(clicks.empty());
    EXPECT_FALSE(front.isInteractable());
    group.blocksRaycasts = false;
    tap(screenCenter());  // now the touch goes through the panel to the button behind
    group.interactable = true;
    group.blocksRaycasts = true;
    tap(screenCenter());
    EXPECT_EQ(clicks, (std::vector<std::string>{"Back", "Front"}));
}

TEST_F(EventSystemTest, AClickIsAPressAndAReleaseOverTheSameButton) {
    eng::Canvas& canvas = overlayCanvas();
    countedButton("A", canvas.gameObject(), {-150, 0});
    countedButton("B", canvas.gameObject(), {150, 0});
    const Vec2 a{120, 480}, b{420, 480};

    input().press(a);
    t.frame();
    input().release(b);
    t.frame();
    EXPECT_TRUE(clicks.empty()) << "press on A, release on B";

    // Wandering off and back (a drag no list takes over) still clicks where it started.
    input().press(a);
    t.frame();
    input().moveTo({a.x, a.y + 200});
    t.frame();
    input().moveTo(a);
    t.frame();
    input().release(a);
    t.frame();

    // Press and release between two frames.
    input().press(b);
    input().release(b);
    t.frame();
    EXPECT_EQ(clicks, (std::vector<std::string>{"A", "B"}));

    // A fast double tap: released and pressed again between two frames, the old press ends
    // (and clicks) before the new one starts.
    input().press(a);
    t.frame();
    input().release(a);
    input().press(a);
    t.frame();
    EXPECT_EQ(clicks, (std::vector<std::string>{"A", "B", "A"}));
    input().release(a);
    t.frame();
    EXPECT_EQ(clicks, (std::vector<std::string>{"A", "B", "A", "A"}));
    clicks.resize(2);

    // A release with no press, and a press on nothing, click nothing.
    input().release(a);
    t.frame();
    input().press({5, 5});
    t.frame();
    input().release(a);
    t.frame();
    EXPECT_EQ(clicks.size(), 2u);
}

TEST_F(EventSystemTest, ClicksArriveBeforeUpdateInTheSameFrame) {
    // Like the input manager, a component that clears its state in Update must see the click
    // of this frame first.
    struct FrameWatcher : eng::Component {
        bool clicked = false;
        std::vector<bool> seen;
        void Update() override {
            seen.push_back(clicked);
            clicked = false;
        }
    };
    eng::Canvas& canvas = overlayCanvas();
    eng::Button& b = button("B", canvas.gameObject());
    auto& watcher = scene().createObject("Watcher").addComponent<FrameWatcher>();
    b.onClick.add([&] { watcher.clicked = true; });
    t.frame();
    tap(screenCenter());
    EXPECT_EQ(watcher.seen, (std::vector<bool>{false, false, true}));
}

TEST_F(EventSystemTest, AClickEndingADragSeesTheDragStateBeforeItIsReset) {
    // A stand-in for the game's gesture tracker: decides the drag in Update and forgets it in
    // the Update of the release frame.
    struct Gesture : eng::Component {
        enum State { None, Undecided, Horizontal } state = None;
        Vec2 start;
        int executionOrder() const override { return -100; }
        void Update() override {
            eng::Input& in = eng::engine().input();
            if (in.pressedThisFrame()) {
                state = Undecided;
                start = in.position();
            }
            if (in.releasedThisFrame())
                state = None;
            else if (state == Undecided && (in.position() - start).length() > 5)
                state = Horizontal;
        }
    };
    auto& gesture = scene().createObject("Input").addComponent<Gesture>();
    eng::Canvas& canvas = overlayCanvas();
    eng::Button& b = button("Upgrade", canvas.gameObject(), {0, 0}, {300, 100});
    std::vector<int> statesAtClick;
    b.onClick.add([&] { statesAtClick.push_back(gesture.state); });

    tap(screenCenter());
    input().press({170, 480});
    t.frame();
    input().moveTo({260, 480});
    t.frame();
    input().moveTo({350, 480});
    t.frame();
    input().release({350, 480});
    t.frame();
    EXPECT_EQ(statesAtClick, (std::vector<int>{Gesture::Undecided, Gesture::Horizontal}));
    EXPECT_EQ(gesture.state, Gesture::None);
}

TEST_F(EventSystemTest, EventsBubbleToTheFirstHandlerUpTheParents) {
    std::vector<std::string> journal;
    eng::Canvas& canvas = overlayCanvas();
    auto& panel = element("Panel", canvas.gameObject(), {0, 0}, {300, 300});
    panel.gameObject().addComponent<Recorder>(&journal);
    auto& icon = element("Icon", panel.gameObject());
    icon.gameObject().addComponent<eng::Image>().raycastTarget = true;
    tap(screenCenter());
    EXPECT_EQ(journal, (std::vector<std::string>{"Panel:down", "Panel:up", "Panel:click"}));

    // The label of a button hands the press to the button (and every handler on its object).
    journal.clear();
    eng::Button& b = countedButton("Buy", canvas.gameObject());
    b.gameObject().addComponent<Recorder>(&journal);
    auto& text = element("Text", b.gameObject());
    text.gameObject().addComponent<eng::Label>().raycastTarget = true;
    tap(screenCenter());
    EXPECT_EQ(journal, (std::vector<std::string>{"Buy:down", "Buy:up", "Buy:click"}));
    EXPECT_EQ(clicks, (std::vector<std::string>{"Buy"}));
}

TEST_F(EventSystemTest, HigherSortingOrderAndLaterCanvasesAreOnTop) {
    eng::Canvas& low = overlayCanvas("Low", 5);
    eng::Canvas& high = overlayCanvas("High", 1);
    countedButton("OnLow", low.gameObject());
    countedButton("OnHigh", high.gameObject());
    tap(screenCenter());
    high.sortingOrder = 5;  // equal: the later canvas wins
    tap(screenCenter());
    EXPECT_EQ(clicks, (std::vector<std::string>{"OnLow", "OnHigh"}));
}

TEST_F(EventSystemTest, CollidersPressClickAndRelease) {
    eng::Camera& cam = camera();
    std::vector<std::string> journal;
    eng::Collider& c = collider("Lot", {0, 0, 0}, {2, 2});
    c.onPress.add([&] { journal.push_back("press"); });
    c.onRelease.add([&] { journal.push_back("release"); });
    c.onClick.add([&] { journal.push_back("click"); });
    // A handler component on the same object (an in-world button) hears the same calls.
    c.gameObject().addComponent<Recorder>(&journal);

    tap(screenCenter());
    EXPECT_EQ(journal, (std::vector<std::string>{"press", "Lot:down", "release", "Lot:up", "click",
                                                 "Lot:click"}));
    journal.clear();
    input().press(screenCenter());
    t.frame();
    input().release({10, 10});
    t.frame();
    EXPECT_EQ(journal, (std::vector<std::string>{"press", "Lot:down", "release", "Lot:up"}));

    // Projection: the collider's edge at x = 1 is 83 px right of the centre at depth 10; moving
    // the camera right moves it left on screen.
    journal.clear();
    EXPECT_TRUE(c.screenQuad().contains({270 + 80, 480}));
    EXPECT_FALSE(c.screenQuad().contains({270 + 86, 480}));
    cam.transform().setPosition({1, 0, -10});
    EXPECT_TRUE(c.screenQuad().contains({270 - 80, 480}));
    EXPECT_FALSE(c.screenQuad().contains({270 + 10, 480}));
    eng::RaycastHit hit = events.raycast({270 - 40, 480});
    ASSERT_EQ(hit.object, &c.gameObject());
    EXPECT_NEAR(hit.depth, 10, 1e-4f);
    EXPECT_NEAR(hit.worldPosition.x, 1 - 40 / 83.138f, 1e-3f);
}

TEST_F(EventSystemTest, WorldCanvasElementsAreHitWhereTheCameraShowsThem) {
    eng::Camera& cam = camera();
    eng::Canvas& world = worldCanvas({0, 0, 0});
    // 50 canvas units right of the centre: half a world unit, 41.6 px at depth 10.
    countedButton("Tag", world.gameObject(), {50, 0}, {20, 20});
    const float ppu = cam.pixelsPerUnit(10);
    tap({270 + 0.5f * ppu, 480});
    tap({270 + 0.5f * ppu + 0.15f * ppu, 480});  // just outside its 0.2-unit width
    // Twice as far away it looks half as large and half as far from the centre.
    world.transform().setPosition({0, 0, 10});
    tap({270 + 0.25f * ppu, 480});
    EXPECT_EQ(clicks, (std::vector<std::string>{"Tag", "Tag"}));
    // Nearest world canvas first.
    eng::Canvas& nearer = worldCanvas({0, 0, 5});
    eng::Button& nearTag = countedButton("NearTag", nearer.gameObject(), {50, 0}, {200, 200});
    tap({270 + 0.25f * ppu, 480});
    EXPECT_EQ(clicks.back(), "NearTag");
    nearTag.gameObject().setActive(false);

    // A canvas inside a world object (a price tag on a factory) moves with it.
    auto& factory = scene().createObject("Factory");
    auto& tagCanvas = worldCanvas({0, 0, 0});
    tagCanvas.gameObject().setParent(&factory);
    countedButton("Price", tagCanvas.gameObject(), {0, 0}, {40, 40});
    factory.transform().setPosition({-1, 1, 0});
    tap({270 - ppu, 480 + ppu});
    EXPECT_EQ(clicks.back(), "Price");
    EXPECT_NE(cam.worldToScreenPoint({-1, 1, 0}).z, 0);
}

TEST_F(EventSystemTest, DestroyingThePressedButtonDuringItsClickIsSafe) {
    eng::Canvas& canvas = overlayCanvas();
    eng::Button& b = countedButton("Once", canvas.gameObject());
    b.onClick.add([&] { scene().destroyImmediate(b.gameObject()); });
    tap(screenCenter());
    tap(screenCenter());
    EXPECT_EQ(clicks, (std::vector<std::string>{"Once"}));

    // A button hidden between press and release gets no click.
    eng::Button& hidden = countedButton("Hidden", canvas.gameObject());
    input().press(screenCenter());
    t.frame();
    hidden.gameObject().setActive(false);
    input().release(screenCenter());
    t.frame();
    EXPECT_EQ(clicks.size(), 1u);
}
