#include <gtest/gtest.h>

#include <cmath>

#include "UiFixture.h"

using eng::Rect;
using eng::Vec2;

namespace {

void expectRect(const Rect& got, const Rect& want, const char* what) {
    EXPECT_NEAR(got.x, want.x, 1e-3f) << what;
    EXPECT_NEAR(got.y, want.y, 1e-3f) << what;
    EXPECT_NEAR(got.w, want.w, 1e-3f) << what;
    EXPECT_NEAR(got.h, want.h, 1e-3f) << what;
}

class RectTransformTest : public ui_testing::UiFixture {};

}  // namespace

TEST_F(RectTransformTest, AnchorsPivotSizeAndPositionPlaceTheRectangle) {
    // A 200x100 panel centred on a 540x960 overlay canvas: its own rectangle spans
    // (-100,-50)..(100,50) and its centre is at screen (270, 480).
    eng::Canvas& canvas = overlayCanvas();
    auto& panel = element("Panel", canvas.gameObject(), {0, 0}, {200, 100});
    struct Case {
        const char* what;
        Vec2 anchorMin, anchorMax, pivot, sizeDelta, anchored;
        Rect inParent;
    };
    const Case cases[] = {
        {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {20, 10}, {0, 0}, {-10, -5, 20, 10}},
        {"bottom-left corner", {0, 0}, {0, 0}, {0, 0}, {20, 10}, {5, 5}, {-95, -45, 20, 10}},
        {"top-right corner", {1, 1}, {1, 1}, {1, 1}, {20, 10}, {-5, -5}, {75, 35, 20, 10}},
        {"stretched with margins",
         {0, 0},
         {1, 1},
         {0.5f, 0.5f},
         {-20, -10},
         {0, 0},
         {-90, -45, 180, 90}},
        {"top strip", {0, 1}, {1, 1}, {0.5f, 1}, {0, 30}, {0, -10}, {-100, 10, 200, 30}},
        {"pivot at its top-left",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0, 1},
         {20, 10},
         {10, 0},
         {10, -10, 20, 10}},
        {"right half", {0.5f, 0}, {1, 1}, {0, 0}, {0, 0}, {0, 0}, {0, -50, 100, 100}},
    };
    for (const Case& c : cases) {
        auto& child = eng::RectTransform::create(scene(), c.what, &panel.gameObject());
        child.setAnchors(c.anchorMin, c.anchorMax);
        child.setPivot(c.pivot);
        child.setSizeDelta(c.sizeDelta);
        child.setAnchoredPosition(c.anchored);
        layout();
        expectRect(child.rect(), c.inParent, c.what);
        // On screen: the parent-space rectangle moved to the panel's centre.
        Rect want{c.inParent.x + 270, c.inParent.y + 480, c.inParent.w, c.inParent.h};
        expectRect(child.screenRect(), want, c.what);
        EXPECT_NEAR(child.anchoredPosition().x, c.anchored.x, 1e-4f) << c.what;
        EXPECT_NEAR(child.anchoredPosition().y, c.anchored.y, 1e-4f) << c.what;
    }
}

TEST_F(RectTransformTest, ScaleAndTurnOfTheTransformApplyAboutThePivot) {
    eng::Canvas& canvas = overlayCanvas();
    auto& box = element("Box", canvas.gameObject(), {0, 0}, {100, 50});
    box.setPivot({0, 0});
    box.transform().setLocalScale({2, 2, 1});
    box.transform().setLocalEulerAngles({0, 0, 90});
    layout();
    Vec2 pivotOnScreen = box.localToScreen({0, 0});
    eng::ScreenQuad q = box.screenQuad();
    // Turned a quarter anticlockwise about the bottom-left pivot and doubled: the local x axis now
    // points up the screen, the local y axis to the left.
    EXPECT_NEAR(q.corners[0].x, pivotOnScreen.x, 1e-3f);
    EXPECT_NEAR(q.corners[1].x, pivotOnScreen.x, 1e-3f);
    EXPECT_NEAR(q.corners[1].y, pivotOnScreen.y + 200, 1e-3f);
    EXPECT_NEAR(q.corners[3].x, pivotOnScreen.x - 100, 1e-3f);
    // The rectangle itself (in the parent's space) is not changed by scale or turn.
    EXPECT_NEAR(box.rect().w, 100, 1e-4f);
    Vec2 local;
    ASSERT_TRUE(box.screenToLocal(q.corners[2], local));
    EXPECT_NEAR(local.x, 100, 1e-3f);
    EXPECT_NEAR(local.y, 50, 1e-3f);
}

