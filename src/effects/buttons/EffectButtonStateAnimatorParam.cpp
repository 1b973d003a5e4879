/*
 * Writes the state's number into an animator parameter.
 */
#include "effects/buttons/EffectButtonStateAnimatorParam.h"

#include "engine/Animator.h"

namespace smokestack {

void EffectButtonStateAnimatorParam::ApplyState(const eng::Ref<eng::Animator>& animator,
                                                const int& feedback) {
    eng::Animator* a = animator.get();
    // The feedback runs every frame, so the parameter is written only when its number changes.
    if (!a || a->GetInteger(paramName) == feedback) return;
    a->SetInteger(paramName, feedback);
}

}  // namespace smokestack
