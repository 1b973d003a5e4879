/*
 * Converts between an element's own plane and the screen, and holds the rectangle tests used for
 * clipping and hits. UiProjection::of() chooses the mode: overlay coordinates pass straight
 * through, while world canvases go through the main camera. quad() projects corners with
 * toScreen(), and screenToLocal() goes the other way. The conversions report failure through their
 * result or `valid`, which must be checked before the output is used.
 */
#include "engine/ui/UiGeometry.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"

namespace eng {

namespace {
// Twice the signed area of triangle a, b, p; the sign tells on which side of the line a-b the
// point p lies.
float cross(Vec2 a, Vec2 b, Vec2 p) {
    return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
}
}  // namespace

Rect ScreenQuad::bounds() const {
    float x0 = corners[0].x, x1 = corners[0].x, y0 = corners[0].y, y1 = corners[0].y;
    for (int i = 1; i < 4; ++i) {
        x0 = std::min(x0, corners[i].x), x1 = std::max(x1, corners[i].x);
        y0 = std::min(y0, corners[i].y), y1 = std::max(y1, corners[i].y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

Vec2 ScreenQuad::center() const {
    return (corners[0] + corners[1] + corners[2] + corners[3]) * 0.25f;
}

bool ScreenQuad::contains(Vec2 p) const {
    if (!valid) return false;
    // Convex quad in either winding: p lies on the same side of every edge.
    bool anyPositive = false, anyNegative = false;
    float area = 0;
    for (int i = 0; i < 4; ++i) {
        Vec2 a = corners[i], b = corners[(i + 1) % 4];
        // Shoelace sum, twice the signed area of the quad.
        area += a.x * b.y - b.x * a.y;
        float c = cross(a, b, p);
        if (c > 1e-4f) anyPositive = true;
        if (c < -1e-4f) anyNegative = true;
    }
    // If the corners coincide, every cross product is 0 and any point would pass the side test.
    if (std::fabs(area) < 1e-6f) return false;
    return !(anyPositive && anyNegative);
}

UiProjection UiProjection::of(const Canvas* rootCanvas) {
    UiProjection p;
    if (rootCanvas && rootCanvas->renderMode == RenderMode::World) {
        p.world = true;
        // May be null; `world` stays set, so the conversions fail instead of treating world units
        // as pixels.
        p.camera = Camera::main();
    }
    return p;
}

bool UiProjection::toScreen(Vec3 world, Vec2& screen, float* depth) const {
    if (!this->world) {
        screen = {world.x, world.y};
        if (depth) *depth = 0;
        return true;
    }
    if (!camera) return false;
    Vec3 s = camera->worldToScreenPoint(world);
    // Written before the near test, so the caller gets the depth even when the point is rejected.
    if (depth) *depth = s.z;
    if (s.z <= camera->nearClip * 0.5f) return false;
    screen = {s.x, s.y};
    return true;
}

ScreenQuad UiProjection::quad(const Mat4& m, const Rect& r) const {
    ScreenQuad q;
    const Vec3 local[4] = {
        {r.x, r.y, 0}, {r.x + r.w, r.y, 0}, {r.x + r.w, r.y + r.h, 0}, {r.x, r.y + r.h, 0}};
    q.valid = true;
    for (int i = 0; i < 4; ++i)
        if (!toScreen(m.transformPoint(local[i]), q.corners[i])) q.valid = false;
    if (world && q.valid) {
        Vec2 ignored;
        // Projects the rectangle's real centre, since under perspective the average of the screen
        // corners is a different point.
        toScreen(m.transformPoint({r.x + r.w * 0.5f, r.y + r.h * 0.5f, 0}), ignored, &q.depth);
    }
    return q;
}

bool UiProjection::screenToLocal(const Mat4& m, Vec2 screen, Vec2& local) const {
    Mat4 inv = m.inverse();
    if (!world) {
        // The element's plane seen straight on: undo the 2D part of the placement.
        Vec3 origin = m.transformPoint({0, 0, 0});
        // Uses the origin's z so that, for an element facing the screen, the point lies in its
        // plane before the inverse is applied.
        Vec3 p = inv.transformPoint({screen.x, screen.y, origin.z});
        local = {p.x, p.y};
        return true;
    }
    if (!camera) return false;
    // Cast the ray through the pixel onto the element's plane.
    Vec3 eye = camera->transform().position();
    // Not normalised: t below is in units of this vector, so eye + dir * t is right for any
    // length.
    Vec3 dir = camera->screenToWorldPoint({screen.x, screen.y, 1}) - eye;
    Vec3 origin = m.transformPoint({0, 0, 0});
    Vec3 normal = Vec3::cross(m.transformVector({1, 0, 0}), m.transformVector({0, 1, 0}));
    float along = Vec3::dot(dir, normal);
    // The ray runs along the plane, or the element is scaled to nothing and has no normal.
    if (std::fabs(along) < 1e-9f) return false;
    float t = Vec3::dot(origin - eye, normal) / along;
    // The plane is met at or behind the eye.
    if (t <= 0) return false;
    Vec3 p = inv.transformPoint(eye + dir * t);
    local = {p.x, p.y};
    return true;
}

Rect intersectRects(const Rect& a, const Rect& b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    // Rectangles that do not meet give size 0 rather than a negative one: 0..10 and 20..30 yield x
    // = 20, width 0.
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

bool rectsOverlap(const Rect& a, const Rect& b) {
    // Touching edges count as overlap, so this can hold where the intersection has no area.
    return a.x <= b.x + b.w && b.x <= a.x + a.w && a.y <= b.y + b.h && b.y <= a.y + a.h;
}

bool rectHasArea(const Rect& r) {
    return r.w > 0 && r.h > 0;
}

}  // namespace eng
