#pragma once

#include "engine/Component.h"
#include "engine/Tween.h"

namespace smokestack {

// A shine that sweeps across its parent element from left to right, `duration` seconds per
// sweep with `delay` seconds between sweeps (game time). It waits sideOffset (a fraction of the
// parent's width) outside the left edge and leaves as far past the right one, so a parent that
// clips its children shows it only while it passes. Disabling stops the sweep and puts the
// shine back at the start.
class Shiner : public eng::Component {
public:
    float delay = 1;
    float duration = 1;
    float sideOffset = 0.15f;
    float lastShine = 0;  // game time the last sweep ended (or the shine started)

    bool sweeping() const { return sweep_.isActive(); }

    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    void place(float anchorX);
    void Sweep();

    eng::TweenRef sweep_;
};

}  // namespace smokestack
