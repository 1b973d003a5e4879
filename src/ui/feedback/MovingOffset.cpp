/*
 * Advances the renderer's offset by speed each update, building on the offset already there.
 */
#include "ui/feedback/MovingOffset.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/render/SpriteRenderer.h"

namespace smokestack {

void MovingOffset::Awake() {
    if (!renderer)
        renderer = eng::Ref<eng::SpriteRenderer>(gameObject().getComponent<eng::SpriteRenderer>());
}

void MovingOffset::Update() {
    eng::SpriteRenderer* r = renderer.get();
    if (!r) return;
    const float dt = eng::time().deltaTime();
    eng::Vec2 o = r->offset + speed * dt;
    // Subtracting the floor wraps both ways: 1.25 becomes 0.25, and -0.25 becomes 0.75.
    o.x -= std::floor(o.x);
    o.y -= std::floor(o.y);
    r->offset = o;
}

}  // namespace smokestack
