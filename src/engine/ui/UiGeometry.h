#pragma once

#include "engine/Math.h"

namespace eng {

class Camera;
class Canvas;

// Four screen corners of a rectangle: bottom-left, bottom-right, top-right, top-left.
struct ScreenQuad {
    Vec2 corners[4];
    bool valid = false;  // false when part of it lies behind the camera
    float depth = 0;     // distance ahead of the camera at the centre (world canvases, colliders)

    Rect bounds() const;
    Vec2 center() const;
    // Inside or on the edge; a quad without area contains nothing.
    bool contains(Vec2 p) const;
};

// How the points of one canvas reach the screen: an overlay canvas's world space is the screen
// itself; a world canvas goes through the main camera.
struct UiProjection {
    const Camera* camera = nullptr;  // null: overlay (world x, y are pixels)
    bool world = false;

    static UiProjection of(const Canvas* rootCanvas);

    // False for a world point on or behind the camera's near plane.
    bool toScreen(Vec3 world, Vec2& screen, float* depth = nullptr) const;
    // Corners of a rectangle of an element's own space placed by its local-to-world matrix.
    ScreenQuad quad(const Mat4& localToWorld, const Rect& localRect) const;
    // The point of an element's own plane (z = 0 of its space) under a screen position.
    bool screenToLocal(const Mat4& localToWorld, Vec2 screen, Vec2& local) const;
};

Rect intersectRects(const Rect& a, const Rect& b);
bool rectsOverlap(const Rect& a, const Rect& b);
bool rectHasArea(const Rect& r);

}  // namespace eng
