/*
 * Checks where the layout components place and size child rectangles, comparing them with figures
 * worked out by hand. Tests build children under a shared 200x300 box, set a group, fitter or
 * slider, run a layout pass or a whole frame, then read the rectangles back. Changed settings are
 * followed by another pass before rectangles are compared again, while preferred sizes, grid
 * shapes and fitted font sizes are asked for directly. Sizes written by one pass stay on the
 * children, so later steps in a test build on earlier ones.
 */
#include <gtest/gtest.h>

#include <vector>

#include "UiFixture.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Slider.h"

using eng::Rect;
using eng::Vec2;

namespace {

// Rectangles are x, y, width, height with y pointing up, so x and y give the bottom-left corner,
// measured from the parent's pivot. The checks don't stop the test, so one wrong rectangle reports
// all its bad fields, each tagged with the text in what.
void expectRect(const Rect& got, const Rect& want, const std::string& what) {
    EXPECT_NEAR(got.x, want.x, 1e-3f) << what;
    EXPECT_NEAR(got.y, want.y, 1e-3f) << what;
    EXPECT_NEAR(got.w, want.w, 1e-3f) << what;
    EXPECT_NEAR(got.h, want.h, 1e-3f) << what;
}

// A 200x300 container centred on the canvas: its own rectangle spans (-100,-150)..(100,150).
class LayoutTest : public ui_testing::UiFixture {
protected:
    // Must stay declared above box: members are initialised in declaration order, and box is
    // created under this canvas.
    eng::Canvas& canvas = overlayCanvas();
    eng::RectTransform& box = element("Box", canvas.gameObject(), {0, 0}, {200, 300});

    // Every item starts at the centre of the box, so an expected position elsewhere can only come
    // from the layout. Creation order is the order in which groups place them.
    std::vector<eng::RectTransform*> children(const std::vector<Vec2>& sizes) {
        std::vector<eng::RectTransform*> out;
        for (std::size_t i = 0; i < sizes.size(); ++i)
            out.push_back(&element("Item" + std::to_string(i), box.gameObject(), {0, 0}, sizes[i]));
        return out;
    }
};

}  // namespace

TEST_F(LayoutTest, VerticalStacksFromTheTopWithPaddingSpacingAndAlignment) {
    auto& v = box.gameObject().addComponent<eng::VerticalLayoutGroup>();
    v.padding = {10, 10, 20, 20};
    v.spacing = 5;
    auto kids = children({{50, 40}, {60, 30}, {70, 20}});
    struct Case {
        eng::ChildAlignment alignment;
        bool controlWidth;
        std::vector<Rect> want;
    };
    // The first child's top is 150 - 20 of padding = 130, so its y is 130 - 40 = 90; the next is
    // 90 - 5 - 30 = 55. The case that controls width comes last because it overwrites the
    // children's own widths with 200 - 10 - 10 = 180, which a later case would inherit.
    const Case cases[] = {
        {eng::ChildAlignment::UpperLeft,
         false,
         {{-90, 90, 50, 40}, {-90, 55, 60, 30}, {-90, 30, 70, 20}}},
        {eng::ChildAlignment::UpperCenter,
         false,
         {{-25, 90, 50, 40}, {-30, 55, 60, 30}, {-35, 30, 70, 20}}},
        // 100 units of children in 260 of room: middle alignment moves them down by 80.
        {eng::ChildAlignment::MiddleRight,
         false,
         {{40, 10, 50, 40}, {30, -25, 60, 30}, {20, -50, 70, 20}}},
        {eng::ChildAlignment::UpperLeft,
         true,
         {{-90, 90, 180, 40}, {-90, 55, 180, 30}, {-90, 30, 180, 20}}},
    };
    for (const Case& c : cases) {
        v.childAlignment = c.alignment;
        v.childControlWidth = c.controlWidth;
        layout();
        for (std::size_t i = 0; i < kids.size(); ++i)
            expectRect(kids[i]->rect(), c.want[i],
                       "alignment " + std::to_string(static_cast<int>(c.alignment)) + " child " +
                           std::to_string(i));
    }
    // Padding, heights and the two gaps add up to 140; the box's own height of 300 plays no part.
    EXPECT_NEAR(v.preferredSize(t.engine().textMetrics()).y, 20 + 40 + 5 + 30 + 5 + 20 + 20, 1e-4f);
}

