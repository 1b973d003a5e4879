#pragma once

#include <list>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/sdl/SdlLibraries.h"
#include "engine/sdl/SpriteTextures.h"

namespace eng {

class TextRenderer;

// Carries out a frame's draw commands on an SDL renderer. Draw commands are y-up screen
// pixels; SDL's are y-down, so y is flipped here and nowhere else.
class DrawListRenderer {
public:
    DrawListRenderer(SDL_Renderer* renderer, SpriteTextures& sprites, TextRenderer& text);

    // How the last frame's pictures were drawn (the software renderer's costs differ a lot).
    struct Stats {
        int copies = 0;     // pixel for pixel
        int scaled = 0;     // stretched copies
        int triangles = 0;  // turned or gradient pictures
        int fills = 0;
        int texts = 0;
        int hidden = 0;  // quads left out: wholly under an opaque one drawn later
    };

    void draw(const DrawList& list, int screenWidth, int screenHeight);
    const Stats& stats() const { return stats_; }
    void drawQuad(const DrawQuad& quad);

    // Most tiles a repeating quad is cut into; a quad with more repeats stretches one tile.
    static constexpr int kMaxTiles = 4096;

private:
    struct Corner {
        Vec2 pos;  // SDL pixels, y down
        Vec2 uv;   // sprite space, y up
        Color color;
    };

    void drawPiece(const Corner c[4], const Sprite* sprite, const SpriteTextures::Texture& tex);
    // A rectangle of one colour. `cacheColour`: the colour is worth a texture of its own.
    void fill(const SDL_Rect& rect, SDL_Color color, bool cacheColour);
    SDL_Texture* solidTexture(SDL_Color color);
    void findHidden(const DrawList& list);
    void pushClip(const Rect& rect);
    void popClip();

    SDL_Renderer* renderer_;
    SpriteTextures& sprites_;
    TextRenderer& text_;
    int width_ = 0, height_ = 0;
    std::vector<SDL_Rect> clips_;
    Stats stats_;
    std::vector<char> hidden_;  // per command of the frame
    struct Solid {
        Uint32 rgb;
        int w, h;
        TexturePtr texture;
    };
    static constexpr std::size_t kSolidColours = 4;
    std::list<Solid> solids_;  // most recently used first
    bool clippedOut_ = false;  // the current clip rectangle is empty
};

}  // namespace eng
