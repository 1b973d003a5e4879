/*
 * Draws quads, text commands and clip changes into a small offscreen surface, then checks single
 * pixels and the drawing statistics. A test fills a draw list, or hands over one command, and
 * reads colours back with y counted upwards. The last three tests call the sprite texture cache
 * directly, where beginFrame opens a frame and the counters tell whether a request made a new
 * raster or reused one.
 */
#include <gtest/gtest.h>

#include <limits>

#include "WindowTestSupport.h"
#include "engine/render/SpriteLibrary.h"
#include "support/TestEngine.h"

namespace {

using eng::DrawQuad;
using window_testing::closeTo;
using window_testing::Offscreen;

// Corners go anticlockwise from the bottom left, as y points up: (10, 20, 30, 40) gives (10, 20),
// (40, 20), (40, 60) and (10, 60).
DrawQuad rect(float x, float y, float w, float h, eng::Color color = {1, 1, 1, 1}) {
    DrawQuad q;
    q.corners[0] = {x, y};
    q.corners[1] = {x + w, y};
    q.corners[2] = {x + w, y + h};
    q.corners[3] = {x, y + h};
    q.color = color;
    return q;
}

eng::SpritePtr fixtureSprite(const std::string& name) {
    // The static library outlives the single test, so tests that ask for the same path share one
    // loaded sprite.
    static eng::SpriteLibrary library(window_testing::fixtures());
    return library.get(name);
}

TEST(OffscreenDraw, SolidAndGradientQuadsWithYUp) {
    Offscreen o(100, 100);
    eng::DrawList list;
    list.add(rect(0, 0, 100, 20, {1, 0, 0, 1}));  // the bottom strip
    DrawQuad g = rect(0, 50, 100, 50, {0, 0, 1, 1});
    g.bottomColor = {0, 1, 0, 1};
    list.add(g);
    list.add(rect(40, 30, 20, 10, {1, 1, 1, 0.5f}));
    o.draw(list);
    EXPECT_TRUE(closeTo(o.at(50, 5), 255, 0, 0));
    EXPECT_TRUE(closeTo(o.at(50, 25), 0, 0, 0));
    // The gradient spans y 50 to 100, so y 52 lies about a twentieth of the way up: roughly 12 of
    // blue and 243 of green, within the tolerance of 20.
    EXPECT_TRUE(closeTo(o.at(50, 52), 0, 250, 5, 20));     // green at the gradient's foot
    EXPECT_TRUE(closeTo(o.at(50, 97), 0, 10, 250, 20));    // blue at its top
    EXPECT_TRUE(closeTo(o.at(50, 35), 128, 128, 128, 4));  // half white over black
}

TEST(OffscreenDraw, SpritesKeepTheirOrientationFlipAndTint) {
    Offscreen o(100, 50);
    auto split = fixtureSprite("split_colors.svg");  // green left half, blue right half
    DrawQuad q = rect(0, 0, 100, 50);
    q.sprite = split.get();
    o.drawOne(q);
    EXPECT_TRUE(closeTo(o.at(20, 25), 0, 255, 0));
    EXPECT_TRUE(closeTo(o.at(80, 25), 0, 0, 255));

    // With the two u values swapped the coordinate runs from 1 down to 0, which puts the blue half
    // on the left.
    q.uvMin = {1, 0};
    q.uvMax = {0, 1};  // mirrored
    q.color = {1, 1, 1, 1};
    o.drawOne(q);
    EXPECT_TRUE(closeTo(o.at(20, 25), 0, 0, 255));
    EXPECT_TRUE(closeTo(o.at(80, 25), 0, 255, 0));

    // A sheet cell: only the right half of the image, tinted to half brightness.
    auto right = std::make_shared<eng::Sprite>(*split);
    // The rectangle holds a start and a size, so u covers 0.5 to 1, the blue half. Both ends of
    // the quad must then be blue, at half of 255, about 128.
    right->uv = {0.5f, 0, 0.5f, 1};
    q = rect(0, 0, 100, 50, {0.5f, 0.5f, 0.5f, 1});
    // The quad holds a plain pointer, so the copied sprite has to stay alive until the draw is
    // done.
    q.sprite = right.get();
    o.drawOne(q);
    EXPECT_TRUE(closeTo(o.at(10, 25), 0, 0, 128, 6));
    EXPECT_TRUE(closeTo(o.at(90, 25), 0, 0, 128, 6));
}

TEST(OffscreenDraw, RepeatingTexturesTileAcrossTheQuad) {
    Offscreen o(200, 40);
    auto split = fixtureSprite("split_colors.svg");
    DrawQuad q = rect(0, 0, 200, 40);
    q.sprite = split.get();
    q.uvMax = {2, 1};  // twice across: green blue green blue
    o.drawOne(q);
    // Each copy of the image is 100 pixels wide and changes colour at its middle, so green covers
    // 0 to 50 and 100 to 150, and blue the stretches between.
    const int expectGreen[] = {20, 120}, expectBlue[] = {70, 170};
    for (int x : expectGreen)
        EXPECT_TRUE(closeTo(o.at(x, 20), 0, 255, 0)) << x;
    for (int x : expectBlue)
        EXPECT_TRUE(closeTo(o.at(x, 20), 0, 0, 255)) << x;

    // Scrolled by a quarter of the image: starts with the second half of green.
    q.uvMin = {0.25f, 0};
    // One whole image now spans 200 pixels from u 0.25: x 20 reads u 0.35 (green), x 100 reads
    // 0.75 (blue), and x 180 reads 1.15, which wraps to 0.15 (green again).
    q.uvMax = {1.25f, 1};
    o.drawOne(q);
    EXPECT_TRUE(closeTo(o.at(20, 20), 0, 255, 0));
    EXPECT_TRUE(closeTo(o.at(100, 20), 0, 0, 255));
    EXPECT_TRUE(closeTo(o.at(180, 20), 0, 255, 0));
}

TEST(OffscreenDraw, RotatedQuadsAreDrawnAsTriangles) {
    Offscreen o(100, 100);
    DrawQuad q;
    q.corners[0] = {50, 10};  // a diamond
    q.corners[1] = {90, 50};
    q.corners[2] = {50, 90};
    q.corners[3] = {10, 50};
    q.color = {1, 1, 0, 1};
    o.drawOne(q);
    EXPECT_TRUE(closeTo(o.at(50, 50), 255, 255, 0));
    // This point is inside the diamond's bounding box of 10 to 90 but outside its slanted edge, so
    // drawing the box instead of the shape would colour it.
    EXPECT_TRUE(closeTo(o.at(15, 15), 0, 0, 0));
}

TEST(OffscreenDraw, ClipRectanglesNestAndPopBack) {
    Offscreen o(100, 100);
    eng::DrawList list;
    list.add(eng::DrawClipPush{{0, 0, 50, 100}});
    list.add(eng::DrawClipPush{{25, 0, 100, 50}});  // with the outer one: 25..50 x 0..50
    list.add(rect(0, 0, 100, 100, {1, 0, 0, 1}));
    list.add(eng::DrawClipPop{});
    list.add(rect(0, 90, 100, 10, {0, 1, 0, 1}));  // back to the outer clip
    list.add(eng::DrawClipPop{});
    list.add(eng::DrawClipPop{});  // unmatched: ignored
    list.add(rect(90, 0, 10, 10, {0, 0, 1, 1}));
    o.draw(list);
    EXPECT_TRUE(closeTo(o.at(30, 20), 255, 0, 0));
    EXPECT_TRUE(closeTo(o.at(10, 20), 0, 0, 0));
    // Inside the outer clip but above the inner one, so the red quad must not reach it.
    EXPECT_TRUE(closeTo(o.at(30, 70), 0, 0, 0));
    EXPECT_TRUE(closeTo(o.at(20, 95), 0, 255, 0));
    EXPECT_TRUE(closeTo(o.at(70, 95), 0, 0, 0));
    // The last quad lies outside both clips, so it shows only if the pops removed them and the
    // extra pop did no harm.
    EXPECT_TRUE(closeTo(o.at(95, 5), 0, 0, 255));
}

// A quad is skipped, and counted as hidden, when a later plain opaque quad covers it whole. Any
// translucency, a sprite or an enclosing clip region makes the cover not count, and then both
// earlier quads are drawn.
TEST(OffscreenDraw, QuadsWhollyUnderALaterOpaquePanelAreLeftOut) {
    Offscreen o(100, 100);
    auto tile = fixtureSprite("tile.svg");
    struct Case {
        const char* what;
        DrawQuad cover;
        bool insideClip;
        int hidden;
    };
    DrawQuad translucent = rect(10, 10, 80, 80, {1, 1, 1, 0.9f});
    DrawQuad pictured = rect(10, 10, 80, 80);
    pictured.sprite = tile.get();
    DrawQuad fadingFoot = rect(10, 10, 80, 80);
    fadingFoot.bottomColor = {1, 1, 1, 0.5f};
    const Case cases[] = {
        {"opaque panel", rect(10, 10, 80, 80, {0.5f, 0.5f, 0.5f, 1}), false, 1},
        {"translucent panel", translucent, false, 0},
        {"picture panel", pictured, false, 0},
        {"gradient to translucent", fadingFoot, false, 0},
        {"panel inside a clip region", rect(10, 10, 80, 80), true, 0},
    };
    for (const Case& c : cases) {
        eng::DrawList list;
        list.add(rect(20, 20, 30, 30, {1, 0, 0, 1}));  // wholly under the panel
        list.add(rect(60, 60, 35, 35, {0, 1, 0, 1}));  // sticks out of it
        // This clip takes in the whole surface and changes no pixel, yet a cover inside a clip
        // region still hides nothing.
        if (c.insideClip) list.add(eng::DrawClipPush{{0, 0, 100, 100}});
        list.add(c.cover);
        if (c.insideClip) list.add(eng::DrawClipPop{});
        // The surface is shared by the cases, so the last picture is wiped before the next one.
        o.clear(0, 0, 0);
        o.draw(list);
        // The red quad spans 20 to 50 and fits under the panel's 10 to 90. The green one reaches
        // 95, so it stays even under the opaque panel.
        EXPECT_EQ(o.stats().hidden, c.hidden) << c.what;
        // What shows is the same either way: the part sticking out is drawn.
        EXPECT_TRUE(closeTo(o.at(93, 93), 0, 255, 0)) << c.what;
    }
}

TEST(OffscreenDraw, BrokenCommandsAreLeftOut) {
    Offscreen o(50, 50);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    eng::DrawList list;
    list.add(rect(nan, 0, 10, 10));
    list.add(rect(0, 0, inf, 10));
    DrawQuad tiles = rect(0, 0, 50, 50);
    auto tile = fixtureSprite("tile.svg");
    tiles.sprite = tile.get();
    // A finite quad can still be refused: these coordinates ask for a billion repeats each way.
    tiles.uvMax = {1e9f, 1e9f};
    list.add(tiles);
    eng::DrawText t;
    t.text = "x";
    t.box = {nan, 0, 10, 10};
    list.add(t);
    t.box = {0, 0, 10, 10};
    t.fontSize = inf;
    list.add(t);
    list.add(eng::DrawClipPush{{nan, nan, 10, 10}});
    list.add(rect(0, 0, 50, 50, {0, 1, 0, 1}));  // clipped away entirely
    list.add(eng::DrawClipPop{});
    o.clear(0, 0, 255);
    // One good quad is in the list, but under a clip that is not a number, so the blue from the
    // clear must survive everything.
    o.draw(list);
    EXPECT_TRUE(closeTo(o.at(25, 25), 0, 0, 255));
    // A colour that is not a number reads as none of that channel.
    o.drawOne(rect(0, 0, 50, 50, {nan, 1, 0, 1}));
    // Red counts as 0, which leaves pure green in place of the earlier blue.
    EXPECT_TRUE(closeTo(o.at(25, 25), 0, 255, 0));
}

TEST(OffscreenDraw, AMissingSpriteIsMagentaAndReportedOnce) {
    testing_support::LogCapture log;
    Offscreen o(40, 40);
    eng::Sprite missing;
    missing.path = "does/not/exist.svg";
    DrawQuad q = rect(0, 0, 40, 40);
    q.sprite = &missing;
    // The same missing sprite is drawn three times to show that the later draws add no further
    // error.
    for (int i = 0; i < 3; ++i)
        o.drawOne(q);
    EXPECT_TRUE(closeTo(o.at(20, 20), 255, 0, 255));
    EXPECT_EQ(log.errors().size(), 1u);
}

TEST(SpriteTextures, RasterisesPerSizeStepAndReusesLargerRasters) {
    Offscreen o(10, 10);
    auto tile = fixtureSprite("tile.svg");
    auto& cache = o.sprites();
    struct Case {
        float pixels;
        std::size_t rastersAfter;
    };
    // Steps grow by sqrt 2; a raster up to twice the wanted size is reused.
    const Case cases[] = {{64, 1}, {60, 1}, {33, 1}, {65, 2}, {90, 2}, {91, 3}, {40, 3}};
    // The first request makes 64, which also serves 60, and serves 33 because 64 is under twice
    // that. 65 is too large for it and makes 91, which serves 90; asking for 91 makes a third. For
    // 40 the 64 raster is still within twice the size, so nothing is added.
    for (const Case& c : cases) {
        cache.beginFrame();
        auto t = cache.get(*tile, c.pixels, c.pixels);
        EXPECT_FALSE(t.placeholder);
        EXPECT_GE(t.width, static_cast<int>(c.pixels)) << c.pixels;
        EXPECT_EQ(cache.rasterCount(), c.rastersAfter) << c.pixels;
    }
    EXPECT_EQ(eng::SpriteTextures::stepAtLeast(64), 64);
    EXPECT_EQ(eng::SpriteTextures::stepAtLeast(65), 91);
    // Sizes are held between 8 and 4096, however small or large the request.
    EXPECT_EQ(eng::SpriteTextures::stepAtLeast(1), 8);
    EXPECT_EQ(eng::SpriteTextures::stepAtLeast(100000), 4096);
}

TEST(SpriteTextures, ASizeDrawnForAFewFramesGetsARasterOfExactlyThatSize) {
    Offscreen o(10, 10);
    auto tile = fixtureSprite("tile.svg");
    auto& cache = o.sprites();
    std::size_t steps = 0;
    for (int frame = 0; frame < eng::SpriteTextures::kStableFrames; ++frame) {
        cache.beginFrame();
        auto t = cache.get(*tile, 50.3f, 40.6f);  // another shape than the square image
        // The count after the first frame is the baseline, so the check after the loop also proves
        // that the frames between made no raster.
        if (frame == 0) steps = cache.rasterCount();
        if (frame + 1 < eng::SpriteTextures::kStableFrames) {
            EXPECT_EQ(t.width, 64);
        } else {
            // On the last frame the size has been stable long enough, and each side is rounded up
            // by itself: 50.3 becomes 51 and 40.6 becomes 41.
            EXPECT_EQ(t.width, 51);
            EXPECT_EQ(t.height, 41);
            EXPECT_TRUE(t.opaque);
        }
    }
    EXPECT_EQ(cache.rasterCount(), steps + 1);
    // The exact raster joins the stepped one, which is still held.
    EXPECT_EQ(cache.textureCount(), 2u);
}

TEST(SpriteTextures, OverTheFrameBudgetANearbySizeIsDrawnUntilALaterFrame) {
    Offscreen o(10, 10);
    auto tile = fixtureSprite("tile.svg");
    auto& cache = o.sprites();
    // A budget of zero leaves no time for a second raster in this frame.
    cache.setFrameBudgetSeconds(0);
    cache.beginFrame();
    cache.get(*tile, 32, 32);  // the first raster of a file is always made
    EXPECT_EQ(cache.rasterCount(), 1u);
    auto t = cache.get(*tile, 300, 300);
    EXPECT_EQ(cache.rasterCount(), 1u);
    // The caller still gets a texture, the smaller one already made, rather than a placeholder or
    // a wait.
    EXPECT_EQ(t.width, 32);
    cache.setFrameBudgetSeconds(1);
    cache.beginFrame();
    // The same request succeeds once a new frame has time to spend, so callers need to ask again
    // each frame to get the sharper raster.
    t = cache.get(*tile, 300, 300);
    EXPECT_EQ(cache.rasterCount(), 2u);
    EXPECT_GE(t.width, 300);
}

}  // namespace
