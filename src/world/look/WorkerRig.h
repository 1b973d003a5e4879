#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Object.h"

namespace eng {
class Animator;
class SpriteRenderer;
}  // namespace eng

namespace smokestack {

class Floor;

// The worker figure of a floor, pinned together from its parts (body, head, hat, two arms) and
// moved by the phase of the worker's loop: the front arm rises, strikes the press at the
// worker's press point of the loop, and swings back. One loop per product: the loop plays at
// the floor's speed. The looks follow the loop's name ("Button_{age}{band}"): each milestone
// band of each age dresses the worker differently.
class WorkerRig : public eng::Component {
public:
    // Parts, in the worker's own units (the worker object is scaled down).
    eng::Ref<eng::SpriteRenderer> body, head, hat, frontArm, backArm;
    eng::Ref<eng::GameObject> frontShoulder, backShoulder, torso;
    eng::Ref<eng::Animator> animator;
    eng::Ref<Floor> floor;

    // Front arm angle (degrees, anticlockwise; 0 hangs down) at a phase of the loop.
    static float FrontArmAngle(float phase);
    // The part folder of an animation state ("Button_A3" -> "art/workers/A3/"); empty when the
    // name is not one of the worker's.
    static std::string PartsFolder(const std::string& stateName);

    // Builds the figure under `worker` (an object whose scale is the worker's) with its loops.
    static WorkerRig& Build(eng::GameObject& worker, int headVariant);

    void Awake() override;
    void Update() override;
    int executionOrder() const override { return 20; }

private:
    void dress(const std::string& folder);

    std::string dressedFor_;
    std::string stateSeen_;  // the animator state the parts were last chosen for
};

}  // namespace smokestack
