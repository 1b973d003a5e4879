/*
 * Places a spotlight hole over a target on a canvas and checks that it follows the target, hides
 * when it should and is framed by its side images. The set-up builds the canvas, the target, the
 * hole with its sides and the manager that moves the hole. The tests then change the target or the
 * hole's image, step a frame and compare rectangles in screen pixels.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "support/TestEngine.h"
#include "tutorial/UIHole.h"
#include "tutorial/UIHoleManager.h"

using namespace smokestack;

namespace {

// A screen canvas with a target button-sized rectangle and the spotlight's hole with its sides.
class SpotlightTest : public ::testing::Test {
protected:
    testing_support::TestEngine t;
    eng::RectTransform* target = nullptr;
    UIHole* hole = nullptr;
    UIHoleManager* manager = nullptr;

    void SetUp() override {
        t.engine().loadScene([this](eng::Scene& s) {
            auto& root = eng::RectTransform::create(s, "Canvas");
            auto& canvas = root.gameObject().addComponent<eng::Canvas>();
            canvas.referenceResolution = {1080, 1920};
            target = &eng::RectTransform::create(s, "Target", &root.gameObject());
            // The width of 200 returns in the first test, which divides the target's screen width
            // by it to get the scale.
            target->setSizeDelta({200, 100});
            target->setAnchoredPosition({150, -300});
            auto& h = eng::RectTransform::create(s, "Hole", &root.gameObject());
            h.gameObject().addComponent<eng::Image>();
            hole = &h.gameObject().addComponent<UIHole>();
            for (auto& side : hole->allSides)
                side = eng::Ref<eng::Image>(&eng::RectTransform::create(s, "Side", &h.gameObject())
                                                 .gameObject()
                                                 .addComponent<eng::Image>());
            // Called once the sides are assigned, as it has nothing to place before that.
            hole->PlaceSides();
            manager = &s.createObject("Holes").addComponent<UIHoleManager>();
            manager->hole = eng::Ref<eng::RectTransform>(&h);
        });
        // One frame lets the new scene settle; the tests expect the hole to be hidden after it.
        t.frame();
    }
    // Compares position and size with half a pixel of tolerance, since the scaled layout yields
    // fractions.
    static bool near(eng::Rect a, eng::Rect b) {
        return std::abs(a.x - b.x) < 0.5f && std::abs(a.y - b.y) < 0.5f &&
               std::abs(a.w - b.w) < 0.5f && std::abs(a.h - b.h) < 0.5f;
    }
};

// The margin is the total added to a dimension, half of it on either side: 40 gives 20 canvas
// units left and 20 right.
TEST_F(SpotlightTest, TheHoleStartsHiddenAndFollowsItsTargetWithTheMargin) {
    eng::GameObject& h = manager->hole->gameObject();
    EXPECT_FALSE(h.activeSelf());
    manager->Hilight(&target->gameObject(), 40);
    EXPECT_TRUE(h.activeSelf());
    const eng::Rect at = target->screenRect();
    // At a scale of 0.5 the target is 100 pixels wide, the margin 10 per side and the hole 120
    // wide.
    const float scale = at.w / 200;  // screen pixels per canvas unit
    const float grow = 20 * scale;
    EXPECT_TRUE(near(manager->hole->screenRect(),
                     {at.x - grow, at.y - grow, at.w + 2 * grow, at.h + 2 * grow}));
    // The target moves and grows: the hole follows the next frame.
    target->setAnchoredPosition({-100, 200});
    target->setSizeDelta({300, 120});
    // The hole is not highlighted again; one frame has to be enough for the manager to pick up the
    // new place and size. The margin in pixels stays the same, because the canvas scale has not
    // changed.
    t.frame();
    const eng::Rect moved = target->screenRect();
    EXPECT_TRUE(near(manager->hole->screenRect(),
                     {moved.x - grow, moved.y - grow, moved.w + 2 * grow, moved.h + 2 * grow}));
    // Off the screen (another lot on screen): no dimming until it is back.
    target->setAnchoredPosition({3000, 0});
    // At x 3000 the target lies far outside a canvas 1080 wide, so the hole hides but the
    // highlight itself stays on.
    t.frame();
    EXPECT_FALSE(h.activeSelf());
    target->setAnchoredPosition({0, 0});
    t.frame();
    // It comes back without another call to Hilight.
    EXPECT_TRUE(h.activeSelf());
    manager->Unactivate();
    EXPECT_FALSE(h.activeSelf());
}

// A margin of 0 makes the hole as large as the target, and the sides are measured against that
// rectangle.
TEST_F(SpotlightTest, TheEightSidesFrameTheHoleAndFadeWithItsImage) {
    manager->Hilight(&target->gameObject(), 0);
    t.frame();
    const eng::Rect in = manager->hole->screenRect();
    // Every side touches the hole and none covers it.
    for (const auto& side : hole->allSides) {
        const eng::Rect r = side->gameObject().getComponent<eng::RectTransform>()->screenRect();
        // Two rectangles overlap when they do so on both axes. The half pixel lets edges meet
        // without counting as an overlap.
        const bool overlaps = r.x < in.x + in.w - 0.5f && in.x < r.x + r.w - 0.5f &&
                              r.y < in.y + in.h - 0.5f && in.y < r.y + r.h - 0.5f;
        EXPECT_FALSE(overlaps) << "side " << (&side - hole->allSides.data());
        // An empty side would pass the overlap check without framing anything, so its area is
        // checked too.
        EXPECT_GT(r.w * r.h, 0);
    }
    // The alpha is set on the hole's image alone; the sides have to take it over within the next
    // frame.
    hole->image->setAlpha(0.5f);
    t.frame();
    for (const auto& side : hole->allSides)
        EXPECT_FLOAT_EQ(side->color.a, 0.5f);
}

}  // namespace
