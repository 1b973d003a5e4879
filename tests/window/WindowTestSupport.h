#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include <SDL.h>

#include "engine/Engine.h"
#include "engine/render/DrawList.h"
#include "engine/sdl/DrawListRenderer.h"
#include "engine/sdl/FontSet.h"
#include "engine/sdl/SdlLibraries.h"
#include "engine/sdl/SpriteTextures.h"
#include "engine/sdl/TextRenderer.h"

namespace window_testing {

// Folder of the SVGs made for these tests.
std::filesystem::path fixtures();
std::string fixtureText(const std::string& name);

struct Rgba {
    int r, g, b, a;
};
Rgba pixelAt(SDL_Surface* surface, int x, int y);  // y down, as stored
bool closeTo(Rgba p, int r, int g, int b, int tolerance = 40);

// Bounding box of the pixels that differ from `background` (y down); w = 0 when none do.
SDL_Rect changedArea(SDL_Surface* surface, Rgba background, int tolerance = 24);

// Drawing into memory with SDL's software renderer: no window, no display.
class Offscreen {
public:
    explicit Offscreen(int width = 200, int height = 200);
    ~Offscreen();

    void clear(Uint8 r, Uint8 g, Uint8 b);
    void draw(const eng::DrawList& list);  // a frame: caches advance, commands drawn
    void drawOne(eng::DrawCommand command);
    SDL_Surface* surface() const { return surface_.get(); }
    Rgba at(int x, int yUp) const;  // y up from the bottom, like draw commands
    eng::SpriteTextures& sprites() { return *sprites_; }
    const eng::DrawListRenderer::Stats& stats() const { return drawer_->stats(); }
    eng::TextRenderer& text() { return *text_; }
    std::shared_ptr<eng::FontSet> fonts() const { return fonts_; }

private:
    std::shared_ptr<eng::SdlLibraries> libs_;
    eng::SurfacePtr surface_;
    SDL_Renderer* renderer_ = nullptr;
    std::shared_ptr<eng::FontSet> fonts_;
    std::unique_ptr<eng::SpriteTextures> sprites_;
    std::unique_ptr<eng::TextRenderer> text_;
    std::unique_ptr<eng::DrawListRenderer> drawer_;
};

// Window tests need a display. Without one they run again in a child process under
// `xvfb-run -a` and take its result; without xvfb-run they are skipped.
enum class DisplayMode { Here, Relayed, Unavailable };
DisplayMode windowTestMode();

}  // namespace window_testing

#define WINDOW_TEST_OR_RELAY()                                           \
    switch (window_testing::windowTestMode()) {                          \
        case window_testing::DisplayMode::Here:                          \
            break;                                                       \
        case window_testing::DisplayMode::Relayed:                       \
            return;                                                      \
        case window_testing::DisplayMode::Unavailable:                   \
            GTEST_SKIP() << "no display, and xvfb-run is not installed"; \
    }
