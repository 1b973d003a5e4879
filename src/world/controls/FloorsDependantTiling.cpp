/*
 * Sets a sprite's tiling, and on request its size, from the floor count of the factory above it on
 * every update.
 */
#include "world/controls/FloorsDependantTiling.h"

#include "engine/render/SpriteRenderer.h"
#include "world/Factory.h"

namespace smokestack {

void FloorsDependantTiling::Awake() {
    if (!renderer)
        renderer = eng::Ref<eng::SpriteRenderer>(gameObject().getComponent<eng::SpriteRenderer>());
    factory_ = eng::Ref<Factory>(gameObject().getComponentInParent<Factory>(true));
}

void FloorsDependantTiling::Update() {
    eng::SpriteRenderer* r = renderer.get();
    if (!r) return;
    const Factory* f = factory_.get();
    const float floors = f ? static_cast<float>(f->floorCount()) : 0.0f;
    // With the default values and 3 floors the tiling is (1, 4); a unitSize of (0, 2) then makes
    // the height 8 and leaves the width alone.
    r->tiling = baseValue + floorAdditionalValue * floors;
    if (unitSize.x > 0) r->size.x = unitSize.x * r->tiling.x;
    if (unitSize.y > 0) r->size.y = unitSize.y * r->tiling.y;
}

}  // namespace smokestack
