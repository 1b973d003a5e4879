/*
 * Plays a draw list through an SDL renderer, turning y-up coordinates into SDL's y-down ones.
 * draw() resets the per-frame state, has findHidden() mark the quads that a later opaque panel
 * covers, then walks the commands in order while a clip stack limits what reaches the screen. A
 * quad passes through drawQuad(), which finds its texture and cuts repeating images into tiles,
 * and then drawPiece(), which chooses between a fill, a copy, gradient bands and triangles.
 */
#include "engine/sdl/DrawListRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/sdl/TextRenderer.h"

namespace eng {

namespace {

// One tolerance for both pixel positions and texture coordinates: a thousandth of a pixel, or of
// an image.
constexpr float kEps = 1e-3f;

Uint8 toByte(float v) {
    if (!(v > 0)) return 0;  // NaN too
    // Clamped before scaling so that values above 1 give 255 instead of wrapping. 0.5 gives 127.5,
    // which rounds to 128.
    return static_cast<Uint8>(std::lround(std::min(v, 1.0f) * 255));
}

SDL_Color toSdl(Color c) {
    return {toByte(c.r), toByte(c.g), toByte(c.b), toByte(c.a)};
}

bool near(float a, float b) {
    return std::fabs(a - b) < kEps;
}

// Coordinates within this range are drawable; anything else (NaN, overflowing sizes) is a
// broken command and is left out rather than handed to the renderer.
constexpr float kFar = 1e6f;

bool sane(float v) {
    return v > -kFar && v < kFar;
}

bool drawable(const DrawQuad& q) {
    for (const Vec2& c : q.corners)
        if (!sane(c.x) || !sane(c.y)) return false;
    return sane(q.uvMin.x) && sane(q.uvMin.y) && sane(q.uvMax.x) && sane(q.uvMax.y) &&
           (!q.sprite || (sane(q.sprite->uv.x) && sane(q.sprite->uv.y) && sane(q.sprite->uv.w) &&
                          sane(q.sprite->uv.h)));
}

bool drawable(const DrawText& t) {
    return sane(t.box.x) && sane(t.box.y) && sane(t.box.w) && sane(t.box.h) && sane(t.fontSize) &&
           sane(t.outline);
}

bool sameColor(SDL_Color a, SDL_Color b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

}  // namespace

DrawListRenderer::DrawListRenderer(SDL_Renderer* renderer, SpriteTextures& sprites,
                                   TextRenderer& text)
    : renderer_(renderer), sprites_(sprites), text_(text) {}

void DrawListRenderer::draw(const DrawList& list, int screenWidth, int screenHeight) {
    width_ = screenWidth;
    height_ = screenHeight;
    stats_ = {};
    // Clips left by an unbalanced previous list must not carry over into this one.
    clips_.clear();
    clippedOut_ = false;
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    // Needs width_ and height_ already set, and fills hidden_ with one entry per command, which
    // the loop below indexes by the same i.
    findHidden(list);
    const auto& commands = list.commands();
    for (std::size_t i = 0; i < commands.size(); ++i) {
        const DrawCommand& command = commands[i];
        if (const auto* q = std::get_if<DrawQuad>(&command)) {
            if (hidden_[i])
                ++stats_.hidden;
            else if (!clippedOut_ && drawable(*q))
                drawQuad(*q);
        } else if (const auto* t = std::get_if<DrawText>(&command)) {
            if (!clippedOut_ && drawable(*t)) {
                text_.draw(*t, height_);
                ++stats_.texts;
            }
        } else if (const auto* c = std::get_if<DrawClipPush>(&command)) {
            pushClip(c->rect);
        } else {
            popClip();
        }
    }
    // A push without its pop would otherwise leave its clip on the renderer for whatever is drawn
    // next.
    SDL_RenderSetClipRect(renderer_, nullptr);
}

void DrawListRenderer::findHidden(const DrawList& list) {
    // Walking back from the last command: quads wholly under a later opaque rectangle (a
    // popup's panel over the world) need not be drawn. Only the largest few rectangles outside
    // clip regions are kept as covers.
    constexpr std::size_t kCovers = 4;
    // A cover must fill at least a sixteenth of the screen: 129600 square pixels at 1920 by 1080.
    const float minArea = static_cast<float>(width_) * static_cast<float>(height_) / 16;
    const auto& commands = list.commands();
    hidden_.assign(commands.size(), 0);
    struct Cover {
        float x0, y0, x1, y1;  // y up, as the commands have it
        float area() const { return (x1 - x0) * (y1 - y0); }
    };
    Cover covers[kCovers];
    std::size_t coverCount = 0;
    int depth = 0;
    for (std::size_t i = commands.size(); i-- > 0;) {
        const DrawCommand& command = commands[i];
        if (std::holds_alternative<DrawClipPop>(command)) {
            // The walk runs backwards, so a pop enters a clip region and the push leaves it.
            ++depth;
            continue;
        }
        if (std::holds_alternative<DrawClipPush>(command)) {
            depth = std::max(0, depth - 1);
            continue;
        }
        const auto* q = std::get_if<DrawQuad>(&command);
        if (!q) continue;
        float x0 = q->corners[0].x, x1 = x0, y0 = q->corners[0].y, y1 = y0;
        for (const Vec2& c : q->corners) {
            x0 = std::min(x0, c.x);
            x1 = std::max(x1, c.x);
            y0 = std::min(y0, c.y);
            y1 = std::max(y1, c.y);
        }
        // The quad's bounds must lie inside a single cover; two covers that hide it only together
        // are not noticed. Clipping of the quad itself does not matter here, as it can only shrink
        // what would be drawn.
        bool covered = false;
        for (std::size_t k = 0; k < coverCount && !covered; ++k)
            covered = x0 >= covers[k].x0 && x1 <= covers[k].x1 && y0 >= covers[k].y0 &&
                      y1 <= covers[k].y1;
        if (covered) {
            hidden_[i] = 1;
            continue;
        }
        bool gradient = q->bottomColor.a > 0;
        // A sprite never counts as a cover, since its image may have transparent pixels. With a
        // gradient both ends must be opaque.
        bool opaque = !q->sprite && q->color.a >= 1 && (!gradient || q->bottomColor.a >= 1);
        bool axisAligned =
            near(q->corners[0].y, q->corners[1].y) && near(q->corners[3].y, q->corners[2].y) &&
            near(q->corners[0].x, q->corners[3].x) && near(q->corners[1].x, q->corners[2].x);
        // The bounds of a rotated quad take in corners it does not paint, and a clipped one may
        // paint only part of its area, so neither can hide what lies below.
        if (!opaque || !axisAligned || depth > 0) continue;
        // A pixel in from each side: what is drawn under its rounded edges stays.
        Cover c{x0 + 1, y0 + 1, x1 - 1, y1 - 1};
        if (c.area() < minArea) continue;
        if (coverCount < kCovers) {
            covers[coverCount++] = c;
        } else {
            // All slots are taken: the new cover replaces the smallest one, and only if it is
            // larger.
            std::size_t smallest = 0;
            for (std::size_t k = 1; k < kCovers; ++k)
                if (covers[k].area() < covers[smallest].area()) smallest = k;
            if (covers[smallest].area() < c.area()) covers[smallest] = c;
        }
    }
}

void DrawListRenderer::pushClip(const Rect& given) {
    Rect r = given;
    // A broken rectangle becomes an empty clip instead of being skipped, so that its pop still
    // finds an entry of its own.
    if (!sane(r.x) || !sane(r.y) || !sane(r.w) || !sane(r.h)) r = {0, 0, 0, 0};
    int x0 = static_cast<int>(std::floor(r.x));
    int x1 = static_cast<int>(std::ceil(r.x + r.w));
    // Flips to y down and rounds outwards to whole pixels. On a screen 600 high, y 100 with height
    // 50 becomes rows 450 to 500.
    int y0 = static_cast<int>(std::floor(static_cast<float>(height_) - (r.y + r.h)));
    int y1 = static_cast<int>(std::ceil(static_cast<float>(height_) - r.y));
    SDL_Rect rect{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
    if (!clips_.empty()) {
        SDL_Rect outer = clips_.back(), both;
        if (SDL_IntersectRect(&outer, &rect, &both))
            rect = both;
        else
            rect = {0, 0, 0, 0};
    }
    // Entries are already intersected with the ones outside them, so the top of the stack is the
    // whole effective clip and popClip() can restore it directly.
    clips_.push_back(rect);
    clippedOut_ = rect.w <= 0 || rect.h <= 0;
    // An empty clip is not handed to SDL; clippedOut_ makes draw() skip quads and texts until it
    // is popped.
    if (!clippedOut_) SDL_RenderSetClipRect(renderer_, &rect);
}

void DrawListRenderer::popClip() {
    if (clips_.empty()) return;  // an unmatched pop changes nothing
    clips_.pop_back();
    if (clips_.empty()) {
        clippedOut_ = false;
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    const SDL_Rect& rect = clips_.back();
    clippedOut_ = rect.w <= 0 || rect.h <= 0;
    if (!clippedOut_) SDL_RenderSetClipRect(renderer_, &rect);
}

void DrawListRenderer::drawQuad(const DrawQuad& q) {
    bool gradient = q.bottomColor.a > 0;
    // A bottom alpha of 0 means there is no gradient. With one, a quad whose top is fully
    // transparent must still be drawn for its lower part.
    if (q.color.a <= 0 && !gradient) return;
    Color bottom = gradient ? q.bottomColor : q.color;
    Corner c[4];
    const Vec2 uvs[4] = {{q.uvMin.x, q.uvMin.y},
                         {q.uvMax.x, q.uvMin.y},
                         {q.uvMax.x, q.uvMax.y},
                         {q.uvMin.x, q.uvMax.y}};
    for (int i = 0; i < 4; ++i) {
        c[i].pos = {q.corners[i].x, static_cast<float>(height_) - q.corners[i].y};
        c[i].uv = uvs[i];
        // Corners 0 and 1 form the bottom edge, 2 and 3 the top edge; the y flip above does not
        // change this order.
        c[i].color = i < 2 ? bottom : q.color;
    }

    SpriteTextures::Texture tex;
    if (q.sprite && q.rasterSize.x > 0 && q.rasterSize.y > 0) {
        // The size is the sprite's own; the raster is of the whole sheet it lies on.
        const float sheetW = q.sprite->uv.w > 0 ? q.rasterSize.x / q.sprite->uv.w : q.rasterSize.x;
        // A sprite 64 pixels high that takes up 0.25 of its sheet asks for a sheet 256 pixels
        // high.
        const float sheetH = q.sprite->uv.h > 0 ? q.rasterSize.y / q.sprite->uv.h : q.rasterSize.y;
        tex = sprites_.get(*q.sprite, sheetW, sheetH);
        // Without this return drawPiece() would take the missing texture for a plain quad and
        // paint a solid block.
        if (!tex.texture) return;
    } else if (q.sprite) {
        // With no raster size given, the sheet size is worked out from the size on screen. A quad
        // 200 pixels wide showing u from 0 to 2 of a sprite with uv.w 0.25 spans 0.5 of the sheet,
        // so the sheet is asked for at 400 pixels wide.
        float quadW = (c[1].pos - c[0].pos).length(), quadH = (c[3].pos - c[0].pos).length();
        float spanU = std::fabs(q.uvMax.x - q.uvMin.x) * q.sprite->uv.w;
        float spanV = std::fabs(q.uvMax.y - q.uvMin.y) * q.sprite->uv.h;
        tex = sprites_.get(*q.sprite, spanU > 0 ? quadW / spanU : quadW,
                           spanV > 0 ? quadH / spanV : quadH);
        if (!tex.texture) return;
    }

    float uLo = std::min(q.uvMin.x, q.uvMax.x), uHi = std::max(q.uvMin.x, q.uvMax.x);
    float vLo = std::min(q.uvMin.y, q.uvMax.y), vHi = std::max(q.uvMin.y, q.uvMax.y);
    bool repeats = q.sprite && !tex.placeholder &&
                   (uLo < -kEps || uHi > 1 + kEps || vLo < -kEps || vHi > 1 + kEps);
    if (!repeats) {
        drawPiece(c, q.sprite, tex);
        return;
    }

    // A repeating image: one piece per whole repeat, each with coordinates inside 0..1.
    int ku0 = static_cast<int>(std::floor(uLo + kEps)),
        ku1 = static_cast<int>(std::ceil(uHi - kEps));
    // v from 0.5 to 2.25 gives kv0 = 0 and kv1 = 3: a half tile, a whole one and a quarter. The
    // tolerance keeps an end at 2.0001 from adding an extra row.
    int kv0 = static_cast<int>(std::floor(vLo + kEps)),
        kv1 = static_cast<int>(std::ceil(vHi - kEps));
    long tiles = static_cast<long>(std::max(1, ku1 - ku0)) * std::max(1, kv1 - kv0);
    // Past this limit the image is stretched once over the whole quad, which bounds the number of
    // draw calls. The flips are kept by swapping the 0 and 1 ends.
    if (tiles > kMaxTiles) {
        bool flipU = q.uvMin.x > q.uvMax.x, flipV = q.uvMin.y > q.uvMax.y;
        for (int i = 0; i < 4; ++i) {
            bool right = i == 1 || i == 2, upper = i >= 2;
            c[i].uv = {right != flipU ? 1.0f : 0.0f, upper != flipV ? 1.0f : 0.0f};
        }
        drawPiece(c, q.sprite, tex);
        return;
    }
    auto param = [](float value, float from, float to) {
        return to == from ? 0.0f : (value - from) / (to - from);
    };
    // Maps a fraction along the quad's width and height to a screen position by blending its
    // bottom and top edges, so tiles also follow a rotated quad.
    auto at = [&](float s, float t) {
        return lerp(lerp(c[0].pos, c[1].pos, s), lerp(c[3].pos, c[2].pos, s), t);
    };
    for (int kv = kv0; kv < std::max(kv0 + 1, kv1); ++kv) {
        float va = std::max(vLo, static_cast<float>(kv)),
              vb = std::min(vHi, static_cast<float>(kv + 1));
        if (vb - va < kEps) continue;
        // Along the quad's own direction (v from its bottom edge to its top edge).
        float vStart = q.uvMin.y <= q.uvMax.y ? va : vb, vEnd = q.uvMin.y <= q.uvMax.y ? vb : va;
        float t0 = param(vStart, q.uvMin.y, q.uvMax.y), t1 = param(vEnd, q.uvMin.y, q.uvMax.y);
        for (int ku = ku0; ku < std::max(ku0 + 1, ku1); ++ku) {
            float ua = std::max(uLo, static_cast<float>(ku)),
                  ub = std::min(uHi, static_cast<float>(ku + 1));
            if (ub - ua < kEps) continue;
            float uStart = q.uvMin.x <= q.uvMax.x ? ua : ub,
                  uEnd = q.uvMin.x <= q.uvMax.x ? ub : ua;
            // For a flipped quad with u from 3 to 0, tile 0 has uStart = 1 and uEnd = 0, so s runs
            // from 2/3 to 1: the last third of the width.
            float s0 = param(uStart, q.uvMin.x, q.uvMax.x), s1 = param(uEnd, q.uvMin.x, q.uvMax.x);
            Corner piece[4];
            const float ss[4] = {s0, s1, s1, s0}, ts[4] = {t0, t0, t1, t1};
            const float us[4] = {uStart, uEnd, uEnd, uStart}, vs[4] = {vStart, vStart, vEnd, vEnd};
            for (int i = 0; i < 4; ++i) {
                piece[i].pos = at(ss[i], ts[i]);
                // Taking off the tile number brings the coordinates back into 0..1, because
                // drawPiece() maps that range to the sprite's part of its sheet.
                piece[i].uv = {us[i] - static_cast<float>(ku), vs[i] - static_cast<float>(kv)};
                // Blended by height within the whole quad, so a gradient runs on across the tiles
                // and does not restart in each.
                piece[i].color = lerp(bottom, q.color, ts[i]);
            }
            drawPiece(piece, q.sprite, tex);
        }
    }
}

void DrawListRenderer::fill(const SDL_Rect& rect, SDL_Color c, bool cacheColour) {
    if (rect.w <= 0 || rect.h <= 0 || c.a == 0) return;
    ++stats_.fills;
    if (c.a == 255) {
        // Opaque: no blending (much faster in software).
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, 255);
        SDL_RenderFillRect(renderer_, &rect);
        // Blending is the state the other drawing calls expect, so it is put back straight away.
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        return;
    }
    // The cached textures are only sure to be as large as the screen, so a larger rectangle takes
    // the plain fill below. Gradient bands pass false, as their many colours would push the useful
    // entries out of the small cache.
    if (cacheColour && rect.w <= width_ && rect.h <= height_) {
        // Translucent (dimming masks): a copy from an opaque texture of that colour with a
        // constant alpha, which software blends far faster than a translucent fill.
        if (SDL_Texture* t = solidTexture(c)) {
            SDL_SetTextureAlphaMod(t, c.a);
            SDL_Rect src{0, 0, rect.w, rect.h};
            SDL_RenderCopy(renderer_, t, &src, &rect);
            return;
        }
    }
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_RenderFillRect(renderer_, &rect);
}

// Returns an opaque texture of this colour at least as large as the screen, or null if SDL cannot
// create one. The list runs from most to least recently used; after the screen grows, smaller
// entries stop matching and drift to the end.
SDL_Texture* DrawListRenderer::solidTexture(SDL_Color c) {
    // Alpha is left out of the key, so one texture serves every opacity of a colour. Red 255,
    // green 128, blue 0 gives 0xFF8000.
    Uint32 rgb = static_cast<Uint32>(c.r) << 16 | static_cast<Uint32>(c.g) << 8 | c.b;
    for (auto it = solids_.begin(); it != solids_.end(); ++it) {
        if (it->rgb != rgb || it->w < width_ || it->h < height_) continue;
        solids_.splice(solids_.begin(), solids_, it);
        return solids_.front().texture.get();
    }
    TexturePtr t(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STATIC,
                                   width_, height_));
    if (!t) return nullptr;
    std::vector<Uint32> pixels(static_cast<std::size_t>(width_) * height_, 0xFF000000u | rgb);
    SDL_UpdateTexture(t.get(), nullptr, pixels.data(), width_ * 4);
    // Without blend mode the alpha set by fill() would have no effect on the copy.
    SDL_SetTextureBlendMode(t.get(), SDL_BLENDMODE_BLEND);
    solids_.push_front({rgb, width_, height_, std::move(t)});
    if (solids_.size() > kSolidColours) solids_.pop_back();
    return solids_.front().texture.get();
}

// Draws four corners, already in screen space, by the cheapest route that fits: an upright piece
// of one colour is a fill or a copy, an upright untextured vertical gradient becomes bands, and
// the rest goes out as two triangles. A null texture means plain colour.
void DrawListRenderer::drawPiece(const Corner c[4], const Sprite* sprite,
                                 const SpriteTextures::Texture& tex) {
    SDL_Color col[4];
    for (int i = 0; i < 4; ++i)
        col[i] = toSdl(c[i].color);
    // Texture coordinates: the sprite's part of the image, y down as SDL has them.
    Rect part = sprite && !tex.placeholder ? sprite->uv : Rect{0, 0, 1, 1};
    SDL_FPoint tc[4];
    for (int i = 0; i < 4; ++i)
        tc[i] = {part.x + c[i].uv.x * part.w, 1 - (part.y + c[i].uv.y * part.h)};

    bool axisAligned = near(c[0].pos.y, c[1].pos.y) && near(c[3].pos.y, c[2].pos.y) &&
                       near(c[0].pos.x, c[3].pos.x) && near(c[1].pos.x, c[2].pos.x);
    // Compared after conversion to bytes, so colours that differ by less than SDL can show still
    // take the fast route.
    bool flat = sameColor(col[0], col[1]) && sameColor(col[0], col[2]) && sameColor(col[0], col[3]);
    if (axisAligned && flat) {
        float left = std::min(c[0].pos.x, c[1].pos.x), right = std::max(c[0].pos.x, c[1].pos.x);
        float top = std::min(c[0].pos.y, c[3].pos.y), foot = std::max(c[0].pos.y, c[3].pos.y);
        SDL_FRect dst{left, top, right - left, foot - top};
        if (!tex.texture) {
            SDL_Rect whole{static_cast<int>(std::lround(left)), static_cast<int>(std::lround(top)),
                           0, 0};
            // The size comes from the rounded edges, not from the rounded width. Edges at 10.4 and
            // 20.6 give 10 to 21, and a neighbour starting at 20.6 begins exactly at 21.
            whole.w = static_cast<int>(std::lround(right)) - whole.x;
            whole.h = static_cast<int>(std::lround(foot)) - whole.y;
            fill(whole, col[0], true);
            return;
        }
        // Mirrored when the image runs against the screen direction on an axis.
        bool mirrorX = (c[1].pos.x < c[0].pos.x) != (tc[1].x < tc[0].x);
        bool mirrorY = (c[3].pos.y > c[0].pos.y) != (tc[3].y > tc[0].y);
        float u0 = std::min(tc[0].x, tc[1].x), u1 = std::max(tc[0].x, tc[1].x);
        float v0 = std::min(tc[0].y, tc[3].y), v1 = std::max(tc[0].y, tc[3].y);
        SDL_Rect src{static_cast<int>(std::lround(u0 * tex.width)),
                     static_cast<int>(std::lround(v0 * tex.height)), 0, 0};
        // A very thin slice may round to no texels at all; it keeps at least one so that there is
        // something to copy.
        src.w = std::max(1, static_cast<int>(std::lround(u1 * tex.width)) - src.x);
        src.h = std::max(1, static_cast<int>(std::lround(v1 * tex.height)) - src.y);
        // Colour, alpha and blend mode stay on the texture after a copy, and sprites may share
        // one, so all three are set before each copy.
        SDL_SetTextureColorMod(tex.texture, col[0].r, col[0].g, col[0].b);
        SDL_SetTextureAlphaMod(tex.texture, col[0].a);
        SDL_SetTextureBlendMode(
            tex.texture, tex.opaque && col[0].a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        auto flip = static_cast<SDL_RendererFlip>((mirrorX ? SDL_FLIP_HORIZONTAL : 0) |
                                                  (mirrorY ? SDL_FLIP_VERTICAL : 0));
        // Each edge on its own whole pixel: pieces of an image that share an edge (the parts of
        // a sliced image, tiles) meet with neither a gap nor an overlap. A whole image about its
        // raster's size keeps that size, placed on whole pixels (a crisp copy).
        SDL_Rect snapped{static_cast<int>(std::lround(dst.x)), static_cast<int>(std::lround(dst.y)),
                         0, 0};
        snapped.w = static_cast<int>(std::lround(dst.x + dst.w)) - snapped.x;
        snapped.h = static_cast<int>(std::lround(dst.y + dst.h)) - snapped.y;
        const bool wholeImage =
            std::min(c[0].uv.x, c[1].uv.x) < kEps && std::max(c[0].uv.x, c[1].uv.x) > 1 - kEps &&
            std::min(c[0].uv.y, c[3].uv.y) < kEps && std::max(c[0].uv.y, c[3].uv.y) > 1 - kEps;
        if (wholeImage && std::fabs(dst.w - static_cast<float>(src.w)) < 1 &&
            std::fabs(dst.h - static_cast<float>(src.h)) < 1) {
            // A 100 pixel image drawn from 10.4 to 110.6 would snap to 101 pixels and be
            // resampled; here it goes back to 100 and is copied texel for texel.
            snapped.w = src.w;
            snapped.h = src.h;
        }
        if (snapped.w <= 0 || snapped.h <= 0) return;
        SDL_RenderCopyEx(renderer_, tex.texture, &src, &snapped, 0, nullptr, flip);
        if (snapped.w == src.w && snapped.h == src.h)
            ++stats_.copies;
        else
            ++stats_.scaled;
        return;
    }
    bool vertical = sameColor(col[0], col[1]) && sameColor(col[2], col[3]);
    if (axisAligned && vertical && !tex.texture) {
        // A plain vertical gradient: bands of solid colour, fine enough not to show steps.
        float top = std::min(c[0].pos.y, c[3].pos.y), foot = std::max(c[0].pos.y, c[3].pos.y);
        float left = std::min(c[0].pos.x, c[1].pos.x), right = std::max(c[0].pos.x, c[1].pos.x);
        // A quad may be upside down, with corners 0 and 1 on top. The colours are then swapped to
        // match their place on screen.
        bool footIsBottomEdge = c[0].pos.y >= c[3].pos.y;
        SDL_Color atFoot = footIsBottomEdge ? col[0] : col[3];
        SDL_Color atTop = footIsBottomEdge ? col[3] : col[0];
        // Whole pixel rows, so that translucent bands neither overlap nor leave gaps.
        int y0 = static_cast<int>(std::lround(top)), y1 = static_cast<int>(std::lround(foot));
        int x0 = static_cast<int>(std::lround(left)), x1 = static_cast<int>(std::lround(right));
        int rows = y1 - y0;
        if (rows <= 0 || x1 <= x0) return;
        // A channel has only 256 levels, so more bands would add little.
        int bands = std::min(rows, 256);
        for (int i = 0; i < bands; ++i) {
            // Each band ends where the next begins, so the bands add up to exactly the full
            // height. With 600 rows and 256 bands the first three cover 0 to 2, 2 to 4 and 4 to 7.
            int b0 = y0 + rows * i / bands, b1 = y0 + rows * (i + 1) / bands;
            // The colour is taken at the middle of the band, with t running from 0 at the top to 1
            // at the foot.
            float t = (static_cast<float>(b0 + b1) * 0.5f - static_cast<float>(y0)) /
                      static_cast<float>(rows);
            auto mix = [t](Uint8 a, Uint8 b) {
                return static_cast<Uint8>(std::lround(a + (b - a) * t));
            };
            SDL_Color c{mix(atTop.r, atFoot.r), mix(atTop.g, atFoot.g), mix(atTop.b, atFoot.b),
                        mix(atTop.a, atFoot.a)};
            fill(SDL_Rect{x0, b0, x1 - x0, b1 - b0}, c, false);
        }
        return;
    }
    SDL_Vertex v[4];
    for (int i = 0; i < 4; ++i)
        v[i] = {{c[i].pos.x, c[i].pos.y}, col[i], tc[i]};
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    // An opaque copy may have left this texture with blending off, which would ignore the alpha of
    // the vertex colours.
    if (tex.texture) SDL_SetTextureBlendMode(tex.texture, SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(renderer_, tex.texture, v, 4, indices, 6);
    ++stats_.triangles;
}

}  // namespace eng
