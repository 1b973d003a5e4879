/*
 * Runs an on/off switch whose state flips at once while its look catches up. Tap or Set changes
 * isOn and can start a slide, Update turns the real time passed into progress, and Change draws
 * that progress and ends the slide at 1. While a slide runs, further taps and sets are dropped.
 */
#include "ui/UISwitch.h"

#include "core/SoundCues.h"
#include "engine/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace smokestack {

namespace {
float realNow() {
    return static_cast<float>(eng::time().realtimeSinceStartup());
}
}  // namespace

void UISwitch::Awake() {
    eng::RectTransform::ensure(gameObject());
    // A slide begun before Awake is left to run on.
    if (!animating_) Change(1);
}

void UISwitch::OnPointerClick(const eng::PointerEvent&) {
    Tap();
}

void UISwitch::Tap() {
    if (animating_) return;
    playSound(sound_cues::TAP);
    isOn = !isOn;
    startAnimation();
}

void UISwitch::startAnimation() {
    startTime = realNow();
    animating_ = true;
}

void UISwitch::Update() {
    if (!animating_) return;
    // A zero duration cannot be divided by, so the switch jumps to its end.
    if (duration <= 0) {
        Change(1);
        return;
    }
    Change(eng::clamp01((realNow() - startTime) / duration));
}

void UISwitch::Change(float t) {
    t = eng::clamp01(t);
    // Progress from the other state towards the current one (the ends exactly).
    float towardsOn = isOn ? t : 1 - t;
    // The ends skip lerp, so no rounding is left at rest. Turning off at t = 0.25 gives a
    // towardsOn of 0.75.
    auto between = [towardsOn](auto offEnd, auto onEnd) {
        return towardsOn >= 1   ? onEnd
               : towardsOn <= 0 ? offEnd
                                : eng::lerp(offEnd, onEnd, towardsOn);
    };
    if (eng::RectTransform* knob = handle.get()) {
        eng::Vec2 at = between(Min, Max);
        // Pivot and anchors move together, so the knob stays inside its area: left edges meet at
        // 0, middles at 0.5, right edges at 1.
        knob->setPivot(at);
        knob->setAnchors(at, at);
    }
    if (eng::RectTransform* marker = off.get())
        marker->transform().setLocalScale(between(1.0f, 0.0f));
    if (eng::Image* track = background.get()) track->color = between(offColor, onColor);
    if (t >= 1) {
        animating_ = false;
        startTime = 0;
    }
}

void UISwitch::Set(bool flag, bool immediately) {
    if (animating_ || flag == isOn) return;
    isOn = flag;
    if (immediately)
        Change(1);
    else
        startAnimation();
}

}  // namespace smokestack
