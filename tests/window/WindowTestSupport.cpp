/*
 * Shared helpers for the window tests: reading pixels back from SDL surfaces, drawing into memory,
 * and finding a display to run on. Offscreen builds the engine's sprite, text and draw-list
 * renderers over a software renderer that writes to a surface, which pixelAt() and changedArea()
 * can then inspect. windowTestMode() decides whether a test runs here, in a child process under
 * xvfb-run, or not at all.
 */
#include "WindowTestSupport.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

namespace window_testing {

std::filesystem::path fixtures() {
    // The variable wins; otherwise the folder is looked for beside this source file, at the path
    // the compiler was given.
    if (const char* dir = std::getenv("SMOKESTACK_WINDOW_FIXTURES")) return dir;
    return std::filesystem::path(__FILE__).parent_path() / "fixtures";
}

// A file that cannot be opened gives an empty string, not an error.
std::string fixtureText(const std::string& name) {
    std::ifstream in(fixtures() / name);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

Rgba pixelAt(SDL_Surface* surface, int x, int y) {
    // Coordinates outside the surface read the nearest edge pixel.
    x = std::clamp(x, 0, surface->w - 1);
    y = std::clamp(y, 0, surface->h - 1);
    Uint32 p = 0;
    // Rows are pitch bytes apart, which can be more than width times pixel size.
    const Uint8* row = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch;
    std::memcpy(&p, row + x * surface->format->BytesPerPixel, surface->format->BytesPerPixel);
    Uint8 r, g, b, a;
    SDL_GetRGBA(p, surface->format, &r, &g, &b, &a);
    return {r, g, b, a};
}

// Alpha is not compared, and a difference equal to the tolerance still passes.
bool closeTo(Rgba p, int r, int g, int b, int tolerance) {
    return std::abs(p.r - r) <= tolerance && std::abs(p.g - g) <= tolerance &&
           std::abs(p.b - b) <= tolerance;
}

SDL_Rect changedArea(SDL_Surface* surface, Rgba bg, int tolerance) {
    // Starts inside out, so the first differing pixel sets all four bounds; x1 stays -1 when there
    // is none.
    int x0 = surface->w, y0 = surface->h, x1 = -1, y1 = -1;
    for (int y = 0; y < surface->h; ++y)
        for (int x = 0; x < surface->w; ++x)
            if (!closeTo(pixelAt(surface, x, y), bg.r, bg.g, bg.b, tolerance)) {
                x0 = std::min(x0, x);
                y0 = std::min(y0, y);
                x1 = std::max(x1, x);
                y1 = std::max(y1, y);
            }
    if (x1 < 0) return {0, 0, 0, 0};
    // Both ends are included: columns 3 to 5 are 3 wide.
    return {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

Offscreen::Offscreen(int width, int height) : libs_(eng::SdlLibraries::acquire()) {
    surface_.reset(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    renderer_ = SDL_CreateSoftwareRenderer(surface_.get());
    fonts_ = std::make_shared<eng::FontSet>();
    sprites_ = std::make_unique<eng::SpriteTextures>(renderer_, fixtures());
    text_ = std::make_unique<eng::TextRenderer>(renderer_, fonts_, *sprites_);
    drawer_ = std::make_unique<eng::DrawListRenderer>(renderer_, *sprites_, *text_);
    clear(0, 0, 0);
}

// The helpers hold the renderer and its textures, so they go before it, users before what they
// use. The surface and the SDL libraries are members and go last.
Offscreen::~Offscreen() {
    drawer_.reset();
    text_.reset();
    sprites_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
}

void Offscreen::clear(Uint8 r, Uint8 g, Uint8 b) {
    SDL_SetRenderDrawColor(renderer_, r, g, b, 255);
    SDL_RenderClear(renderer_);
}

void Offscreen::draw(const eng::DrawList& list) {
    sprites_->beginFrame();
    text_->beginFrame();
    drawer_->draw(list, surface_->w, surface_->h);
    // SDL may batch drawing commands; the surface is up to date after the flush.
    SDL_RenderFlush(renderer_);
}

void Offscreen::drawOne(eng::DrawCommand command) {
    eng::DrawList list;
    list.add(std::move(command));
    draw(list);
}

Rgba Offscreen::at(int x, int yUp) const {
    // In a 200-high surface, yUp 0 is stored row 199.
    return pixelAt(surface_.get(), x, surface_->h - 1 - yUp);
}

namespace {

std::string findOnPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    std::stringstream dirs(path ? path : "/usr/bin:/bin");
    std::string dir;
    while (std::getline(dirs, dir, ':')) {
        auto candidate = std::filesystem::path(dir) / program;
        if (!dir.empty() && access(candidate.c_str(), X_OK) == 0) return candidate.string();
    }
    return {};
}

}  // namespace

DisplayMode windowTestMode() {
    const char* display = std::getenv("DISPLAY");
    if (display && *display) return DisplayMode::Here;
    // Set for the child below, so a child without a display stops here instead of starting
    // another.
    if (std::getenv("SMOKESTACK_UNDER_XVFB")) return DisplayMode::Unavailable;
    std::string xvfb = findOnPath("xvfb-run");
    if (xvfb.empty()) return DisplayMode::Unavailable;

    const auto* info = testing::UnitTest::GetInstance()->current_test_info();
    // Limits the child to the test now running.
    std::string filter = std::string(info->test_suite_name()) + "." + info->name();
    std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    // A start number per process keeps parallel test runs from racing for one display.
    int first = 100 + static_cast<int>(getpid() % 800);
    std::string command = "SMOKESTACK_UNDER_XVFB=1 '" + xvfb + "' -a -n " + std::to_string(first) +
                          " -s '-screen 0 1280x1024x24' '" + self + "' --gtest_filter='" + filter +
                          "' 2>&1";
    int status = std::system(command.c_str());
    // A failing child fails this test too, with its output already shown.
    EXPECT_EQ(status, 0) << "the test failed under xvfb-run: " << command;
    return DisplayMode::Relayed;
}

}  // namespace window_testing
