#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/render/Sprite.h"

namespace eng {

class Engine;

// A picture on the world plane, drawn through the main camera. The rectangle is `size` world
// units (the object's scale multiplies it) around `pivot`, in the object's local x-y plane,
// tinted by `color`. Without a sprite nothing is drawn.
//
// Draw order: farther from the camera first; at equal depth, lower `sortingOrder` first; then
// creation order.
class SpriteRenderer : public Component {
public:
    SpritePtr sprite;
    Vec2 size{1, 1};
    Color color;
    int sortingOrder = 0;
    // How many times the image repeats across the rectangle, and where it starts (scrolling
    // textures move the offset).
    Vec2 tiling{1, 1};
    Vec2 offset{0, 0};
    bool flipX = false;
    Vec2 pivot{0.5f, 0.5f};

    // The corners in world space: bottom-left, bottom-right, top-right, top-left.
    void worldCorners(Vec3 out[4]) const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Live renderers of one engine, active and enabled, in no particular order.
    template <class F>
    static void forEachActive(const Engine& engine, F&& visit);
    std::uint64_t creationIndex() const { return creationIndex_; }

private:
    static void registerActive(SpriteRenderer* renderer);
    static void unregisterActive(SpriteRenderer* renderer);
    static std::vector<SpriteRenderer*>& active();

    const Engine* engine_ = nullptr;
    std::uint64_t creationIndex_ = 0;
    std::size_t slot_ = SIZE_MAX;  // index in the active list
};

template <class F>
void SpriteRenderer::forEachActive(const Engine& engine, F&& visit) {
    for (SpriteRenderer* r : active())
        if (r->engine_ == &engine) visit(*r);
}

}  // namespace eng
