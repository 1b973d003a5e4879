#pragma once

#include <functional>
#include <vector>

#include "effects/buttons/EffectButtonStateFeedback.h"
#include "engine/Component.h"
#include "engine/Object.h"

namespace smokestack {

// Keeps components switched on while a condition holds and off otherwise, checked every frame
// after the effect buttons have refreshed their state: a pulse on a button while it can be
// pressed, a bounce on a storage while it is full.
class EnableWhile : public eng::Component {
public:
    std::function<bool()> condition;  // unset: never
    std::vector<eng::Ref<eng::Component>> targets;

    int executionOrder() const override { return EFFECT_FEEDBACK_EXECUTION_ORDER; }
    void Start() override { Update(); }
    void Update() override;
};

}  // namespace smokestack
