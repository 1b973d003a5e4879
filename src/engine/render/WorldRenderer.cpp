/*
 * Turns the active sprite renderers into a back-to-front list of screen quads. draw() projects
 * each one, keeps those that pass the culling tests, sorts them and appends their quads to the
 * draw list. install() hooks this onto an engine's render event, and the camera is looked up each
 * time the event fires, so a frame without a main camera adds nothing.
 */
#include "engine/render/WorldRenderer.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <vector>

#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"

namespace eng {

namespace {

struct Projected {
    const SpriteRenderer* renderer;
    float depth;
    DrawQuad quad;
};

bool drawsBefore(const Projected& a, const Projected& b) {
    if (a.depth != b.depth) return a.depth > b.depth;  // farther first
    if (a.renderer->sortingOrder != b.renderer->sortingOrder)
        return a.renderer->sortingOrder < b.renderer->sortingOrder;
    // std::sort does not keep the order of equal items, so this last key stops sprites at the same
    // depth and order from swapping places between frames.
    return a.renderer->creationIndex() < b.renderer->creationIndex();
}

// Builds the screen quad of a renderer; false when it is behind the camera or off screen.
bool project(const SpriteRenderer& r, const Camera& camera, const Screen& screen, Projected& out) {
    if (!r.sprite || r.color.a <= 0 || r.size.x == 0 || r.size.y == 0) return false;
    Vec3 corners[4];
    r.worldCorners(corners);
    float minX = INFINITY, minY = INFINITY, maxX = -INFINITY, maxY = -INFINITY;
    for (int i = 0; i < 4; ++i) {
        Vec3 s = camera.worldToScreenPoint(corners[i]);
        // Written as a negation so that a NaN depth is rejected too. One corner nearer than the
        // clip plane drops the whole quad; nothing is cut at the plane.
        if (!(s.z >= camera.nearClip)) return false;
        out.quad.corners[i] = {s.x, s.y};
        minX = std::min(minX, s.x);
        maxX = std::max(maxX, s.x);
        minY = std::min(minY, s.y);
        maxY = std::max(maxY, s.y);
    }
    if (maxX < 0 || maxY < 0 || minX > static_cast<float>(screen.width) ||
        minY > static_cast<float>(screen.height))
        return false;
    out.renderer = &r;
    // Depth is the distance along world z, not along the camera's view direction.
    out.depth = r.transform().position().z - camera.transform().position().z;
    out.quad.sprite = r.sprite.get();
    out.quad.color = r.color;
    Vec2 uvMin = r.offset, uvMax = r.offset + Vec2{r.tiling.x, r.tiling.y};
    if (r.flipX) std::swap(uvMin.x, uvMax.x);
    out.quad.uvMin = uvMin;
    out.quad.uvMax = uvMax;
    return true;
}

std::unordered_map<const Engine*, EventId>& installs() {
    static std::unordered_map<const Engine*, EventId> map;
    return map;
}

}  // namespace

void WorldRenderer::install(Engine& engine) {
    auto& map = installs();
    auto it = map.find(&engine);
    // Event ids are never reused, so a stale entry of an engine that lived at the same address
    // is not mistaken for this one's subscription.
    if (it != map.end() && engine.onRenderWorld.contains(it->second)) return;
    Engine* e = &engine;
    map[e] = engine.onRenderWorld.add([e] {
        if (Camera* camera = Camera::main()) draw(*e, *camera, e->drawList());
    });
}

void WorldRenderer::draw(Engine& engine, const Camera& camera, DrawList& out) {
    // Kept between calls to reuse its memory. The pointers inside are valid only during one call,
    // hence the clear at the start.
    static thread_local std::vector<Projected> items;
    items.clear();
    const Screen& screen = engine.screen();
    SpriteRenderer::forEachActive(engine, [&](const SpriteRenderer& r) {
        Projected p;
        if (project(r, camera, screen, p)) items.push_back(p);
    });
    std::sort(items.begin(), items.end(), drawsBefore);
    for (const Projected& p : items)
        out.add(p.quad);
}

}  // namespace eng
