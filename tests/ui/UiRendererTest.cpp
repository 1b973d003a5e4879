/*
 * Builds small canvases on the fixture's 540x960 screen, turns them into draw lists and checks the
 * commands: their order, corners, colours, texture coordinates and clip rectangles. Tests usually
 * assert the sequence of commands first and then index into it. Positions are screen pixels with y
 * pointing up, and elements are placed from the centre at (270, 480). Apart from button presses,
 * changes are followed directly by another build with no frame between, so the build itself must
 * pick up the current component state. The last two tests cover the renderer's place in an
 * engine's frame and the order of root canvases.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "UiFixture.h"
#include "engine/ui/UiRenderer.h"

using eng::Color;
using eng::DrawQuad;
using eng::DrawText;
using eng::Vec2;

namespace {

class UiRendererTest : public ui_testing::UiFixture {
protected:
    // Returns a new list by value. In quad(draw(), 0).color the temporary list lives until the end
    // of the full expression, so keep the list in a variable when a reference into it is needed
    // for longer.
    eng::DrawList draw() {
        eng::DrawList list;
        eng::UiRenderer::build(t.engine(), list);
        return list;
    }
    // Condenses a list to one letter per command in draw order, so "QTQ[Q]" is a quad, a text, a
    // quad and then a quad between a clip push and its pop.
    static std::string kinds(const eng::DrawList& list) {
        std::string out;
        for (const auto& c : list.commands())
            out += std::visit(
                [](const auto& cmd) -> char {
                    using T = std::decay_t<decltype(cmd)>;
                    if constexpr (std::is_same_v<T, DrawQuad>) return 'Q';
                    if constexpr (std::is_same_v<T, DrawText>) return 'T';
                    if constexpr (std::is_same_v<T, eng::DrawClipPush>) return '[';
                    // Whatever the three tests above do not match lands here, so a further command
                    // type would read as a clip pop until it gets a letter of its own.
                    return ']';
                },
                c);
        return out;
    }
    // The default colour has to be a visible one: an image with zero alpha yields no command, and
    // several tests count quads of images made without a colour.
    eng::Image& image(const std::string& name, eng::GameObject& parent, Vec2 center, Vec2 size,
                      Color color = {}) {
        auto& img = element(name, parent, center, size).gameObject().addComponent<eng::Image>();
        img.color = color;
        return img;
    }
    // A wrong index or a command that is not a quad throws, which fails the test instead of
    // reading the wrong data. The reference points into the list passed in.
    static const DrawQuad& quad(const eng::DrawList& list, std::size_t i) {
        return std::get<DrawQuad>(list.commands().at(i));
    }
    static void expectCorner(Vec2 got, Vec2 want, const char* what) {
        EXPECT_NEAR(got.x, want.x, 1e-2f) << what;
        EXPECT_NEAR(got.y, want.y, 1e-2f) << what;
    }
    static eng::SpritePtr sprite(Vec2 size) {
        auto s = std::make_shared<eng::Sprite>();
        s->path = "art/test.svg";
        s->size = size;
        return s;
    }
};

}  // namespace

// Panel, Title and Icon give "QTQ", parents before children and siblings in creation order. Faded
// has no graphic of its own, Hidden is inactive and Clear has zero alpha, so they add nothing.
// Window adds only the clip pair around Inside.
TEST_F(UiRendererTest, HierarchyOrderAlphaAndClipping) {
    eng::Canvas& canvas = overlayCanvas();
    eng::Image& panel = image("Panel", canvas.gameObject(), {0, 0}, {200, 100}, {1, 0, 0, 1});
    auto& title = element("Title", panel.gameObject(), {0, 30}, {200, 40});
    auto& label = title.gameObject().addComponent<eng::Label>();
    label.text = "Hi";
    label.fontSize = 30;
    auto& faded = element("Faded", panel.gameObject());
    faded.gameObject().addComponent<eng::CanvasGroup>().alpha = 0.5f;
    image("Icon", faded.gameObject(), {0, 0}, {20, 20}, {1, 1, 1, 0.8f});
    image("Hidden", panel.gameObject(), {0, 0}, {20, 20}).gameObject().setActive(false);
    image("Clear", panel.gameObject(), {0, 0}, {20, 20}, {1, 1, 1, 0});
    auto& window = element("Window", panel.gameObject(), {0, 0}, {100, 50});
    window.gameObject().addComponent<eng::RectMask>();
    image("Inside", window.gameObject(), {0, 0}, {20, 20});
    // Window spans y 455..505 and this image y 670..690, so it lies wholly outside the mask and is
    // left out of the list, not merely clipped.
    image("Outside", window.gameObject(), {0, 200}, {20, 20});

    eng::DrawList list = draw();
    ASSERT_EQ(kinds(list), "QTQ[Q]");
    const DrawQuad& p = quad(list, 0);
    // A 200x100 panel around (270, 480) covers x 170..370 and y 430..530. Corners run
    // anticlockwise from the bottom left.
    expectCorner(p.corners[0], {170, 430}, "panel bottom-left");
    expectCorner(p.corners[1], {370, 430}, "panel bottom-right");
    expectCorner(p.corners[2], {370, 530}, "panel top-right");
    expectCorner(p.corners[3], {170, 530}, "panel top-left");
    EXPECT_EQ(p.color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(p.sprite, nullptr);
    const auto& text = std::get<DrawText>(list.commands()[1]);
    EXPECT_EQ(text.text, "Hi");
    EXPECT_FLOAT_EQ(text.fontSize, 30);
    // Title's centre is 30 above the panel's, at y 510, and half its height of 40 below that is
    // 490.
    EXPECT_NEAR(text.box.y, 490, 1e-3f);
    EXPECT_NEAR(text.box.h, 40, 1e-3f);
    // Icon's own alpha of 0.8 times the group's 0.5.
    EXPECT_FLOAT_EQ(quad(list, 2).color.a, 0.4f);
    const auto& clip = std::get<eng::DrawClipPush>(list.commands()[3]).rect;
    EXPECT_NEAR(clip.x, 220, 1e-3f);
    EXPECT_NEAR(clip.y, 455, 1e-3f);
    EXPECT_NEAR(clip.w, 100, 1e-3f);
    EXPECT_NEAR(clip.h, 50, 1e-3f);

    // A canvas group at zero alpha hides its whole subtree.
    panel.gameObject().addComponent<eng::CanvasGroup>().alpha = 0;
    EXPECT_EQ(kinds(draw()), "");
}

// Creation order is deliberately different from the expected draw order: Top is made before
// Bottom, and the world canvas last of all although it must be drawn first.
TEST_F(UiRendererTest, WorldCanvasesFirstThenOverlaysBySortingOrder) {
    camera();
    eng::Canvas& top = overlayCanvas("Top", 3);
    eng::Canvas& bottom = overlayCanvas("Bottom", -1);
    image("OnTop", top.gameObject(), {0, 0}, {10, 10}, {0, 0, 1, 1});
    image("OnBottom", bottom.gameObject(), {0, 0}, {10, 10}, {0, 1, 0, 1});
    auto& worldRect = eng::RectTransform::create(scene(), "World");
    auto& world = worldRect.gameObject().addComponent<eng::Canvas>();
    world.renderMode = eng::RenderMode::World;
    // Shrinks the 200x200 rectangle to 2x2 world units, so its edges lie one unit from the centre.
    worldRect.transform().setLocalScale(0.01f);
    worldRect.setSizeDelta({200, 200});
    image("Sign", worldRect.gameObject(), {0, 0}, {200, 200}, {1, 0, 0, 1});

    eng::DrawList list = draw();
    ASSERT_EQ(kinds(list), "QQQ");
    EXPECT_EQ(quad(list, 0).color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(quad(list, 1).color, (Color{0, 1, 0, 1}));
    EXPECT_EQ(quad(list, 2).color, (Color{0, 0, 1, 1}));
    // The 2x2-unit sign at depth 10 through a 60-degree camera: 83.14 px per unit.
    const float ppu = 960 / (2 * 10 * std::tan(30 * eng::kDeg2Rad));
    // Half the screen height, 480 px, covers 10 * tan(30°) = 5.77 units at this depth, hence 83.14
    // px per unit and a left edge near x 186.86.
    expectCorner(quad(list, 0).corners[0], {270 - ppu, 480 - ppu}, "sign bottom-left");
    expectCorner(quad(list, 0).corners[2], {270 + ppu, 480 + ppu}, "sign top-right");
}

TEST_F(UiRendererTest, FilledImagesDrawTheirShare) {
    eng::Canvas& canvas = overlayCanvas();
    eng::Image& bar = image("Bar", canvas.gameObject(), {0, 0}, {200, 20});
    bar.sprite = sprite({200, 20});
    bar.type = eng::ImageType::Filled;
    bar.fillAmount = 0.25f;
    eng::DrawList list = draw();
    ASSERT_EQ(kinds(list), "Q");
    // The bar covers x 170..370, so a quarter of it is 50 px wide: 170..220 from the left, or
    // 320..370 once the origin is on the right.
    expectCorner(quad(list, 0).corners[0], {170, 470}, "fill start");
    expectCorner(quad(list, 0).corners[1], {220, 470}, "fill end");
    EXPECT_FLOAT_EQ(quad(list, 0).uvMax.x, 0.25f);
    bar.fillOrigin = eng::FillOrigin::Right;
    list = draw();
    expectCorner(quad(list, 0).corners[0], {320, 470}, "fill from the right");
    EXPECT_FLOAT_EQ(quad(list, 0).uvMin.x, 0.75f);
    // Texture coordinates stay within the sprite: a sheet's sub-rectangle is the backend's.
    auto sheet = std::make_shared<eng::Sprite>(*bar.sprite);
    sheet->uv = {0.5f, 0, 0.5f, 1};
    bar.sprite = sheet;
    list = draw();
    // Had the sheet's sub-rectangle been applied here, this would be 0.5 + 0.75 * 0.5 = 0.875.
    EXPECT_FLOAT_EQ(quad(list, 0).uvMin.x, 0.75f);
    EXPECT_FLOAT_EQ(quad(list, 0).uvMax.x, 1.0f);
    bar.fillAmount = 0;
    EXPECT_EQ(kinds(draw()), "");
    // The dial checks below count the whole list, so the bar must not contribute to it.
    bar.gameObject().setActive(false);

    // A 100x100 dial centred on (270, 480), filled round from the top, clockwise.
    eng::Image& dial = image("Dial", canvas.gameObject(), {0, 0}, {100, 100});
    dial.type = eng::ImageType::Filled;
    dial.fillMethod = eng::FillMethod::Radial360;
    struct Case {
        float amount;
        bool clockwise;
        // One quad for each quarter turn begun, except that a full circle collapses into a single
        // plain quad.
        std::size_t pieces;
        Vec2 lo, hi;  // bounding box of everything drawn
    };
    const Case cases[] = {
        {0.25f, true, 1, {270, 480}, {320, 530}},   // the top-right quarter
        {0.5f, true, 2, {270, 430}, {320, 530}},    // the right half
        {0.25f, false, 1, {220, 480}, {270, 530}},  // anticlockwise: the top-left quarter
        {0.75f, true, 3, {220, 430}, {320, 530}},  {1.0f, true, 1, {220, 430}, {320, 530}},
    };
    for (const Case& c : cases) {
        dial.fillAmount = c.amount;
        dial.fillClockwise = c.clockwise;
        list = draw();
        ASSERT_EQ(list.size(), c.pieces) << c.amount;
        // Starts inverted, so the first corner replaces both bounds.
        Vec2 lo{1e9f, 1e9f}, hi{-1e9f, -1e9f};
        for (std::size_t i = 0; i < list.size(); ++i)
            for (Vec2 p : quad(list, i).corners) {
                lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
                hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
            }
        expectCorner(lo, c.lo, "radial low corner");
        expectCorner(hi, c.hi, "radial high corner");
    }
    // A tenth of a turn: the centre, the top middle and a point on the top edge 36 degrees on.
    dial.fillAmount = 0.1f;
    dial.fillClockwise = true;
    list = draw();
    ASSERT_EQ(list.size(), 1u);
    const DrawQuad& wedge = quad(list, 0);
    // 36 degrees is short of the 45 where the top right corner lies, so the wedge ends on the top
    // edge, 50 * tan(36°) = 36.33 px right of the middle. Corner 2 is not checked.
    expectCorner(wedge.corners[0], {270, 480}, "wedge centre");
    expectCorner(wedge.corners[1], {270, 530}, "wedge start");
    expectCorner(wedge.corners[3], {270 + 50 * std::tan(36 * eng::kDeg2Rad), 530}, "wedge end");
}

TEST_F(UiRendererTest, SlicedAndAspectKeepingImages) {
    eng::Canvas& canvas = overlayCanvas();
    eng::Image& frame = image("Frame", canvas.gameObject(), {0, 0}, {100, 50});
    frame.sprite = sprite({30, 30});
    frame.type = eng::ImageType::Sliced;
    frame.sliceBorder = {10, 10, 10, 10};
    eng::DrawList list = draw();
    // Three columns by three rows starting at the bottom left, which puts the middle piece at
    // index 4.
    ASSERT_EQ(list.size(), 9u);
    // The bottom-left corner piece keeps its 10x10 size and the sprite's first third.
    expectCorner(quad(list, 0).corners[0], {220, 455}, "corner piece");
    expectCorner(quad(list, 0).corners[2], {230, 465}, "corner piece top-right");
    EXPECT_NEAR(quad(list, 0).uvMax.x, 1.0f / 3, 1e-5f);
    // The middle piece stretches over the rest.
    expectCorner(quad(list, 4).corners[0], {230, 465}, "middle");
    expectCorner(quad(list, 4).corners[2], {310, 495}, "middle top-right");
    // Every piece is cut from one raster: the whole 30x30 image at the corners' scale.
    for (std::size_t i = 0; i < 9; ++i)
        EXPECT_EQ(quad(list, i).rasterSize, (Vec2{30, 30})) << "piece " << i;
    frame.gameObject().setActive(false);

    eng::Image& logo = image("Logo", canvas.gameObject(), {0, 0}, {100, 100});
    logo.sprite = sprite({200, 100});
    logo.preserveAspect = true;
    list = draw();
    ASSERT_EQ(list.size(), 1u);
    // Fitting 200x100 into a 100x100 box halves it to 100x50, centred vertically: y 455..505.
    expectCorner(quad(list, 0).corners[0], {220, 455}, "fitted bottom-left");
    expectCorner(quad(list, 0).corners[2], {320, 505}, "fitted top-right");
    // The left half of a 200x100 sheet is square.
    auto half = std::make_shared<eng::Sprite>(*logo.sprite);
    half->uv = {0, 0, 0.5f, 1};
    logo.sprite = half;
    list = draw();
    // Half of the sheet's 200 px width makes a 100x100 picture, so the aspect comes from the
    // sub-rectangle and the whole box is filled.
    expectCorner(quad(list, 0).corners[0], {220, 430}, "square part of a sheet");
    EXPECT_EQ(quad(list, 0).uvMax, (Vec2{1, 1}));
}

TEST_F(UiRendererTest, ButtonsTintTheirImageAndLabelsScaleWithTheCanvas) {
    eng::Canvas& canvas = overlayCanvas();
    eng::Button& b = button("Buy", canvas.gameObject());
    EXPECT_EQ(quad(draw(), 0).color, b.colors.normal);
    input().press(screenCenter());
    // The event system handles the press during a frame; without this step the button would not be
    // pressed yet.
    t.frame();
    EXPECT_TRUE(b.isPressed());
    EXPECT_EQ(quad(draw(), 0).color, b.colors.pressed);
    input().release(screenCenter());
    t.frame();
    b.interactable = false;
    EXPECT_EQ(quad(draw(), 0).color, b.colors.disabled);
    // With a disabled sprite the button shows it, untinted, and gets its own back after.
    auto grey = sprite({20, 20});
    // Taken before the disabled sprite is set, to compare with after the button is enabled again.
    const eng::Sprite* own = quad(draw(), 0).sprite;
    b.disabledSprite = grey;
    EXPECT_EQ(quad(draw(), 0).sprite, grey.get());
    EXPECT_EQ(quad(draw(), 0).color, b.colors.normal);
    b.interactable = true;
    EXPECT_EQ(quad(draw(), 0).sprite, own);
    b.gameObject().setActive(false);

    // Twice the 540x960 screen in both directions, so the canvas scale is 0.5: font size 40
    // becomes 20, outline 4 becomes 2 and width 400 becomes 200.
    canvas.referenceResolution = {1080, 1920};
    auto& rt = element("Score", canvas.gameObject(), {0, 0}, {400, 100});
    auto& label = rt.gameObject().addComponent<eng::Label>();
    label.text = "<sprite=6>1.5K";
    label.rich = true;
    label.fontSize = 40;
    label.outline = 4;
    label.gradient = true;
    label.gradientTop = {1, 1, 0, 1};
    label.gradientBottom = {1, 0.5f, 0, 1};
    label.color = {1, 1, 1, 0.5f};
    eng::DrawList list = draw();
    ASSERT_EQ(kinds(list), "T");
    const auto& text = std::get<DrawText>(list.commands()[0]);
    EXPECT_TRUE(text.rich);
    EXPECT_FLOAT_EQ(text.fontSize, 20);
    EXPECT_FLOAT_EQ(text.outline, 2);
    EXPECT_NEAR(text.box.w, 200, 1e-3f);
    EXPECT_TRUE(text.gradient);
    // The label's alpha of 0.5 is multiplied into both gradient colours.
    EXPECT_EQ(text.gradientTop, (Color{1, 1, 0, 0.5f}));
    EXPECT_EQ(text.gradientBottom, (Color{1, 0.5f, 0, 0.5f}));
}

TEST(UiRendererPhase, FillsTheFrameDrawListOnceWhenTheBackendDraws) {
    // A backend that draws (into nothing) and remembers what it was given.
    struct CountingBackend : eng::Backend {
        // The engine takes ownership of the backend, so the count is written to a variable of the
        // test, declared before the engine and thus destroyed after it.
        std::size_t* seen;
        explicit CountingBackend(std::size_t* s) : seen(s) {}
        bool headless() const override { return false; }
        void render(eng::Engine& e) override { *seen = e.drawList().size(); }
    };
    std::size_t seen = 0;
    eng::EngineConfig config;
    config.backend = std::make_unique<CountingBackend>(&seen);
    eng::Engine engine(std::move(config));
    auto& rt = eng::RectTransform::create(engine.scene(), "Canvas");
    rt.gameObject().addComponent<eng::Canvas>();
    eng::RectTransform::create(engine.scene(), "A", &rt.gameObject())
        .gameObject()
        .addComponent<eng::Image>();
    eng::UiRenderer::install(engine);
    // Installing twice is intended: the single image must still give one command in the frame, not
    // two.
    eng::UiRenderer::install(engine);
    engine.step(1.0 / 60);
    EXPECT_EQ(seen, 1u);
}

// The three canvases share sorting order 0, so creation order decides. A is put away through its
// object and B through its component, and both must return to their old places; appending them on
// return would give "CAB".
TEST_F(UiRendererTest, RootCanvasesKeepTheirOrderWhenPutAwayAndBack) {
    overlayCanvas("A");
    eng::Canvas& b = overlayCanvas("B");
    overlayCanvas("C");
    eng::GameObject& a = *scene().findObject("A");
    const auto names = [&] {
        std::string out;
        for (const eng::Canvas* c : eng::Canvas::roots(scene()))
            out += c->gameObject().name();
        return out;
    };
    EXPECT_EQ(names(), "ABC");
    a.setActive(false);
    EXPECT_EQ(names(), "BC");
    b.setEnabled(false);
    EXPECT_EQ(names(), "C");
    a.setActive(true);
    b.setEnabled(true);
    EXPECT_EQ(names(), "ABC");
}