TEST_F(RectTransformTest, ReferenceResolutionScalesTheOverlayToTheScreen) {
    eng::Canvas& canvas = overlayCanvas();
    canvas.referenceResolution = {1080, 1920};
    canvas.matchWidthOrHeight = 1;
    auto& corner = element("Corner", canvas.gameObject(), {-50, -50}, {100, 100});
    corner.setAnchors({1, 1}, {1, 1});
    layout();
    EXPECT_FLOAT_EQ(canvas.scaleFactor, 0.5f);
    auto* canvasRect = canvas.gameObject().getComponent<eng::RectTransform>();
    EXPECT_NEAR(canvasRect->size().x, 1080, 1e-3f);
    EXPECT_NEAR(canvasRect->size().y, 1920, 1e-3f);
    // 100 canvas units are 50 pixels; the corner element touches the screen's top-right.
    expectRect(corner.screenRect(), {490, 910, 50, 50}, "corner");
    // Overlay world space is the screen: the element's Transform position is in pixels.
    EXPECT_NEAR(corner.transform().position().x, 515, 1e-3f);
    EXPECT_NEAR(corner.transform().position().y, 935, 1e-3f);

    // A wider window: matching the height keeps 0.5, matching the width follows the width.
    t.engine().screen().width = 1080;
    layout();
    EXPECT_FLOAT_EQ(canvas.scaleFactor, 0.5f);
    expectRect(corner.screenRect(), {1030, 910, 50, 50}, "corner after widening");
    canvas.matchWidthOrHeight = 0;
    layout();
    EXPECT_FLOAT_EQ(canvas.scaleFactor, 1.0f);

    // Expanding: the smaller ratio decides, so the whole reference stays on screen.
    struct Case {
        int w, h;
        float scale;
    };
    for (const Case& c : {Case{1080, 1920, 1}, Case{1080, 2400, 1},
                          Case{1536, 2048, 2048.0f / 1920}, Case{540, 960, 0.5f}}) {
        eng::Screen screen;
        screen.width = c.w;
        screen.height = c.h;
        EXPECT_FLOAT_EQ(eng::Canvas::expandScaleFor({1080, 1920}, screen), c.scale)
            << c.w << "x" << c.h;
    }
}

TEST_F(RectTransformTest, MovingTheTransformMovesTheAnchoredPositionAndSurvivesLayout) {
    eng::Canvas& canvas = overlayCanvas();
    auto& bit = element("Bit", canvas.gameObject(), {0, 0}, {10, 10});
    // A reward bit is placed at a screen position through its Transform.
    bit.transform().setPosition({100, 200, 0});
    EXPECT_NEAR(bit.anchoredPosition().x, 100 - 270, 1e-3f);
    EXPECT_NEAR(bit.anchoredPosition().y, 200 - 480, 1e-3f);
    t.frames(2);
    EXPECT_NEAR(bit.transform().position().x, 100, 1e-3f);
    EXPECT_NEAR(bit.transform().position().y, 200, 1e-3f);

    // When the parent grows, a stretched child follows and an anchored one keeps its offset.
    auto& panel = element("Panel", canvas.gameObject(), {0, 0}, {200, 100});
    auto& topRight = element("TopRight", panel.gameObject(), {-10, -10}, {20, 20});
    topRight.setAnchors({1, 1}, {1, 1});
    auto& fill = eng::RectTransform::create(scene(), "Fill", &panel.gameObject());
    fill.stretchToParent();
    panel.setSizeDelta({400, 300});
    layout();
    expectRect(topRight.rect(), {180, 130, 20, 20}, "anchored child");
    expectRect(fill.rect(), {-200, -150, 400, 300}, "stretched child");
}

TEST_F(RectTransformTest, CanvasGroupsMultiplyAlphaAndGateInteraction) {
    eng::Canvas& canvas = overlayCanvas();
    auto& outer = element("Outer", canvas.gameObject());
    auto& inner = element("Inner", outer.gameObject());
    auto& leaf = element("Leaf", inner.gameObject());
    auto& g1 = outer.gameObject().addComponent<eng::CanvasGroup>();
    auto& g2 = inner.gameObject().addComponent<eng::CanvasGroup>();
    g1.alpha = 0.5f;
    g2.alpha = 0.5f;
    EXPECT_FLOAT_EQ(eng::CanvasGroup::alphaOf(leaf.gameObject()), 0.25f);
    g2.ignoreParentGroups = true;
    EXPECT_FLOAT_EQ(eng::CanvasGroup::alphaOf(leaf.gameObject()), 0.5f);

    g1.interactable = false;
    EXPECT_TRUE(eng::CanvasGroup::allowsInteraction(leaf.gameObject()));  // inner ignores outer
    g2.ignoreParentGroups = false;
    EXPECT_FALSE(eng::CanvasGroup::allowsInteraction(leaf.gameObject()));
    g1.setEnabled(false);
    EXPECT_TRUE(eng::CanvasGroup::allowsInteraction(leaf.gameObject()));
}
