/*
 * Finds the renderer in Awake unless one was set, then applies one material in Start, or nothing
 * when either is lacking.
 */
#include "ui/feedback/RandomMaterial.h"

#include "engine/Engine.h"
#include "engine/render/SpriteRenderer.h"

namespace smokestack {

void RandomMaterial::Awake() {
    if (!renderer)
        renderer = eng::Ref<eng::SpriteRenderer>(gameObject().getComponent<eng::SpriteRenderer>());
}

void RandomMaterial::Start() {
    eng::SpriteRenderer* r = renderer.get();
    if (!r || materials.empty()) return;
    // The pick is used as an index unchecked, so it must stay below the size.
    const int pick = eng::random().range(0, static_cast<int>(materials.size()));
    materials[static_cast<std::size_t>(pick)].applyTo(*r);
}

}  // namespace smokestack
