/*
 * Start, the value's change subscription and the optional per-frame update all go through Apply,
 * which does nothing without an animator or a value.
 */
#include "ui/feedback/AnimatorSpeedSetter.h"

#include <cmath>

#include "engine/Animator.h"

namespace smokestack {

void AnimatorSpeedSetter::Awake() {
    if (!animator) animator = eng::Ref<eng::Animator>(gameObject().getComponent<eng::Animator>());
}

void AnimatorSpeedSetter::Start() {
    Apply();
    subscriptions_.add(speed, *this, [this] { Apply(); });
}

void AnimatorSpeedSetter::Update() {
    if (updateContinually) Apply();
}

void AnimatorSpeedSetter::Apply() {
    eng::Animator* a = animator.get();
    if (!a || !speed) return;
    const auto v = static_cast<float>(speed->Value());
    // Tested after the conversion to float, so a value that only turns infinite there also gives
    // 0.
    a->speed = std::isfinite(v) ? v : 0.0f;
}

void AnimatorSpeedSetter::OnDestroy() {
    subscriptions_.release(quitting_ || ValueSubscriptions::AppQuitting());
}

}  // namespace smokestack
