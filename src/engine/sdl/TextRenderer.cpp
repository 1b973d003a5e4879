/*
 * Turns a label into pixels: draw() rejects labels with nothing to show, lookup() finds or makes
 * the cached entry for the rest, and render() lays out the text and paints its glyphs into a
 * texture on a miss. draw() then places the block in the label's box, copies the texture with the
 * label's alpha and adds the inline pictures. The entry list, its index and the byte total
 * describe the same cache and must change together. beginFrame() has to run once per frame, since
 * evict() tells entries still in use by the frame number.
 */
#include "engine/sdl/TextRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/Format.h"
#include "engine/sdl/SpriteTextures.h"

namespace eng {

namespace {

Uint8 toByte(float v) {
    if (!(v > 0)) return 0;  // NaN too
    return static_cast<Uint8>(std::lround(std::min(v, 1.0f) * 255));
}

SDL_Color toSdl(Color c) {
    return {toByte(c.r), toByte(c.g), toByte(c.b), toByte(c.a)};
}

// Composites `src` over `dst` at (x, y); both 32-bit ARGB with straight alpha.
void compositeOver(SDL_Surface* dst, SDL_Surface* src, int x, int y) {
    SurfacePtr converted;
    // The loops below read pixels as 32-bit ARGB words, so another source format is converted
    // first. `converted` owns that copy until the function ends.
    if (src->format->format != SDL_PIXELFORMAT_ARGB8888) {
        converted.reset(SDL_ConvertSurfaceFormat(src, SDL_PIXELFORMAT_ARGB8888, 0));
        if (!converted) return;
        src = converted.get();
    }
    // Clips the source to the destination. With x = -3 the loop starts at destination column 0 and
    // reads source column 3.
    int x0 = std::max(0, x), y0 = std::max(0, y);
    int x1 = std::min(dst->w, x + src->w), y1 = std::min(dst->h, y + src->h);
    for (int py = y0; py < y1; ++py) {
        auto* d = reinterpret_cast<Uint32*>(static_cast<Uint8*>(dst->pixels) + py * dst->pitch);
        auto* s = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(src->pixels) +
                                                  (py - y) * src->pitch);
        for (int px = x0; px < x1; ++px) {
            Uint32 sp = s[px - x];
            Uint32 sa = sp >> 24;
            if (sa == 0) continue;
            Uint32 dp = d[px];
            Uint32 da = dp >> 24;
            // An opaque source hides what lies below, and an empty destination has no colour to
            // mix in, so the pixel is copied unchanged.
            if (sa == 255 || da == 0) {
                d[px] = sp;
                continue;
            }
            // out = src + dst * (1 - srcA), in straight alpha.
            Uint32 dw = da * (255 - sa) / 255;
            // Cannot be zero, as sa is at least 1 here, so the division in `channel` is defined.
            // White with sa = 128 over opaque black gives dw = 127, oa = 255 and a channel of 255
            // * 128 / 255 = 128.
            Uint32 oa = sa + dw;
            auto channel = [&](int shift) {
                Uint32 sc = (sp >> shift) & 0xFF, dc = (dp >> shift) & 0xFF;
                return ((sc * sa + dc * dw) / oa) << shift;
            };
            d[px] = (oa << 24) | channel(16) | channel(8) | channel(0);
        }
    }
}

}  // namespace

float textAlpha(const DrawText& t) {
    return t.gradient ? std::max(t.gradientTop.a, t.gradientBottom.a) : t.color.a;
}

void gradientShape(const DrawText& t, Color& top, Color& bottom) {
    // The gradient's alpha relative to its most opaque end: a fading gradient keeps its shape
    // (and its texture) while its overall alpha goes down.
    float a = textAlpha(t);
    // Alphas 0.5 and 0.25 give a scale of 2 and become 1 and 0.5; draw() multiplies by 0.5 again.
    // Faded to 0.25 and 0.125 they give the same shape, hence the same cache key. A fully
    // transparent gradient gets 0 instead of a division by zero.
    float scale = a > 0 ? 1 / a : 0;
    top = t.gradientTop.withAlpha(t.gradientTop.a * scale);
    bottom = t.gradientBottom.withAlpha(t.gradientBottom.a * scale);
}

