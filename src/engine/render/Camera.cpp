/*
 * Perspective projection for a camera that never turns: pixelsPerUnit makes a scale from a depth,
 * and both conversions apply it around the screen centre, so one undoes the other wherever the
 * scale is positive.
 */
#include "engine/render/Camera.h"

#include <cmath>

#include "engine/Engine.h"

namespace eng {

namespace {
Ref<Camera> g_main;
}

Camera* Camera::main() {
    return g_main.get();
}
void Camera::makeMain() {
    g_main = Ref<Camera>(this);
}

void Camera::Awake() {
    // The first camera to wake takes the role; later ones leave it alone while it is held.
    if (!g_main) makeMain();
}

void Camera::OnDestroy() {
    if (g_main.raw() == this) g_main.reset();
}

float Camera::pixelsPerUnit(float depth) const {
    const Screen& s = Engine::current().screen();
    float halfHeight = depth * std::tan(fieldOfView * 0.5f * kDeg2Rad);
    // At or behind the camera the scale is 0, not infinite or negative. With 60 degrees, depth 10
    // and a height of 1080, halfHeight is about 5.77 and the result about 93.5.
    return halfHeight > 1e-6f ? s.height / (2 * halfHeight) : 0;
}

Vec3 Camera::worldToScreenPoint(Vec3 world) const {
    const Screen& s = Engine::current().screen();
    Vec3 d = world - transform().position();
    float ppu = pixelsPerUnit(d.z);
    return {s.width * 0.5f + d.x * ppu, s.height * 0.5f + d.y * ppu, d.z};
}

Vec3 Camera::screenToWorldPoint(Vec3 screen) const {
    const Screen& s = Engine::current().screen();
    float ppu = pixelsPerUnit(screen.z);
    Vec3 cam = transform().position();
    // Without a scale the division below has no answer, so the camera's own x and y stand in.
    if (ppu <= 0) return {cam.x, cam.y, cam.z + screen.z};
    return {cam.x + (screen.x - s.width * 0.5f) / ppu, cam.y + (screen.y - s.height * 0.5f) / ppu,
            cam.z + screen.z};
}

Vec3 Camera::viewportToWorldPoint(Vec3 viewport) const {
    const Screen& s = Engine::current().screen();
    return screenToWorldPoint({viewport.x * s.width, viewport.y * s.height, viewport.z});
}

}  // namespace eng
