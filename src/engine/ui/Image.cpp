#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {

// Texture coordinates of the whole sprite: the backend maps them onto a sheet's sub-rectangle.
constexpr Rect kWholeImage{0, 0, 1, 1};

// The part of the uv rectangle that matches a part of the local rectangle.
Rect uvOfPart(const Rect& whole, const Rect& part, const Rect& uv) {
    float fx = whole.w != 0 ? (part.x - whole.x) / whole.w : 0;
    float fy = whole.h != 0 ? (part.y - whole.y) / whole.h : 0;
    float fw = whole.w != 0 ? part.w / whole.w : 0;
    float fh = whole.h != 0 ? part.h / whole.h : 0;
    return {uv.x + fx * uv.w, uv.y + fy * uv.h, fw * uv.w, fh * uv.h};
}

void addQuad(const UiDrawContext& c, const Sprite* sprite, const Vec2 local[4], const Rect& uv,
             Color color, Vec2 rasterSize = {0, 0}) {
    DrawQuad q;
    q.rasterSize = rasterSize;
    q.sprite = sprite;
    for (int i = 0; i < 4; ++i)
        q.corners[i] = c.toScreen(local[i]);
    q.uvMin = {uv.x, uv.y};
    q.uvMax = {uv.x + uv.w, uv.y + uv.h};
    q.color = color;
    c.list.add(std::move(q));
}

void addRect(const UiDrawContext& c, const Sprite* sprite, const Rect& r, const Rect& uv,
             Color color, Vec2 rasterSize = {0, 0}) {
    if (r.w <= 0 || r.h <= 0) return;
    const Vec2 local[4] = {{r.x, r.y}, {r.x + r.w, r.y}, {r.x + r.w, r.y + r.h}, {r.x, r.y + r.h}};
    addQuad(c, sprite, local, uv, color, rasterSize);
}

// Where a ray from the centre of r at angle a (radians) leaves r.
Vec2 edgePoint(const Rect& r, float a) {
    Vec2 c{r.x + r.w * 0.5f, r.y + r.h * 0.5f};
    float dx = std::cos(a), dy = std::sin(a);
    float t = 1e30f;
    if (std::fabs(dx) > 1e-6f) t = std::min(t, r.w * 0.5f / std::fabs(dx));
    if (std::fabs(dy) > 1e-6f) t = std::min(t, r.h * 0.5f / std::fabs(dy));
    return {c.x + dx * t, c.y + dy * t};
}

float startAngle(FillOrigin origin) {
    switch (origin) {
        case FillOrigin::Right:
            return 0;
        case FillOrigin::Bottom:
            return -kPi * 0.5f;
        case FillOrigin::Left:
            return kPi;
        default:
            return kPi * 0.5f;  // top
    }
}

}  // namespace

Vec2 Image::naturalSize() const {
    if (!sprite) return {0, 0};
    return {sprite->size.x * sprite->uv.w, sprite->size.y * sprite->uv.h};
}

Rect Image::fittedRect(const Rect& r) const {
    if (!preserveAspect || !sprite || r.w <= 0 || r.h <= 0) return r;
    Vec2 natural = naturalSize();
    if (natural.x <= 0 || natural.y <= 0) return r;
    float aspect = natural.x / natural.y;
    // Shrink one side, keeping the pivot (the origin of the element's space) where it is.
    float px = -r.x / r.w, py = -r.y / r.h;
    Rect out = r;
    if (r.w / r.h > aspect)
        out.w = r.h * aspect;
    else
        out.h = r.w / aspect;
    out.x = r.x + (r.w - out.w) * px;
    out.y = r.y + (r.h - out.h) * py;
    return out;
}

void Image::draw(const UiDrawContext& c) const {
    Color col = drawColor(c.alpha);
    if (col.a <= 0) return;
    Rect r = c.localRect;
    if (r.w <= 0 || r.h <= 0) return;
    if (type == ImageType::Sliced && sprite) {
        drawSliced(c, r, col);
        return;
    }
    r = fittedRect(r);
    if (type == ImageType::Filled) {
        drawFilled(c, r, col);
        return;
    }
    addRect(c, sprite.get(), r, kWholeImage, col);
}

