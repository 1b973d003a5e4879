/*
 * Checks that SVG art really shows something once rasterised, and that the rasteriser keeps to the
 * asked size, shape and gradients. The content check walks the game's folder, renders each file at
 * a bounded size and reports the reason when no pixel is visible. Fixture files then prove that
 * this check can tell drawn art from blank art, and the remaining tests cover the rasteriser and
 * its text preparation directly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "WindowTestSupport.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/sdl/SvgRaster.h"

namespace {

namespace fs = std::filesystem;

std::string readAll(const fs::path& p) {
    // Binary mode keeps the bytes as they are on disk, without line ending conversion.
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Rasterises at the natural size (within 16..512 pixels on the longer side) and says why a file
// shows nothing, or "" when it shows something.
std::string emptiness(const fs::path& file) {
    std::string svg = readAll(file);
    eng::Vec2 size{100, 100};
    if (!eng::SpriteLibrary::parseSvgSize(svg, size)) return "no width, height or viewBox";
    float longer = std::max(size.x, size.y);
    // Both sides share one factor, so the shape is kept: 1024 x 256 is scaled by 0.5 to 512 x 128,
    // and 8 x 4 by 2 to 16 x 8.
    float scale = std::clamp(longer, 16.0f, 512.0f) / longer;
    std::string error;
    // A very thin image could round down to nothing: 1000 x 1 scales to 512 x 0.512, and the lower
    // bound makes that one pixel high.
    eng::SurfacePtr s = eng::rasterizeSvg(svg, std::max(1, static_cast<int>(size.x * scale)),
                                          std::max(1, static_cast<int>(size.y * scale)), error);
    if (!s) return "cannot be read: " + error;
    // A successful parse is not enough, as unsupported content can yield a surface with nothing on
    // it.
    if (!eng::hasVisiblePixels(s.get())) return "renders empty (every pixel transparent)";
    return "";
}

std::vector<fs::path> svgsUnder(const fs::path& root) {
    std::vector<fs::path> out;
    std::error_code ec;
    // The error code forms keep a folder that cannot be opened from throwing; the walk ends and
    // the files found so far are returned.
    for (auto it = fs::recursive_directory_iterator(root, ec); !ec && it != fs::end(it);
         it.increment(ec))
        if (it->is_regular_file() && it->path().extension() == ".svg") out.push_back(it->path());
    // Directory order is unspecified, so sorting keeps failures in the same order from run to run.
    std::sort(out.begin(), out.end());
    return out;
}

TEST(SvgContent, EverySpriteOfTheGameShowsSomething) {
    auto libs = eng::SdlLibraries::acquire();
    const char* dir = std::getenv("SMOKESTACK_CONTENT_DIR");
    // Without the variable the folder is found relative to this source file.
    fs::path content = dir ? fs::path(dir) : fs::path(__FILE__).parent_path() / "../../content";
    ASSERT_TRUE(fs::is_directory(content)) << content;
    auto files = svgsUnder(content);
    for (const auto& f : files) {
        std::string why = emptiness(f);
        EXPECT_EQ(why, "") << fs::relative(f, content).string();
    }
    // The count shows how many files a pass stands for.
    std::cout << files.size() << " SVG file(s) checked under " << content.string() << "\n";
}

// The blank fixture must fail for the right reason, so the whole message is compared and not just
// whether there is one.
TEST(SvgContent, TheCheckTellsDrawnArtFromArtTheRendererCannotShow) {
    auto libs = eng::SdlLibraries::acquire();
    fs::path dir = window_testing::fixtures();
    EXPECT_EQ(emptiness(dir / "tile.svg"), "");
    EXPECT_EQ(emptiness(dir / "gradient_badge.svg"), "");
    EXPECT_EQ(emptiness(dir / "red_square.svg"), "");
    // Text is not drawn by the SVG renderer: such art shows nothing.
    EXPECT_EQ(emptiness(dir / "text_only.svg"), "renders empty (every pixel transparent)");
}

TEST(SvgRaster, DrawsAtTheAskedSizeWithGradients) {
    auto libs = eng::SdlLibraries::acquire();
    std::string error;
    eng::SurfacePtr s =
        eng::rasterizeSvg(window_testing::fixtureText("gradient_badge.svg"), 240, 160, error);
    // Twice the natural 120 x 80, so a raster made at the natural size would fail the checks
    // below.
    ASSERT_TRUE(s) << error;
    EXPECT_EQ(s->w, 240);
    EXPECT_EQ(s->h, 160);
    // The ellipse fades from light green at its top to teal at its foot.
    auto top = window_testing::pixelAt(s.get(), 150, 36);
    // Surface rows count downwards, so row 36 is near the top of the ellipse and row 124 near its
    // foot.
    auto foot = window_testing::pixelAt(s.get(), 150, 124);
    EXPECT_GT(top.g, foot.g);
    EXPECT_EQ(top.a, 255);
    // Outside the ellipse it is transparent.
    EXPECT_EQ(window_testing::pixelAt(s.get(), 2, 2).a, 0);

    // Failure is a null surface together with a message in the caller's string.
    EXPECT_FALSE(eng::rasterizeSvg("not svg", 10, 10, error));
    EXPECT_FALSE(error.empty());
}

TEST(SvgRaster, StretchesToAnotherShapeWhenAsked) {
    auto libs = eng::SdlLibraries::acquire();
    std::string error;
    // 40 x 20 natural: green left half, blue right half.
    eng::SurfacePtr s =
        eng::rasterizeSvg(window_testing::fixtureText("split_colors.svg"), 100, 100, error);
    ASSERT_TRUE(s) << error;
    EXPECT_EQ(s->w, 100);
    EXPECT_EQ(s->h, 100);
    // The probes sit near the lower and upper edges on purpose. With its shape kept, the image
    // would be 100 x 50 and leave rows 0 to 25 and 75 to 100 blank.
    EXPECT_TRUE(window_testing::closeTo(window_testing::pixelAt(s.get(), 25, 90), 0, 255, 0));
    EXPECT_TRUE(window_testing::closeTo(window_testing::pixelAt(s.get(), 75, 10), 0, 0, 255));
}

TEST(SvgRaster, PreparesGradientCoordinatesAndTheRootSize) {
    struct Case {
        const char* in;
        int w, h;
        const char* out;
    };
    // Gradient fractions become percentages, 0.25 turning into 25%, while values already in
    // percent, user space gradients and stroke-width stay as they are. The root takes the asked
    // size and stops keeping its ratio; a root without a viewBox gets one from its old width and
    // height, here 0 0 40 20, so the drawing still scales.
    const Case cases[] = {
        {R"(<linearGradient id="g" x1="0" y1="0" x2="0" y2="1">)", 0, 0,
         R"(<linearGradient id="g" x1="0%" y1="0%" x2="0%" y2="100%">)"},
        {R"(<linearGradient x2="50%" y2="0.25">)", 0, 0, R"(<linearGradient x2="50%" y2="25%">)"},
        {R"(<linearGradient gradientUnits="userSpaceOnUse" x2="10">)", 0, 0,
         R"(<linearGradient gradientUnits="userSpaceOnUse" x2="10">)"},
        {R"(<radialGradient cx="0.5" r="0.5" stroke-width="2">)", 0, 0,
         R"(<radialGradient cx="50%" r="50%" stroke-width="2">)"},
        {R"(<svg width="40" height="20"><rect/></svg>)", 80, 10,
         R"(<svg width="80" height="10" preserveAspectRatio="none" viewBox="0 0 40 20"  ><rect/></svg>)"},
        {R"(<svg viewBox="0 0 4 2" width="4"><rect/></svg>)", 8, 8,
         R"(<svg width="8" height="8" preserveAspectRatio="none" viewBox="0 0 4 2" ><rect/></svg>)"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(eng::prepareSvg(c.in, c.w, c.h), c.out) << c.in;
}

}  // namespace
