#pragma once

#include "engine/Component.h"
#include "engine/Object.h"
#include "ui/views/ValueSubscriptions.h"
#include "values/IValue.h"

namespace eng {
class Animator;
}

namespace smokestack {

// Plays the animator on its object at the speed a value gives: at start, whenever the value
// announces a change, and every frame with updateContinually (for values that change without
// saying so, such as a speed with a tapping multiplier in it). Runs before the animators of the
// frame. A speed that is not a number plays at 0.
class AnimatorSpeedSetter : public eng::Component {
public:
    eng::Ref<eng::Animator> animator;  // found on its own object when created
    IValuePtr speed;
    bool updateContinually = false;

    int executionOrder() const override { return -1; }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnApplicationQuit() override { quitting_ = true; }
    void OnDestroy() override;

    // Sets the animator's speed from the value now.
    void Apply();

private:
    ValueSubscriptions subscriptions_;
    bool quitting_ = false;
};

}  // namespace smokestack
