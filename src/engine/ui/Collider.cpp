/*
 * Keeps one list of enabled colliders across all scenes for hit tests to filter, works out where a
 * collider's rectangle lies in the world and on screen, and passes pointer calls on as the
 * collider's events.
 */
#include "engine/ui/Collider.h"

#include <algorithm>

#include "engine/Scene.h"
#include "engine/render/Camera.h"

namespace eng {

namespace {
std::vector<Collider*> g_enabled;
}

void Collider::OnEnable() {
    g_enabled.push_back(this);
}

void Collider::OnDisable() {
    std::erase(g_enabled, this);
}

std::vector<Collider*> Collider::active(const Scene& scene) {
    // The result is a copy, so enabling or disabling a collider while a caller loops over it
    // leaves that loop intact.
    std::vector<Collider*> out;
    for (Collider* c : g_enabled)
        if (&c->gameObject().scene() == &scene && c->isActiveAndEnabled()) out.push_back(c);
    return out;
}

void Collider::worldCorners(Vec3 out[4]) const {
    Mat4 m = transform().localToWorld();
    float hx = size.x * 0.5f, hy = size.y * 0.5f;
    out[0] = m.transformPoint({center.x - hx, center.y - hy, center.z});
    out[1] = m.transformPoint({center.x + hx, center.y - hy, center.z});
    out[2] = m.transformPoint({center.x + hx, center.y + hy, center.z});
    out[3] = m.transformPoint({center.x - hx, center.y + hy, center.z});
}

ScreenQuad Collider::screenQuad() const {
    UiProjection p;
    p.world = true;
    p.camera = Camera::main();
    // The shift by center happens in the object's own space, before its scale and turn.
    // EventSystem::raycastColliders builds the same matrix; change both together.
    Mat4 m = transform().localToWorld() * Mat4::trs(center, {0, 0, 0}, {1, 1, 1});
    return p.quad(m, {-size.x * 0.5f, -size.y * 0.5f, size.x, size.y});
}

void Collider::OnPointerDown(const PointerEvent&) {
    onPress.raise();
}

void Collider::OnPointerUp(const PointerEvent&) {
    onRelease.raise();
}

void Collider::OnPointerClick(const PointerEvent&) {
    onClick.raise();
}

}  // namespace eng
