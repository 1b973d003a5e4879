#pragma once

#include "effects/buttons/EffectButtonStateFeedback.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

namespace smokestack {

// Shows or hides objects by effect state. Its own target, with the defaults, is shown only
// while the effect is ready and not used.
class EffectButtonStateActive : public EffectButtonStateFeedback<eng::Ref<eng::GameObject>, bool> {
public:
    using Base = EffectButtonStateFeedback<eng::Ref<eng::GameObject>, bool>;
    using Base::ApplyState;

    eng::Ref<eng::GameObject> target;
    bool ready = true;
    bool notReady = false;
    bool used = false;

    // Its own target first, then the list.
    void ApplyState(bool isReady, bool isUsed) override;
    // Shows the object when feedback is true, hides it otherwise (nothing when it is gone).
    void ApplyState(const eng::Ref<eng::GameObject>& object, const bool& feedback) override;

protected:
    const char* feedbackName() const override { return "EffectButtonStateActive"; }
};

}  // namespace smokestack