// w and h include the outline on both sides. Each edge alignment moves the block outwards by the
// outline, so the glyphs, not their outline, touch the box edge. Right-aligned in a box with x =
// 100 and width 200, a block 84 wide with outline 2 starts at 218 and ends at 302, its glyphs at
// 300.
SDL_Point placeTextBlock(const DrawText& t, float w, float h, int outline, int screenHeight) {
    float o = static_cast<float>(outline);
    float left;
    switch (t.align) {
        case TextAlign::Left:
            left = t.box.x - o;
            break;
        case TextAlign::Right:
            left = t.box.x + t.box.w - w + o;
            break;
        default:
            left = t.box.x + (t.box.w - w) * 0.5f;
            break;
    }
    float top;  // y-up
    switch (t.valign) {
        case TextVAlign::Top:
            top = t.box.y + t.box.h + o;
            break;
        case TextVAlign::Bottom:
            top = t.box.y + h - o;
            break;
        default:
            top = t.box.y + (t.box.h + h) * 0.5f;
            break;
    }
    // Flips the y-up top edge to y-down: a top of 152 on a screen 960 high becomes row 808.
    return {static_cast<int>(std::lround(left)),
            static_cast<int>(std::lround(static_cast<float>(screenHeight) - top))};
}

TextRenderer::TextRenderer(SDL_Renderer* renderer, std::shared_ptr<FontSet> fonts,
                           SpriteTextures& sprites)
    : renderer_(renderer), fonts_(std::move(fonts)), sprites_(sprites) {}

TextRenderer::~TextRenderer() = default;

void TextRenderer::setCapacity(std::size_t entries, std::size_t bytes) {
    // Room for one entry is the minimum, whatever is asked for.
    maxEntries_ = std::max<std::size_t>(entries, 1);
    maxBytes_ = bytes;
    evict();
}

void TextRenderer::beginFrame() {
    ++frame_;
    evict();
}

void TextRenderer::evict() {
    // Oldest first, never what this frame has drawn.
    while (!entries_.empty() && (entries_.size() > maxEntries_ || bytes_ > maxBytes_)) {
        Entry& last = entries_.back();
        // The list is ordered by use, so when the last entry belongs to this frame, those before
        // it do too. The limits may therefore be exceeded until a later frame.
        if (last.lastUsed == frame_) break;
        bytes_ -= last.bytes;
        // The key lives in the list node, so the index entry has to go before the node is
        // destroyed.
        index_.erase(last.key);
        entries_.pop_back();
    }
}

