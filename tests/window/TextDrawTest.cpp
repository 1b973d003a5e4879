/*
 * Draws text into an offscreen surface and judges it by its pixels: where the ink lies, which
 * colours it has and how far it agrees with the measured size. Other tests watch the cache of
 * rendered labels through its counters, to see which changes need a new texture and when old ones
 * are dropped. The fixture skips its tests when the font is not installed, and the last test
 * covers that situation with a font path that does not exist.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "WindowTestSupport.h"
#include "engine/render/RichTextSprites.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/sdl/SdlTextMetrics.h"
#include "support/TestEngine.h"

namespace {

using eng::DrawText;
using window_testing::closeTo;
using window_testing::Offscreen;
using window_testing::Rgba;

// Alignment is left at its default, which the tests below expect to be centred both ways.
DrawText label(const std::string& text, eng::Rect box, float size = 24) {
    DrawText t;
    t.text = text;
    t.box = box;
    t.fontSize = size;
    t.color = {1, 1, 1, 1};
    return t;
}

// Bounding box of the drawn pixels, y down.
SDL_Rect inked(Offscreen& o) {
    // Ink is whatever differs from opaque black, so the surface must be black before the text is
    // drawn.
    return window_testing::changedArea(o.surface(), Rgba{0, 0, 0, 255});
}

// Counts pixels near a colour.
int countNear(Offscreen& o, int r, int g, int b, int tolerance = 40) {
    int n = 0;
    // Each comparison adds 1 or 0 to the count.
    for (int y = 0; y < o.surface()->h; ++y)
        for (int x = 0; x < o.surface()->w; ++x)
            n += closeTo(window_testing::pixelAt(o.surface(), x, y), r, g, b, tolerance);
    return n;
}

class TextDraw : public ::testing::Test {
protected:
    void SetUp() override {
        // Skipping in SetUp keeps the test body from running, so the tests can use the fonts
        // without asking again.
        if (!o.fonts()->available()) GTEST_SKIP() << "DejaVu Sans is not installed";
    }
    // Each test gets its own surface and caches, which is why render counts can be compared with
    // fixed numbers.
    Offscreen o{300, 120};
};

TEST_F(TextDraw, AlignsInsideTheBox) {
    // Box: x 20..280, y-up 20..100 (y down 20..100 as well on this 120-high surface).
    struct Case {
        eng::TextAlign align;
        eng::TextVAlign valign;
        int left, right, top, bottom;  // expected edges (y down), -1 = not checked
    };
    // The right edge is 20 + 260 = 280. Seen from above, the box runs from 120 - 100 = 20 to 120 -
    // 20 = 100.
    const Case cases[] = {
        {eng::TextAlign::Left, eng::TextVAlign::Top, 20, -1, 20, -1},
        {eng::TextAlign::Right, eng::TextVAlign::Bottom, -1, 280, -1, 100},
    };
    for (const Case& c : cases) {
        o.clear(0, 0, 0);
        DrawText t = label("Hello", {20, 20, 260, 80});
        t.align = c.align;
        t.valign = c.valign;
        o.drawOne(t);
        SDL_Rect ink = inked(o);
        // Stops here when nothing was drawn, as the edges of an empty area would mean nothing.
        ASSERT_GT(ink.w, 20);
        if (c.left >= 0) {
            EXPECT_NEAR(ink.x, c.left, 4);
        }
        if (c.right >= 0) {
            EXPECT_NEAR(ink.x + ink.w, c.right, 4);
        }
        if (c.top >= 0) {
            // The vertical tolerances are wider because the line box has room above and below the
            // letters.
            EXPECT_NEAR(ink.y, c.top, 8);
        }
        if (c.bottom >= 0) {
            EXPECT_NEAR(ink.y + ink.h, c.bottom, 10);
        }
    }
    // Centred both ways.
    o.clear(0, 0, 0);
    o.drawOne(label("Hello", {20, 20, 260, 80}));
    SDL_Rect ink = inked(o);
    // The middle of the box is 20 + 130 = 150 across and 60 down.
    EXPECT_NEAR(ink.x + ink.w / 2.0, 150, 3);
    EXPECT_NEAR(ink.y + ink.h / 2.0, 60, 6);
}

TEST_F(TextDraw, MeasuresWhatItDraws) {
    eng::SdlTextMetrics metrics(o.fonts());
    for (const char* text : {"Storage Full!", "x10", "Time to build more! :D"}) {
        o.clear(0, 0, 0);
        DrawText t = label(text, {0, 0, 300, 120});
        t.align = eng::TextAlign::Left;
        o.drawOne(t);
        // A last argument of 0 sets no wrapping width; the call further down passes 90 to wrap.
        eng::Vec2 size = metrics.measure(text, false, 24, 0);
        SDL_Rect ink = inked(o);
        // The ink lies inside the measured advance, short of it by the glyphs' side bearings.
        EXPECT_LE(ink.w, size.x + 2) << text;
        EXPECT_GE(ink.w, size.x - 8) << text;
        EXPECT_LE(ink.h, size.y) << text;
    }
    // Wrapping gives more, whole lines no wider than asked; an empty text is one empty line.
    eng::Vec2 one = metrics.measure("one two three four", false, 24, 0);
    eng::Vec2 wrapped = metrics.measure("one two three four", false, 24, 90);
    EXPECT_LE(wrapped.x, 90);
    EXPECT_GE(wrapped.y, 2 * one.y);
    // Wrapped text is a whole number of single line heights, so the ratio has no fraction.
    float lines = wrapped.y / one.y;
    EXPECT_FLOAT_EQ(lines, std::round(lines));
    EXPECT_EQ(metrics.measure("", false, 24, 0).x, 0);
}

TEST_F(TextDraw, ColoursTintsAndColourCodes) {
    DrawText t = label("MMMM", {0, 0, 300, 120}, 40);
    t.color = {1, 0, 0, 1};
    o.drawOne(t);
    EXPECT_GT(countNear(o, 255, 0, 0), 100);

    o.clear(0, 0, 0);
    t = label("<color=#00FF00>MM</color>MM", {0, 0, 300, 120}, 40);
    t.rich = true;
    t.color = {0, 0, 1, 1};
    o.drawOne(t);
    EXPECT_GT(countNear(o, 0, 255, 0), 100);
    EXPECT_GT(countNear(o, 0, 0, 255), 100);
    // White would mean that the label's own colour was not applied or that the tag was ignored.
    EXPECT_EQ(countNear(o, 255, 255, 255, 60), 0);
}

TEST_F(TextDraw, GradientGoesFromTheTopColourToTheBottomColour) {
    DrawText t = label("MMMM", {0, 0, 300, 120}, 60);
    t.gradient = true;
    t.gradientTop = {1, 0, 0, 1};
    t.gradientBottom = {0, 0, 1, 1};
    o.drawOne(t);
    SDL_Rect ink = inked(o);
    ASSERT_GT(ink.h, 20);
    // Colour is summed over each half instead of read at one point, because a single pixel may
    // fall between the letters. The black background adds nothing to the sums.
    double upperRed = 0, upperBlue = 0, lowerRed = 0, lowerBlue = 0;
    for (int y = ink.y; y < ink.y + ink.h; ++y)
        for (int x = ink.x; x < ink.x + ink.w; ++x) {
            Rgba p = window_testing::pixelAt(o.surface(), x, y);
            bool upper = y < ink.y + ink.h / 2;
            (upper ? upperRed : lowerRed) += p.r;
            (upper ? upperBlue : lowerBlue) += p.b;
        }
    EXPECT_GT(upperRed, upperBlue);
    EXPECT_GT(lowerBlue, lowerRed);
}

TEST_F(TextDraw, OutlineDrawsADarkRimAroundLightGlyphs) {
    // On mid grey both the black rim and the white glyph stand apart from the background, which is
    // 128 away from black and 127 from white.
    o.clear(128, 128, 128);
    DrawText t = label("O", {0, 0, 300, 120}, 60);
    t.outline = 3;
    o.drawOne(t);
    EXPECT_GT(countNear(o, 0, 0, 0, 30), 50);
    EXPECT_GT(countNear(o, 255, 255, 255, 30), 50);
}

TEST_F(TextDraw, InlineSpritesAreDrawnOnTheLine) {
    eng::SpriteLibrary library(window_testing::fixtures());
    // This default is shared by the whole process, so it is cleared at the end to keep it from
    // other tests.
    eng::RichTextSprites::setDefault(1, library.get("red_square.svg"));
    DrawText t = label("<sprite=1> 25", {0, 0, 300, 120}, 30);
    t.rich = true;
    // Green letters keep the red count to the sprite alone.
    t.color = {0, 1, 0, 1};
    o.drawOne(t);
    EXPECT_GT(countNear(o, 255, 0, 0, 20), 200);
    EXPECT_GT(countNear(o, 0, 255, 0), 50);
    eng::RichTextSprites::clear();
}

TEST_F(TextDraw, UnchangedLabelsAreRenderedOnceAndTheCacheIsBounded) {
    auto& cache = o.text();
    DrawText t = label("Money 1,250", {0, 0, 300, 120});
    for (int frame = 0; frame < 5; ++frame) {
        eng::DrawList list;
        // Alpha falls from 1 to 0.6 over the five frames while the texture stays the same one.
        t.color.a = 1.0f - 0.1f * static_cast<float>(frame);  // fading reuses the texture
        t.box.x = static_cast<float>(frame);                  // and so does moving
        list.add(t);
        o.draw(list);
    }
    EXPECT_EQ(cache.renderCount(), 1u);
    // A fading gradient keeps its texture too.
    for (int frame = 0; frame < 3; ++frame) {
        DrawText g = label("+25", {0, 0, 300, 120});
        float a = 1.0f - 0.3f * static_cast<float>(frame);
        g.gradient = true;
        g.gradientTop = {1, 1, 0, a};
        g.gradientBottom = {1, 0.5f, 0, a};
        o.drawOne(g);
    }
    // The gradient label added one render in its three frames, on top of the one for the money
    // label.
    EXPECT_EQ(cache.renderCount(), 2u);
    // Another colour, size, weight or text is another texture.
    struct Change {
        void (*apply)(DrawText&);
    };
    const Change changes[] = {
        {[](DrawText& d) {
            d.color = {1, 0, 0, 1};
        }},
        {[](DrawText& d) { d.fontSize = 30; }},
        {[](DrawText& d) { d.bold = true; }},
        {[](DrawText& d) { d.text = "Money 1,251"; }},
        {[](DrawText& d) {
            d.gradient = true;
            d.gradientTop = {1, 1, 0, 1};
        }},
    };
    // Each of the five changes has to add exactly one render, which takes the count from 2 to 7.
    std::size_t expected = 2;
    for (const Change& c : changes) {
        // A fresh copy of the first label is changed each time, so each case differs from it in
        // one way only.
        DrawText changed = label("Money 1,250", {0, 0, 300, 120});
        c.apply(changed);
        o.drawOne(changed);
        EXPECT_EQ(cache.renderCount(), ++expected);
    }

    cache.setCapacity(2, std::size_t{64} << 20);
    // The new bound applies at once, without waiting for another draw.
    EXPECT_LE(cache.cachedCount(), 2u);
    for (const char* text : {"one", "two", "three"})
        o.drawOne(label(text, {0, 0, 300, 120}));
    EXPECT_LE(cache.cachedCount(), 2u);
    std::size_t before = cache.renderCount();
    o.drawOne(label("three", {0, 0, 300, 120}));
    EXPECT_EQ(cache.renderCount(), before);  // still cached
    // With room for two, drawing one, two and three pushed out the oldest, so three is still held
    // and one has to be rendered again.
    o.drawOne(label("one", {0, 0, 300, 120}));
    EXPECT_EQ(cache.renderCount(), before + 1);  // evicted, rendered again
}

TEST_F(TextDraw, ManyLabelsInOneFrameAllStayDrawn) {
    // Within a frame nothing drawn is evicted, even over the bound; the next frame trims.
    auto& cache = o.text();
    cache.setCapacity(1, std::size_t{64} << 20);
    eng::DrawList list;
    for (int i = 0; i < 4; ++i)
        list.add(label(std::to_string(i + 1), {static_cast<float>(i) * 75, 0, 75, 120}));
    o.draw(list);
    // All four stay cached although the bound is one, because the frame being drawn still uses
    // them.
    EXPECT_EQ(cache.cachedCount(), 4u);
    for (int i = 0; i < 4; ++i) {
        int ink = 0;
        // Each label has its own 75 pixel column, so a lost label shows as a column without bright
        // pixels.
        for (int y = 0; y < 120; ++y)
            for (int x = i * 75; x < (i + 1) * 75; ++x)
                ink += window_testing::pixelAt(o.surface(), x, y).r > 128;
        EXPECT_GT(ink, 20) << "label " << i;
    }
    // An empty list still counts as a frame, and that is enough to trim the cache.
    o.draw(eng::DrawList{});
    EXPECT_EQ(cache.cachedCount(), 1u);
}

TEST(TextWithoutFont, LogsOnceAndDrawsNothing) {
    // The capture has to exist before the font set, which logs its error while being built.
    testing_support::LogCapture log;
    auto libs = eng::SdlLibraries::acquire();
    auto fonts =
        std::make_shared<eng::FontSet>(std::vector<std::filesystem::path>{"/nonexistent/font.ttf"},
                                       std::vector<std::filesystem::path>{});
    EXPECT_FALSE(fonts->available());
    EXPECT_EQ(log.errors().size(), 1u);

    eng::SurfacePtr surface(
        SDL_CreateRGBSurfaceWithFormat(0, 50, 50, 32, SDL_PIXELFORMAT_ARGB8888));
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface.get());
    {
        // The inner block ends the sprite and text objects before the renderer is destroyed, since
        // SDL frees a renderer's textures along with it.
        eng::SpriteTextures sprites(renderer, window_testing::fixtures());
        eng::TextRenderer text(renderer, fonts, sprites);
        text.draw(label("nothing", {0, 0, 50, 50}), 50);
        EXPECT_EQ(text.renderCount(), 0u);
    }
    SDL_DestroyRenderer(renderer);
    // Measuring falls back to the estimate.
    eng::SdlTextMetrics metrics(fonts);
    // The base class gives the estimate, so equal results show that no font was consulted.
    EXPECT_EQ(metrics.measure("abc", false, 20, 0),
              eng::TextMetrics().measure("abc", false, 20, 0));
    // Drawing and measuring added no error to the one from loading.
    EXPECT_EQ(log.errors().size(), 1u);
}

}  // namespace
