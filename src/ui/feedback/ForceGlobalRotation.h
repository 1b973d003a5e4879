#pragma once

#include "engine/Component.h"
#include "engine/Math.h"

namespace smokestack {

// Keeps its object at a fixed world rotation whatever its parents do (a label on a swinging
// sign stays level). Runs after the other updates of the frame.
class ForceGlobalRotation : public eng::Component {
public:
    eng::Vec3 globalRotation;  // euler angles, degrees

    int executionOrder() const override { return 100; }
    void Update() override { transform().setEulerAngles(globalRotation); }
};

}  // namespace smokestack
