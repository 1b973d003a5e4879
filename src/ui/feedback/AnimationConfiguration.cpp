/*
 * Copies the configured values into the animator once, in Start, so a value that changes later is
 * not passed on.
 */
#include "ui/feedback/AnimationConfiguration.h"

#include "engine/Animator.h"

namespace smokestack {

eng::Animator* AnimationConfiguration::animatorToSet() const {
    // The match is on the exact object name, so renaming the object changes which animator is set.
    if (name() != "CEOPopupButton") return gameObject().getComponent<eng::Animator>();
    eng::GameObject* first = gameObject().child(0);
    return first ? first->getComponent<eng::Animator>() : nullptr;
}

void AnimationConfiguration::Start() {
    eng::Animator* animator = animatorToSet();
    if (!animator) return;
    for (const FloatParameter& p : floatParameters)
        animator->SetFloat(p.name, static_cast<float>(valueOr(p.value, 0)));
}

}  // namespace smokestack
