/*
 * Keeps a process-wide list of enabled renderers for forEachActive and computes their world
 * corners. Each renderer remembers its index in slot_, so joining and leaving take constant time
 * but do not keep the list's order. The creation index gives a lasting order instead.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/Engine.h"
#include "engine/render/WorldRenderer.h"

namespace eng {

namespace {
std::uint64_t g_nextCreationIndex = 0;
}

std::vector<SpriteRenderer*>& SpriteRenderer::active() {
    static std::vector<SpriteRenderer*> list;
    return list;
}

void SpriteRenderer::registerActive(SpriteRenderer* renderer) {
    // SIZE_MAX means not listed; a second entry would be visited twice.
    if (renderer->slot_ != SIZE_MAX) return;
    renderer->slot_ = active().size();
    active().push_back(renderer);
}

void SpriteRenderer::unregisterActive(SpriteRenderer* renderer) {
    std::size_t slot = renderer->slot_;
    auto& list = active();
    if (slot == SIZE_MAX || slot >= list.size() || list[slot] != renderer) return;
    // The last entry fills the gap and learns its new index. If the renderer is itself the last,
    // slot_ must still end as SIZE_MAX, so that is set after this.
    list[slot] = list.back();
    list[slot]->slot_ = slot;
    list.pop_back();
    renderer->slot_ = SIZE_MAX;
}

void SpriteRenderer::Awake() {
    engine_ = &Engine::current();
    creationIndex_ = ++g_nextCreationIndex;
    WorldRenderer::install(Engine::current());
}

void SpriteRenderer::OnEnable() {
    registerActive(this);
}

void SpriteRenderer::OnDisable() {
    unregisterActive(this);
}

void SpriteRenderer::OnDestroy() {
    unregisterActive(this);
}

void SpriteRenderer::worldCorners(Vec3 out[4]) const {
    float x0 = -pivot.x * size.x, x1 = (1 - pivot.x) * size.x;
    float y0 = -pivot.y * size.y, y1 = (1 - pivot.y) * size.y;
    Mat4 m = transform().localToWorld();
    out[0] = m.transformPoint({x0, y0, 0});
    out[1] = m.transformPoint({x1, y0, 0});
    out[2] = m.transformPoint({x1, y1, 0});
    out[3] = m.transformPoint({x0, y1, 0});
}

}  // namespace eng
