#pragma once

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace eng {
class SpriteRenderer;
}

namespace smokestack {

class Factory;

// Repeats a wall picture once more per floor of the factory above it: its tiling is
// baseValue + floor count x floorAdditionalValue. With a unit size the picture's size follows
// the tiling too (one unit per repeat).
class FloorsDependantTiling : public eng::Component {
public:
    eng::Vec2 baseValue{1, 1};
    eng::Vec2 floorAdditionalValue{0, 1};
    eng::Vec2 unitSize{0, 0};                // 0: the size is left alone
    eng::Ref<eng::SpriteRenderer> renderer;  // the one on this object when not set

    void Awake() override;
    void Update() override;

private:
    eng::Ref<Factory> factory_;
};

}  // namespace smokestack
