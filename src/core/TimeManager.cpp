/*
 * Changes the engine's global time scale, at once or through tweens, and keeps the physics step in
 * proportion. Animated and instant requests first pass allowed(), then stop the running tween, so
 * at most one animation held in tween_ drives the scale. SetTimeScale does neither: it writes
 * straight to the clock. OnAwake has to record the physics step before the first scale change,
 * because later steps are computed from that record.
 */
#include "core/TimeManager.h"

#include "engine/Engine.h"
#include "engine/Tweens.h"

namespace smokestack {

bool TimeManager::slowMotionEnabled() {
    if (!eng::prefs().hasKey(_slowMotionEnabled.key())) _slowMotionEnabled.SetValue(true);
    return _slowMotionEnabled.value();
}

void TimeManager::setSlowMotionEnabled(bool enabled) {
    _slowMotionEnabled.SetValue(enabled);
}

float TimeManager::GetTimeScale() const {
    return eng::time().timeScale();
}

void TimeManager::SetTimeScale(float scale) {
    eng::time().setTimeScale(scale);
    // Computed from the recorded normal step, not the current one, so repeated changes do not
    // accumulate: with 0.02 recorded, a scale of 0.5 gives 0.01 and a scale of 1 gives 0.02 again.
    eng::time().setFixedDeltaTime(initialFixedDeltaTime * scale);
}

eng::TweenRef TimeManager::scaleTween(float targetValue, float duration, int ease) {
    return eng::tweens()
        .to([] { return eng::time().timeScale(); }, [this](float v) { SetTimeScale(v); },
            targetValue, duration)
        .ease(ease)
        .target(gameObject());
}

void TimeManager::stopAnimation() {
    tween_.kill();
    tween_.reset();
}

void TimeManager::TweenTimeScale(float targetValue, float time, float delay, int ease,
                                 std::function<void()> onComplete, bool forced) {
    // A refused request returns before stopAnimation(), so a running animation goes on, and
    // onComplete is dropped without being called.
    if (!allowed(forced)) return;
    stopAnimation();
    tween_ = scaleTween(targetValue, time, ease).delay(delay).unscaled();
    if (onComplete) tween_.onComplete(std::move(onComplete));
}

void TimeManager::TweenTimeScaleToNormal(float time, float delay, int ease,
                                         std::function<void()> onComplete, bool forced) {
    TweenTimeScale(referenceTimeScale, time, delay, ease, std::move(onComplete), forced);
}

void TimeManager::SetTimeScaleInstantly(float targetValue, bool forced) {
    if (!allowed(forced)) return;
    stopAnimation();
    SetTimeScale(targetValue);
}

void TimeManager::SetTimeScaleInstantlyToNormal() {
    // Forced, so normal speed can be restored even after the setting was switched off during slow
    // motion.
    SetTimeScaleInstantly(referenceTimeScale, true);
}

void TimeManager::TweenTimeScaleAndBack(float targetValue, float timeToTarget, float timeAtTarget,
                                        float backValue, float backTime, int ease, bool forced) {
    if (!allowed(forced)) return;
    stopAnimation();
    eng::SequenceRef sequence = eng::tweens().sequence();
    // Real time applies to the sequence as a whole, the hold included: 0.5 to the target, 1 held
    // and 0.3 back last 1.8 real seconds.
    sequence.append(scaleTween(targetValue, timeToTarget, ease))
        .appendInterval(timeAtTarget)
        .append(scaleTween(backValue, backTime, ease))
        .target(gameObject())
        .unscaled();
    tween_ = sequence;
}

void TimeManager::TweenTimeScaleAndBackToNormal(float targetValue, float timeToTarget,
                                                float timeAtTarget, float backTime, int ease) {
    TweenTimeScaleAndBack(targetValue, timeToTarget, timeAtTarget, referenceTimeScale, backTime,
                          ease, false);
}

void TimeManager::OnAwake() {
    // Called for its side effect: it stores the default setting if there is none yet.
    slowMotionEnabled();
    initialFixedDeltaTime = eng::time().fixedDeltaTime();
}

void TimeManager::OnDestroy() {
    MonoSingleton::OnDestroy();
    stopAnimation();
    if (!eng::Engine::hasCurrent()) return;
    // The clock belongs to the engine and outlives this object, so a scale left in slow motion
    // would stay without this.
    eng::time().setTimeScale(referenceTimeScale);
    eng::time().setFixedDeltaTime(referenceTimeScale * initialFixedDeltaTime);
}

}  // namespace smokestack
