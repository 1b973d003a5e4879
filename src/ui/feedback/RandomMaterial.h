#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/render/Material.h"

namespace eng {
class SpriteRenderer;
}

namespace smokestack {

// Gives the sprite renderer on its object one of several looks, chosen at random when it
// starts.
class RandomMaterial : public eng::Component {
public:
    std::vector<eng::Material> materials;
    eng::Ref<eng::SpriteRenderer> renderer;  // found on its own object when created

    void Awake() override;
    void Start() override;
};

}  // namespace smokestack
