#pragma once

#include "engine/Component.h"
#include "engine/Math.h"

namespace eng {

// The perspective camera over the world plane. It looks along +z from its position (the world
// lies ahead at larger z) and does not rotate; depth gives scale and draw order. Screen
// coordinates are pixels with y up from the bottom-left.
class Camera : public Component {
public:
    float fieldOfView = 60;  // vertical, degrees
    float nearClip = 0.3f;
    Color backgroundColor{0.2f, 0.25f, 0.3f, 1};

    // The camera marked main (the first one created, unless another is set).
    static Camera* main();
    void makeMain();

    // Screen position (x, y in pixels) and depth (z: distance ahead of the camera) of a point.
    Vec3 worldToScreenPoint(Vec3 world) const;
    // The world point under a screen position at a given depth ahead of the camera.
    Vec3 screenToWorldPoint(Vec3 screen) const;
    // The same from viewport coordinates (0..1 both ways).
    Vec3 viewportToWorldPoint(Vec3 viewport) const;
    // Pixels per world unit at a depth.
    float pixelsPerUnit(float depth) const;

    void Awake() override;
    void OnDestroy() override;
};

}  // namespace eng