// Everything that changes the baked pixels or the layout must be part of the key, otherwise two
// different labels would share a texture. What only affects placement, such as the box position or
// vertical alignment, stays out.
TextRenderer::Entry* TextRenderer::lookup(const DrawText& t, int pixels, int outline) {
    std::string key;
    key.reserve(t.text.size() + 64);
    key += t.text;
    key += '\x1f';
    key += t.rich ? 'r' : 'p';
    key += t.bold ? 'b' : 'n';
    key += static_cast<char>('0' + static_cast<int>(t.align));
    key += std::to_string(pixels);
    key += ',';
    key += std::to_string(outline);
    key += ',';
    // Only whole pixels of the wrap width count: 200.2 and 200.7 both give "200" and share an
    // entry.
    key += t.wrap ? std::to_string(static_cast<int>(std::floor(t.box.w))) : "-";
    // The colours baked into the texture; the label's alpha is applied when drawing.
    auto addColor = [&key](Color c, bool withAlpha) {
        SDL_Color b = toSdl(c);
        key += ',';
        key += std::to_string(b.r << 16 | b.g << 8 | b.b);
        if (withAlpha) key += ':' + std::to_string(b.a);
    };
    addColor(t.color, false);
    if (t.gradient) {
        Color top, bottom;
        gradientShape(t, top, bottom);
        key += 'g';
        addColor(top, true);
        addColor(bottom, true);
    }

    if (auto it = index_.find(key); it != index_.end()) {
        // Splicing moves the node to the front without invalidating iterators, so the one stored
        // in the index stays valid.
        entries_.splice(entries_.begin(), entries_, it->second);
        Entry& e = entries_.front();
        e.lastUsed = frame_;
        return &e;
    }
    entries_.emplace_front();
    Entry& e = entries_.front();
    e.key = key;
    // Marking the entry as used in this frame keeps the evict() below from removing it before it
    // is returned.
    e.lastUsed = frame_;
    index_[key] = entries_.begin();
    render(e, t, pixels, outline);
    // render() sets the entry's size, so it can be added only now. An entry without a texture adds
    // 0 bytes and stays cached like the others.
    bytes_ += e.bytes;
    ++renders_;
    evict();
    return &e;
}

