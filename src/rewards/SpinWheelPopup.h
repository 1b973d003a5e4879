#pragma once

#include <vector>

#include "core/MonoSingleton.h"
#include "engine/Object.h"
#include "engine/Tween.h"
#include "rewards/SpinWheelRewardData.h"

namespace smokestack {

class EffectApplyButtonView;
class Popup;
class SpinWheelItem;

// The spin wheel: a popup with a wheel of equal segments. A spin turns the wheel to a random
// absolute angle with a decelerating turn and then pays the segment under the pointer (at the
// top). Segment i sits i x itemAngle degrees anticlockwise from the pointer, so after a turn to
// angle T the pointer shows segment round(-T / itemAngle) mod n. Nothing is kept: what gates a
// spin (a video, a cooldown) is the spin button's authored effect.
class SpinWheelPopup : public MonoSingleton<SpinWheelPopup> {
public:
    static constexpr float BORDER_MARGIN = 5;  // a stop this close to a border...
    static constexpr float BORDER_NUDGE = 10;  // ...is moved on by this much

    std::vector<SpinWheelRewardData> rewards;  // one per item, in the same order
    std::vector<eng::Ref<SpinWheelItem>> items;
    eng::Ref<eng::GameObject> wheel;             // the part that turns
    float minRotation = 1000;                    // degrees
    float maxRotation = 2000;                    // degrees
    float rotationSpeed = 1;                     // degrees per second: sets the spin's duration
    eng::Ref<Popup> popup;                       // the popup on this object when not set
    float targetRotation = 0;                    // degrees: the angle of the current spin
    eng::Ref<EffectApplyButtonView> spinButton;  // optional: the button whose effect spins

    float itemAngle() const;
    // A spin is turning the wheel.
    bool isSpinning() const { return spin_.isActive(); }

    // Fills the segments from the rewards, then opens the popup.
    void Show();
    // Turns the wheel to a random angle; pays when it stops. A running spin is not checked for.
    void Spin();
    // Pays the segment under the pointer for targetRotation.
    void OnSpinComplete();

    void OnAwake() override;

    // ((n mod mod) + mod) mod mod: 0 to mod - 1 for any n.
    static int PositiveModulo(int n, int mod);
    // `target` moved on by BORDER_NUDGE when it stops within BORDER_MARGIN of a segment border.
    static float NudgedOffBorder(float target, float itemAngle);
    // The segment under the pointer after a turn to `target` (round half to even).
    static int SegmentIndex(float target, float itemAngle, int count);

private:
    eng::TweenRef spin_;
};

}  // namespace smokestack
