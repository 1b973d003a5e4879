#pragma once

#include <functional>

#include "engine/GameObject.h"

namespace smokestack {

class ScaleAnimation;
class Shiner;

// The small touches that draw the eye to a button worth pressing, switched on while a
// condition holds.
class ButtonAttention {
public:
    // The Scale preset's pulse on the element `button` while `condition` holds.
    static ScaleAnimation& PulseWhile(eng::GameObject& button, std::function<bool()> condition);
    // A shine sweeping over the element `button` (clipped to it, above its picture and below
    // its children) while `condition` holds.
    static Shiner& ShineWhile(eng::GameObject& button, std::function<bool()> condition);
    // True while the effect state on `button` reports ready (its effect can be applied).
    static std::function<bool()> WhileReady(eng::GameObject& button);
};

}  // namespace smokestack