void TextRenderer::render(Entry& e, const DrawText& t, int pixels, int outline) {
    e.outline = outline;
    TTF_Font* font = fonts_->font(pixels, t.bold, 0);
    if (!font) return;
    FontMeasure measure(font);
    e.block = layoutText(parseRichText(t.text, t.rich), measure, t.wrap ? t.box.w : 0);
    const TextBlock& b = e.block;
    // Room for the outline on both sides: a width of 80.3 with outline 2 gives 81 + 4 = 85 pixels.
    e.texW = static_cast<int>(std::ceil(b.width)) + 2 * outline;
    e.texH = static_cast<int>(std::ceil(b.height)) + 2 * outline;
    if (b.width <= 0 || e.texW <= 0 || e.texH <= 0) return;

    if (b.lines.size() == 1 && b.lines[0].runs.size() == 1 && !b.lines[0].runs[0].isSprite &&
        outline == 0 && !t.gradient) {
        // One plain run (most labels): the glyphs as the font renders them.
        const TextRun& run = b.lines[0].runs[0];
        SurfacePtr glyphs(TTF_RenderUTF8_Blended(
            font, run.text.c_str(), toSdl(run.hasColor ? run.color : t.color.withAlpha(1))));
        if (!glyphs) return;
        e.texture.reset(SDL_CreateTextureFromSurface(renderer_, glyphs.get()));
        if (!e.texture) return;
        SDL_SetTextureBlendMode(e.texture.get(), SDL_BLENDMODE_BLEND);
        // The surface's own size replaces the one computed from the layout, so draw() copies the
        // texture without scaling it.
        e.texW = glyphs->w;
        e.texH = glyphs->h;
        e.bytes = static_cast<std::size_t>(e.texW) * e.texH * 4;
        return;
    }
    SurfacePtr canvas(
        SDL_CreateRGBSurfaceWithFormat(0, e.texW, e.texH, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!canvas) return;
    // Starts fully transparent, which lets compositeOver() copy the first glyphs as they are.
    SDL_FillRect(canvas.get(), nullptr, 0);
    TTF_Font* outlineFont = outline > 0 ? fonts_->font(pixels, t.bold, outline) : nullptr;
    // Text without its own colour is drawn in the label's colour, or white and then shaded
    // line by line from the gradient's top colour to its bottom colour.
    Color base = t.gradient ? Color{1, 1, 1, 1} : t.color.withAlpha(1);
    Color gradTop, gradBottom;
    gradientShape(t, gradTop, gradBottom);
    // Multiplies each pixel by the gradient colour of its row. White glyphs take that colour,
    // while the black outline stays black and takes only its alpha. With lineHeight 40, outline 2
    // and top 42 (the second line), row 20 gives (62 - 2) / 40 = 1.5, so f = 0.5.
    auto shade = [&](SDL_Surface* glyphs, int top) {
        for (int y = 0; y < glyphs->h; ++y) {
            // Position inside its line: 0 at the line's top, 1 at its foot.
            float inLine = static_cast<float>(top + y - outline) / b.lineHeight;
            float f = std::clamp(inLine - std::floor(inLine), 0.0f, 1.0f);
            // Outline rows above the first line are negative and would wrap round to the bottom
            // colour: -2 / 40 gives 0.95. They take the top colour instead.
            if (top + y - outline < 0) f = 0;
            SDL_Color c = toSdl(lerp(gradTop, gradBottom, f));
            auto* row =
                reinterpret_cast<Uint32*>(static_cast<Uint8*>(glyphs->pixels) + y * glyphs->pitch);
            for (int x = 0; x < glyphs->w; ++x) {
                Uint32 p = row[x];
                Uint32 a = (p >> 24) * c.a / 255;
                Uint32 r = ((p >> 16) & 0xFF) * c.r / 255, g = ((p >> 8) & 0xFF) * c.g / 255,
                       bl = (p & 0xFF) * c.b / 255;
                row[x] = a << 24 | r << 16 | g << 8 | bl;
            }
        }
    };
    bool drewGlyphs = false;
    // Outlines of the whole block first, then the glyphs over them.
    for (int pass = outlineFont ? 0 : 1; pass < 2; ++pass) {
        for (std::size_t i = 0; i < b.lines.size(); ++i) {
            const TextLine& line = b.lines[i];
            float lineX = t.align == TextAlign::Left    ? 0
                          : t.align == TextAlign::Right ? b.width - line.width
                                                        : (b.width - line.width) * 0.5f;
            int y = static_cast<int>(std::lround(b.lineHeight * static_cast<float>(i)));
            for (const TextRun& run : line.runs) {
                // Pictures are left to draw(); here they only take up space in the layout.
                if (run.isSprite || run.text.empty()) continue;
                int x = static_cast<int>(std::lround(lineX + run.x));
                SDL_Color colour = pass == 0      ? SDL_Color{0, 0, 0, 255}
                                   : run.hasColor ? toSdl(run.color)
                                                  : toSdl(base);
                SurfacePtr glyphs(TTF_RenderUTF8_Blended(pass == 0 ? outlineFont : font,
                                                         run.text.c_str(), colour));
                if (!glyphs) continue;
                // shade() accesses the pixels directly as ARGB words, so the conversion must come
                // before it.
                if (glyphs->format->format != SDL_PIXELFORMAT_ARGB8888)
                    glyphs.reset(
                        SDL_ConvertSurfaceFormat(glyphs.get(), SDL_PIXELFORMAT_ARGB8888, 0));
                if (!glyphs) continue;
                // Outline glyphs reach beyond the plain ones by the outline's width, so they start
                // at the canvas corner and the plain glyphs are moved in to sit centred on them.
                int offset = pass == 0 ? 0 : outline;
                // A run with its own colour keeps it, but its outline still follows the gradient's
                // alpha.
                if (t.gradient && (pass == 0 || !run.hasColor)) shade(glyphs.get(), y + offset);
                compositeOver(canvas.get(), glyphs.get(), x + offset, y + offset);
                drewGlyphs = true;
            }
        }
    }
    // A label made only of pictures keeps a null texture; its layout is still needed by draw().
    if (!drewGlyphs) return;
    e.texture.reset(SDL_CreateTextureFromSurface(renderer_, canvas.get()));
    if (!e.texture) return;
    SDL_SetTextureBlendMode(e.texture.get(), SDL_BLENDMODE_BLEND);
    e.bytes = static_cast<std::size_t>(e.texW) * e.texH * 4;
}

void TextRenderer::draw(const DrawText& t, int screenHeight) {
    int pixels = fontPixels(t.fontSize);
    // Written as a negated comparison so that a NaN alpha is rejected as well.
    if (pixels == 0 || t.text.empty() || !(textAlpha(t) > 0)) return;
    if (!fonts_->available()) return;
    // Any outline above 0 is at least one pixel wide: 0.3 rounds to 0 and is raised to 1. The
    // upper limit is 32.
    int outline = t.outline > 0 ? std::clamp(static_cast<int>(std::lround(t.outline)), 1, 32) : 0;
    Entry* e = lookup(t, pixels, outline);
    if (!e || e->block.lines.empty()) return;
    const TextBlock& b = e->block;
    float blockW = b.width + 2.0f * outline, blockH = b.height + 2.0f * outline;
    SDL_Point origin = placeTextBlock(t, blockW, blockH, outline, screenHeight);
    Uint8 alpha = toByte(textAlpha(t));

    if (e->texture) {
        // The alpha stays set on the cached texture, and labels differing only in alpha share it,
        // so it is set before each copy.
        SDL_SetTextureAlphaMod(e->texture.get(), alpha);
        SDL_Rect dst{origin.x, origin.y, e->texW, e->texH};
        SDL_RenderCopy(renderer_, e->texture.get(), nullptr, &dst);
    }

    if (!b.anySprite) return;
    for (std::size_t i = 0; i < b.lines.size(); ++i) {
        const TextLine& line = b.lines[i];
        // Must match the line offsets used in render(), or the pictures would not fall into the
        // gaps left for them in the text.
        float lineX = t.align == TextAlign::Left    ? 0
                      : t.align == TextAlign::Right ? b.width - line.width
                                                    : (b.width - line.width) * 0.5f;
        for (const TextRun& run : line.runs) {
            if (!run.isSprite) continue;
            SDL_Rect dst{origin.x + outline + static_cast<int>(std::lround(lineX + run.x)),
                         origin.y + outline +
                             static_cast<int>(std::lround(b.lineHeight * static_cast<float>(i))),
                         static_cast<int>(std::lround(run.width)),
                         static_cast<int>(std::lround(b.lineHeight))};
            SpriteTextures::Texture tex;
            SDL_Rect src{0, 0, 1, 1};
            // An empty uv rectangle would divide by zero below; such a sprite gets the
            // placeholder.
            if (run.sprite && run.sprite->uv.w > 0 && run.sprite->uv.h > 0) {
                const Rect& uv = run.sprite->uv;
                // Asks for the whole image at the size where its uv part fills the target: 32
                // pixels showing a uv width of 0.25 need an image 128 wide.
                tex = sprites_.get(*run.sprite, static_cast<float>(dst.w) / uv.w,
                                   static_cast<float>(dst.h) / uv.h);
                // uv counts from the bottom and texture rows from the top. With uv.y = 0, uv.h =
                // 0.25 and a height of 128, the part starts at row 96. Its size is kept to at
                // least one pixel.
                src = {static_cast<int>(std::lround(uv.x * tex.width)),
                       static_cast<int>(std::lround((1 - uv.y - uv.h) * tex.height)),
                       std::max(1, static_cast<int>(std::lround(uv.w * tex.width))),
                       std::max(1, static_cast<int>(std::lround(uv.h * tex.height)))};
            }
            if (!tex.texture || tex.placeholder) {
                tex = sprites_.placeholder();
                src = {0, 0, 1, 1};
            }
            if (!tex.texture) continue;
            // Blend mode and modulation persist on an SDL texture, so all three are set before
            // each copy rather than relying on what an earlier one left.
            SDL_SetTextureBlendMode(tex.texture, SDL_BLENDMODE_BLEND);
            SDL_SetTextureColorMod(tex.texture, 255, 255, 255);
            SDL_SetTextureAlphaMod(tex.texture, alpha);
            SDL_RenderCopy(renderer_, tex.texture, &src, &dst);
        }
    }
}

}  // namespace eng
