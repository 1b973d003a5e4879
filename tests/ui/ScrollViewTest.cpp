#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiRenderer.h"

using eng::Vec2;

namespace {

// A 200x300 list in the middle of the screen (x 170..370, y 330..630) with ten 100-high item
// buttons in a content strip pinned to its top: 1000 high, so it scrolls 0..700.
class ScrollViewTest : public ui_testing::UiFixture {
protected:
    eng::Canvas& canvas = overlayCanvas();
    eng::RectTransform& listRect = element("List", canvas.gameObject(), {0, 0}, {200, 300});
    eng::ScrollView& list = listRect.gameObject().addComponent<eng::ScrollView>();
    eng::RectTransform& content =
        eng::RectTransform::create(scene(), "Content", &list.gameObject());
    std::vector<std::string> clicks;

    void SetUp() override {
        content.setAnchors({0, 1}, {1, 1});
        content.setPivot({0.5f, 1});
        content.setSizeDelta({0, 0});
        auto& v = content.gameObject().addComponent<eng::VerticalLayoutGroup>();
        v.childControlWidth = true;
        content.gameObject().addComponent<eng::ContentSizeFitter>().verticalFit =
            eng::FitMode::PreferredSize;
        for (int i = 0; i < 10; ++i) {
            std::string name = "Item" + std::to_string(i);
            button(name, content.gameObject(), {0, 0}, {10, 100}).onClick.add([this, name] {
                clicks.push_back(name);
            });
        }
        list.setContent(&content);
        list.inertia = false;
        t.frame();
    }

    float scrolled() { return content.anchoredPosition().y; }

    void drag(Vec2 from, Vec2 to, int steps = 8) {
        input().press(from);
        t.frame();
        for (int i = 1; i <= steps; ++i) {
            input().moveTo(eng::lerp(from, to, static_cast<float>(i) / steps));
            t.frame();
        }
        input().release(to);
        t.frame();
    }
};

}  // namespace

TEST_F(ScrollViewTest, DraggingMovesTheContentWithTheFingerAndClicksNothing) {
    ASSERT_NEAR(content.size().y, 1000, 1e-3f);
    drag({270, 500}, {270, 650});
    EXPECT_NEAR(scrolled(), 150, 1e-3f);
    EXPECT_TRUE(clicks.empty()) << "the item the drag started on was not clicked";
    EXPECT_FALSE(list.dragging());

    // Clamped at both ends.
    drag({270, 500}, {270, 3000});
    EXPECT_NEAR(scrolled(), 700, 1e-3f);
    drag({270, 500}, {270, -3000});
    EXPECT_NEAR(scrolled(), 0, 1e-3f);

    // A short wobble below the drag threshold is still a tap on the item.
    input().press({270, 500});
    t.frame();
    input().moveTo({274, 505});
    t.frame();
    input().release({274, 505});
    t.frame();
    EXPECT_EQ(clicks, (std::vector<std::string>{"Item1"}));
}

TEST_F(ScrollViewTest, WheelScrollsTheListUnderThePointer) {
    input().moveTo({270, 480});
    input().scroll(-1);  // wheel down: further down the list
    t.frame();
    EXPECT_NEAR(scrolled(), 50, 1e-3f);
    input().scroll(3);
    t.frame();
    EXPECT_NEAR(scrolled(), 0, 1e-3f);
    input().moveTo({20, 20});  // not over the list
    input().scroll(-1);
    t.frame();
    EXPECT_NEAR(scrolled(), 0, 1e-3f);
}

TEST_F(ScrollViewTest, ItemsOutsideTheViewportAreNeitherHitNorDrawn) {
    // Item3 lies below the viewport (screen y 230..330).
    tap({270, 280});
    EXPECT_TRUE(clicks.empty());
    content.setAnchoredPosition({0, 100});
    t.frame();
    tap({270, 380});
    EXPECT_EQ(clicks, (std::vector<std::string>{"Item3"}));

    eng::DrawList list;
    eng::UiRenderer::build(t.engine(), list);
    int quads = 0, pushes = 0, pops = 0;
    for (const auto& c : list.commands()) {
        quads += std::holds_alternative<eng::DrawQuad>(c);
        pushes += std::holds_alternative<eng::DrawClipPush>(c);
        pops += std::holds_alternative<eng::DrawClipPop>(c);
    }
    // Scrolled by 100: items 1, 2 and 3 are inside (0 and 4 only touch the edges).
    EXPECT_GE(quads, 3);
    EXPECT_LE(quads, 5);
    EXPECT_EQ(pushes, 1);
    EXPECT_EQ(pops, 1);
    ASSERT_TRUE(std::holds_alternative<eng::DrawClipPush>(list.commands().front()));
    const eng::Rect clip = std::get<eng::DrawClipPush>(list.commands().front()).rect;
    EXPECT_NEAR(clip.x, 170, 1e-3f);
    EXPECT_NEAR(clip.y, 330, 1e-3f);
    EXPECT_NEAR(clip.h, 300, 1e-3f);
}

TEST_F(ScrollViewTest, ElasticContentSpringsBackAndInertiaCoasts) {
    list.movementType = eng::ScrollMovement::Elastic;
    input().press({270, 500});
    t.frame();
    input().moveTo({270, 400});
    t.frame();
    // Pulled 100 past the top edge, it follows less than the finger.
    EXPECT_LT(scrolled(), -5);
    EXPECT_GT(scrolled(), -100);
    input().release({270, 400});
    t.frames(60);
    EXPECT_NEAR(scrolled(), 0, 0.5f);

    list.movementType = eng::ScrollMovement::Clamped;
    list.inertia = true;
    drag({270, 400}, {270, 500}, 4);
    float atRelease = scrolled();
    EXPECT_GE(atRelease, 100);  // the finger's 100, plus coasting from the release frame on
    t.frames(5);
    EXPECT_GT(scrolled(), atRelease + 10) << "keeps moving after the finger lifts";
    t.frames(300);
    EXPECT_LE(scrolled(), 700 + 1e-3f);
    EXPECT_EQ(list.velocity(), (Vec2{0, 0}));
    float rest = scrolled();
    t.frames(10);
    EXPECT_EQ(scrolled(), rest);
}

TEST_F(ScrollViewTest, CodeMayPlaceTheContentAndNormalizedPositionsAgree) {
    content.setAnchoredPosition({0, 420});  // e.g. a tween to a section
    t.frames(2);
    EXPECT_NEAR(scrolled(), 420, 1e-3f);
    EXPECT_NEAR(list.verticalNormalizedPosition(), 1 - 420.0f / 700, 1e-4f);
    content.setAnchoredPosition({0, 5000});
    t.frame();
    EXPECT_NEAR(scrolled(), 700, 1e-3f) << "clamped list content comes back inside";
    list.setVerticalNormalizedPosition(1);
    EXPECT_NEAR(scrolled(), 0, 1e-3f);
    list.setVerticalNormalizedPosition(0);
    EXPECT_NEAR(scrolled(), 700, 1e-3f);

    // A list shorter than its viewport rests at the top.
    for (int i = 2; i < 10; ++i)
        content.gameObject().find("Item" + std::to_string(i))->setActive(false);
    t.frame();
    EXPECT_NEAR(content.size().y, 200, 1e-3f);
    EXPECT_NEAR(scrolled(), 0, 1e-3f);
    drag({270, 500}, {270, 600});
    EXPECT_NEAR(scrolled(), 0, 1e-3f);
}
