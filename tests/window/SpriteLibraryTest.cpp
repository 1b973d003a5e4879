/*
 * Checks how the sprite library reads an SVG's natural size from its markup and how it hands out
 * sprites. A path gives one shared sprite, a part of the image gives another, and a missing file
 * still gives a usable sprite.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "WindowTestSupport.h"
#include "engine/render/SpriteLibrary.h"
#include "support/TestEngine.h"

namespace {

TEST(SpriteLibrary, ReadsTheNaturalSizeOfAnSvg) {
    struct Case {
        const char* svg;
        bool ok;
        float w, h;
    };
    // A lone width takes its height from the viewBox ratio: 60 * 80 / 120 = 40. Percentages give
    // way to the viewBox, and 72pt and 1in both make 96 pixels. A tag inside a comment, a
    // stroke-width and a negative width do not count as sizes.
    const Case cases[] = {
        {R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="32">)", true, 64, 32},
        {R"(<svg width="10px" height='20px'>)", true, 10, 20},
        {R"(<svg viewBox="0 0 120 80">)", true, 120, 80},
        {R"(<svg viewBox="0,0,120,80" width="60">)", true, 60, 40},
        {R"(<svg width="100%" height="100%" viewBox="0 0 30 40">)", true, 30, 40},
        {R"(<svg width="72pt" height="1in">)", true, 96, 96},
        {R"(<?xml version="1.0"?><!-- <svgx> --><svg
              height="5" width="7">)",
         true, 7, 5},
        {R"(<svg stroke-width="3">)", false, 0, 0},
        {R"(<svg width="-4" height="4">)", false, 0, 0},
        {"no svg here", false, 0, 0},
    };
    for (const Case& c : cases) {
        eng::Vec2 size;
        bool ok = eng::SpriteLibrary::parseSvgSize(c.svg, size);
        EXPECT_EQ(ok, c.ok) << c.svg;
        // The size is compared only when parsing succeeded as expected, since a refused text has
        // no size to check.
        if (ok && c.ok) {
            EXPECT_NEAR(size.x, c.w, 1e-3) << c.svg;
            EXPECT_NEAR(size.y, c.h, 1e-3) << c.svg;
        }
    }
}

TEST(SpriteLibrary, GivesOneSpritePerPathAndReportsAMissingFileOnce) {
    testing_support::LogCapture log;
    eng::SpriteLibrary library(window_testing::fixtures());
    auto a = library.get("gradient_badge.svg");
    EXPECT_EQ(a, library.get("gradient_badge.svg"));
    EXPECT_EQ(a->path, "gradient_badge.svg");
    EXPECT_EQ(a->size, (eng::Vec2{120, 80}));
    auto half = library.get("gradient_badge.svg", eng::Rect{0.5f, 0, 0.5f, 1});
    EXPECT_NE(half, a);
    EXPECT_EQ(half->uv.x, 0.5f);
    EXPECT_TRUE(log.errors().empty());

    auto missing = library.get("no/such/sprite.svg");
    ASSERT_NE(missing, nullptr);
    EXPECT_EQ(missing->size, (eng::Vec2{100, 100}));
    // A second library asks for the same missing file, and the total stays at one error, so the
    // reporting is shared between libraries.
    eng::SpriteLibrary other(window_testing::fixtures());
    other.get("no/such/sprite.svg");
    EXPECT_EQ(log.errors().size(), 1u);
}

}  // namespace
