#pragma once

#include "engine/Component.h"
#include "engine/Math.h"

namespace smokestack {

// Spins its object about the vertical axis at DEGREES_PER_SECOND of game time, from the turn
// it had when created (a coin or a gem turning on the spot). The turn is about the parent's
// vertical axis, which is the world's while the parents are not turned.
class Rotate : public eng::Component {
public:
    static constexpr float DEGREES_PER_SECOND = 100;

    void Awake() override;
    void Update() override;

private:
    eng::Vec3 initial_;
    float angle_ = 0;
};

}  // namespace smokestack