void Image::drawSliced(const UiDrawContext& c, const Rect& r, Color col) const {
    const Rect uv = kWholeImage;
    Vec2 natural = naturalSize();
    float l = sliceBorder.left * sliceScale, rt = sliceBorder.right * sliceScale;
    float b = sliceBorder.bottom * sliceScale, t = sliceBorder.top * sliceScale;
    // Borders wider than the element shrink together.
    float kx = 1, ky = 1;
    if (l + rt > r.w && l + rt > 0) {
        kx = r.w / (l + rt);
        l *= kx, rt *= kx;
    }
    if (b + t > r.h && b + t > 0) {
        ky = r.h / (b + t);
        b *= ky, t *= ky;
    }
    // Every piece is cut from one raster of the image at the corners' scale.
    const float px = c.pixelScale();
    const Vec2 raster{natural.x * sliceScale * kx * px, natural.y * sliceScale * ky * px};
    const float xs[4] = {r.x, r.x + l, r.x + r.w - rt, r.x + r.w};
    const float ys[4] = {r.y, r.y + b, r.y + r.h - t, r.y + r.h};
    auto frac = [](float border, float natural) { return natural > 0 ? border / natural : 0; };
    const float us[4] = {uv.x, uv.x + frac(sliceBorder.left, natural.x) * uv.w,
                         uv.x + uv.w - frac(sliceBorder.right, natural.x) * uv.w, uv.x + uv.w};
    const float vs[4] = {uv.y, uv.y + frac(sliceBorder.bottom, natural.y) * uv.h,
                         uv.y + uv.h - frac(sliceBorder.top, natural.y) * uv.h, uv.y + uv.h};
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i)
            addRect(c, sprite.get(), {xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]},
                    {us[i], vs[j], us[i + 1] - us[i], vs[j + 1] - vs[j]}, col, raster);
}

void Image::drawFilled(const UiDrawContext& c, const Rect& r, Color col) const {
    float f = clamp01(fillAmount);
    if (f <= 0) return;
    const Rect uv = kWholeImage;
    Rect part = r;
    switch (fillMethod) {
        case FillMethod::Horizontal:
            part.w = r.w * f;
            if (fillOrigin == FillOrigin::Right) part.x = r.x + r.w - part.w;
            break;
        case FillMethod::Vertical:
            part.h = r.h * f;
            if (fillOrigin == FillOrigin::Top) part.y = r.y + r.h - part.h;
            break;
        case FillMethod::Radial360:
            if (f >= 1) break;
            drawRadial(c, r, f, col);
            return;
    }
    addRect(c, sprite.get(), part, uvOfPart(r, part, uv), col);
}

// The swept part of the rectangle, one piece per quarter turn. A whole quarter is a rectangle
// and keeps its texture exact; a partial one is a triangle or a four-sided piece whose texture
// spans the piece's bounding box.
void Image::drawRadial(const UiDrawContext& c, const Rect& r, float f, Color col) const {
    const Rect uv = kWholeImage;
    Vec2 centre{r.x + r.w * 0.5f, r.y + r.h * 0.5f};
    float a0 = startAngle(fillOrigin);
    float dir = fillClockwise ? -1.0f : 1.0f;
    for (int k = 0; k < 4; ++k) {
        float s0 = k * 0.25f, s1 = std::min(f, (k + 1) * 0.25f);
        if (s1 <= s0) break;
        float from = a0 + dir * s0 * 2 * kPi;
        float to = a0 + dir * s1 * 2 * kPi;
        Vec2 start = edgePoint(r, from), end = edgePoint(r, to);
        // The rectangle corner inside this quarter, and how far round the sweep it lies.
        float mid = a0 + dir * (s0 + 0.125f) * 2 * kPi;
        Vec2 corner{std::cos(mid) >= 0 ? r.x + r.w : r.x, std::sin(mid) >= 0 ? r.y + r.h : r.y};
        float cornerAngle = std::atan2(corner.y - centre.y, corner.x - centre.x);
        float swept = dir * (cornerAngle - from);
        while (swept < 0)
            swept += 2 * kPi;
        while (swept >= 2 * kPi)
            swept -= 2 * kPi;
        bool withCorner = s0 + swept / (2 * kPi) < s1;
        Vec2 pts[4] = {centre, start, withCorner ? corner : end, end};
        float x0 = pts[0].x, x1 = x0, y0 = pts[0].y, y1 = y0;
        for (const Vec2& p : pts) {
            x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
            y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
        }
        Rect box{x0, y0, x1 - x0, y1 - y0};
        if (box.w <= 1e-6f && box.h <= 1e-6f) continue;
        if (s1 >= (k + 1) * 0.25f) {
            addRect(c, sprite.get(), box, uvOfPart(r, box, uv), col);
            continue;
        }
        addQuad(c, sprite.get(), pts, uvOfPart(r, box, uv), col);
    }
}

}  // namespace eng
