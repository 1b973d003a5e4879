#pragma once

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace eng {
class SpriteRenderer;
}

namespace smokestack {

// Scrolls the picture of the sprite renderer on its object by `speed` (picture widths and
// heights per second of game time): a running belt, drifting clouds. The offset stays within
// one repeat of the picture.
class MovingOffset : public eng::Component {
public:
    eng::Vec2 speed;
    eng::Ref<eng::SpriteRenderer> renderer;  // found on its own object when created

    void Awake() override;
    void Update() override;
};

}  // namespace smokestack
