#pragma once

#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/render/DrawList.h"
#include "engine/render/TextLayout.h"
#include "engine/sdl/FontSet.h"
#include "engine/sdl/SdlLibraries.h"

namespace eng {

class SpriteTextures;

// Draws labels. Each distinct label (text, size, weight, outline, wrapping, alignment and
// colours, gradient included) is rendered once into a texture and kept in a least-recently-
// used cache, so a label that does not change costs one texture copy per frame; only its
// alpha is applied when drawn, so fades reuse the texture. Inline pictures are drawn over it
// as sprites.
class TextRenderer {
public:
    TextRenderer(SDL_Renderer* renderer, std::shared_ptr<FontSet> fonts, SpriteTextures& sprites);
    ~TextRenderer();

    // Draws a label on a screen `screenHeight` pixels high (the label's box is y-up).
    void draw(const DrawText& text, int screenHeight);

    void beginFrame();
    void setCapacity(std::size_t entries, std::size_t bytes);
    std::size_t cachedCount() const { return entries_.size(); }
    std::size_t renderCount() const { return renders_; }  // textures made so far

private:
    struct Entry {
        std::string key;
        TexturePtr texture;  // null when the label has no glyphs
        int texW = 0, texH = 0;
        int outline = 0;
        TextBlock block;
        std::uint64_t lastUsed = 0;
        std::size_t bytes = 0;
    };

    Entry* lookup(const DrawText& text, int pixels, int outline);
    void render(Entry& e, const DrawText& text, int pixels, int outline);
    void evict();

    SDL_Renderer* renderer_;
    std::shared_ptr<FontSet> fonts_;
    SpriteTextures& sprites_;
    std::list<Entry> entries_;  // most recently used first
    std::unordered_map<std::string, std::list<Entry>::iterator> index_;
    std::size_t bytes_ = 0;
    std::size_t maxEntries_ = 512;
    std::size_t maxBytes_ = std::size_t{64} << 20;
    std::uint64_t frame_ = 0;
    std::size_t renders_ = 0;
};

// The overall alpha a label is drawn with: its colour's, or with a gradient the most opaque of
// the gradient's two colours.
float textAlpha(const DrawText& text);
// The gradient's colours with their alpha relative to that overall alpha.
void gradientShape(const DrawText& text, Color& top, Color& bottom);

// Where a block of w x h pixels goes in a label's box (y-up), as the top-left corner in
// y-down screen pixels, rounded to whole pixels.
SDL_Point placeTextBlock(const DrawText& text, float w, float h, int outline, int screenHeight);

}  // namespace eng
