#pragma once

#include <string>

#include "effects/buttons/EffectButtonStateFeedback.h"
#include "engine/Object.h"

namespace eng {
class Animator;
}

namespace smokestack {

// Sets an integer parameter of animators by effect state (e.g. a button's "ButtonState").
class EffectButtonStateAnimatorParam
    : public EffectButtonStateFeedback<eng::Ref<eng::Animator>, int> {
public:
    using Base = EffectButtonStateFeedback<eng::Ref<eng::Animator>, int>;
    using Base::ApplyState;

    std::string paramName;

    // Sets the parameter named paramName to feedback (nothing when the animator is gone).
    void ApplyState(const eng::Ref<eng::Animator>& animator, const int& feedback) override;

protected:
    const char* feedbackName() const override { return "EffectButtonStateAnimatorParam"; }
};

}  // namespace smokestack