TEST_F(LayoutTest, ExpandingVerticalSharesTheRoomAndHorizontalRunsLeftToRight) {
    auto& v = box.gameObject().addComponent<eng::VerticalLayoutGroup>();
    v.childControlHeight = true;
    v.childForceExpandHeight = true;
    v.spacing = 10;
    auto kids = children({{50, 40}, {50, 60}});
    layout();
    // 300 of room, 10 of spacing, 100 of children: 95 more for each.
    expectRect(kids[0]->rect(), {-100, 15, 50, 135}, "first share");
    // The first child is 40 + 95 = 135 tall, the second 60 + 95 = 155. With the gap of 10 they
    // fill the 300 exactly, so this one ends on the bottom edge at -150.
    expectRect(kids[1]->rect(), {-100, -150, 50, 155}, "second share");

    // Switched off before the row group is added, so that two groups don't both place the same
    // children.
    box.gameObject().getComponent<eng::VerticalLayoutGroup>()->setEnabled(false);
    auto& h = box.gameObject().addComponent<eng::HorizontalLayoutGroup>();
    h.spacing = 10;
    h.padding.left = 5;
    h.childAlignment = eng::ChildAlignment::MiddleLeft;
    layout();
    // Sizes along the row are the children's own now (no longer controlled).
    expectRect(kids[0]->rect(), {-95, -67.5f, 50, 135}, "row first");
    // x is -95 + 50 + 10 = -35. Each child is centred vertically by itself, so y is minus half its
    // height: -155 / 2 = -77.5.
    expectRect(kids[1]->rect(), {-35, -77.5f, 50, 155}, "row second");
}

TEST_F(LayoutTest, GridFillsRowsOfCells) {
    auto& g = box.gameObject().addComponent<eng::GridLayoutGroup>();
    // Widens the fixture's box to a square, so its edges now lie at -150 and 150 on both axes.
    box.setSizeDelta({300, 300});
    g.cellSize = {100, 50};
    g.spacing = {10, 10};
    auto kids = children({{1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1}});
    layout();
    // (300 + 10) / 110: two columns, three rows, from the top-left corner (-150, 150).
    int columns = 0, rows = 0;
    // Five cells in two columns need three rows, the last one only half full.
    g.gridShape(5, {300, 300}, columns, rows);
    EXPECT_EQ(columns, 2);
    EXPECT_EQ(rows, 3);
    expectRect(kids[0]->rect(), {-150, 100, 100, 50}, "cell 0");
    expectRect(kids[1]->rect(), {-40, 100, 100, 50}, "cell 1");
    expectRect(kids[2]->rect(), {-150, 40, 100, 50}, "cell 2");
    expectRect(kids[4]->rect(), {-150, -20, 100, 50}, "cell 4");

    g.constraint = eng::GridConstraint::FixedColumnCount;
    // With three columns the fourth child (index 3) starts the second row, where it was at the end
    // of that row before.
    g.constraintCount = 3;
    g.childAlignment = eng::ChildAlignment::UpperCenter;
    layout();
    // Three columns are 320 wide in 300: centred, the block overhangs by 10 each side.
    expectRect(kids[0]->rect(), {-160, 100, 100, 50}, "centred cell 0");
    expectRect(kids[3]->rect(), {-160, 40, 100, 50}, "centred cell 3");
    // Two rows of 50 and one gap of 10.
    EXPECT_NEAR(g.preferredSize(t.engine().textMetrics()).y, 110, 1e-4f);
}

TEST_F(LayoutTest, ListContentGrowsWithItsChildrenAndSkipsIgnoredOrInactiveOnes) {
    // A list content strip: stretched across the box, pinned to its top, sized by its items.
    auto& content = eng::RectTransform::create(scene(), "Content", &box.gameObject());
    content.setAnchors({0, 1}, {1, 1});
    content.setPivot({0.5f, 1});
    // With the anchors at the parent's left and right edges, a zero width delta means exactly the
    // box's width, 200. The height is left to the fitter.
    content.setSizeDelta({0, 0});
    auto& list = content.gameObject().addComponent<eng::VerticalLayoutGroup>();
    list.spacing = 10;
    list.childControlWidth = true;
    auto& fitter = content.gameObject().addComponent<eng::ContentSizeFitter>();
    fitter.verticalFit = eng::FitMode::PreferredSize;
    for (int i = 0; i < 4; ++i)
        element("Row" + std::to_string(i), content.gameObject(), {0, 0}, {10, 100});
    // Runs a whole frame instead of a bare layout pass, to show that the frame itself does the
    // layout.
    t.frame();
    EXPECT_NEAR(content.size().y, 4 * 100 + 3 * 10, 1e-3f);
    EXPECT_NEAR(content.size().x, 200, 1e-3f);

    // Created during play: placed by the next frame's pass.
    auto& late = element("Late", content.gameObject(), {0, 0}, {10, 50});
    t.frame();
    // In the content's space (pivot at its top): below 430 of rows and 10 of spacing.
    expectRect(late.rect(), {-100, -490, 200, 50}, "late row");
    EXPECT_NEAR(content.size().y, 490, 1e-3f);

    // A flying bit that ignores the layout, and a hidden row, take no room.
    auto& bit = element("Bit", content.gameObject(), {33, -44}, {10, 10});
    bit.gameObject().addComponent<eng::LayoutElement>().ignoreLayout = true;
    content.gameObject().find("Row1")->setActive(false);
    t.frame();
    // The hidden row gives back its 100 and one gap of 10, leaving 380; the ignored bit adds
    // neither height nor gap.
    EXPECT_NEAR(content.size().y, 490 - 110, 1e-3f);
    EXPECT_NEAR(bit.anchoredPosition().x, 33, 1e-4f);
    EXPECT_NEAR(bit.anchoredPosition().y, -44, 1e-4f);
}

TEST_F(LayoutTest, LabelsSizeToTheirTextAndShrinkToFit) {
    auto& rt = element("Title", box.gameObject(), {0, 0}, {10, 10});
    auto& label = rt.gameObject().addComponent<eng::Label>();
    label.text = "Hello";
    label.fontSize = 20;
    auto& fitter = rt.gameObject().addComponent<eng::ContentSizeFitter>();
    fitter.horizontalFit = eng::FitMode::PreferredSize;
    fitter.verticalFit = eng::FitMode::PreferredSize;
    layout();
    // The expected size is measured at run time with the same text metrics, so the test doesn't
    // depend on a particular font's widths.
    Vec2 want = t.engine().textMetrics().measure("Hello", false, 20, 0);
    EXPECT_NEAR(rt.size().x, want.x, 1e-3f);
    EXPECT_NEAR(rt.size().y, want.y, 1e-3f);

    fitter.setEnabled(false);
    // Half the natural width calls for a font size near 10, hence the bounds of 8 and 20 below.
    // The minimum of 4 is low enough not to decide the result.
    rt.setSizeDelta({want.x / 2, want.y});
    label.autoSize = true;
    label.fontSizeMin = 4;
    float fitted = label.fittedFontSize(t.engine().textMetrics(), rt.size());
    EXPECT_LT(fitted, 20);
    EXPECT_GT(fitted, 8);
    Vec2 m = t.engine().textMetrics().measure("Hello", false, fitted, 0);
    EXPECT_LE(m.x, rt.size().x + 0.01f);
}

TEST_F(LayoutTest, SliderFillsItsShareOfTheBar) {
    auto& fill = eng::RectTransform::create(scene(), "Fill", &box.gameObject());
    fill.stretchToParent();
    auto& slider = box.gameObject().addComponent<eng::Slider>();
    slider.setFillRect(&fill);
    std::vector<float> seen;
    slider.onValueChanged.add([&](float v) { seen.push_back(v); });
    slider.setValue(0.3f);
    layout();
    // 0.3 of the 200 width is 60, growing from the left edge; the height stays full.
    expectRect(fill.rect(), {-100, -150, 60, 300}, "left to right");
    slider.setValue(7);  // clamped
    EXPECT_FLOAT_EQ(slider.value(), 1);
    slider.setValue(1);  // no change, no event
    // The listener gets the clamped 1, not the 7 that was passed in.
    EXPECT_EQ(seen, (std::vector<float>{0.3f, 1.0f}));
    slider.direction = eng::SliderDirection::TopToBottom;
    slider.setValue(0.25f);
    layout();
    // 0.25 of the 300 height is 75, hanging from the top edge: y = 150 - 75 = 75. The width is
    // back to the full 200, so nothing remains of the earlier horizontal fill.
    expectRect(fill.rect(), {-100, 75, 200, 75}, "top to bottom");
}
