#pragma once

#include <functional>
#include <vector>

#include "engine/Component.h"
#include "engine/Easing.h"
#include "engine/Math.h"
#include "engine/Tween.h"

namespace smokestack {

// Endless bounces of a screen element while enabled: a pulse of its scale, a swing about z,
// a sway left and right or up and down. A preset other than Custom keeps one bounce with its
// standard range and time. Disabling stops the bounces and puts the element back as it was.
class ScaleAnimation : public eng::Component {
public:
    enum class Presets { Custom = 0, Rotation = 1, Horizontal = 2, Vertical = 3, Scale = 4 };

    Presets currentPreset = Presets::Custom;

    bool horizontalBounce = false;
    float horizontalRange = 5;  // % of the screen width
    float horizontalTime = 0.5f;
    eng::Ease horizontalEase = eng::Ease::InOutSine;

    bool verticalBounce = false;
    float verticalRange = 2;  // % of the screen height
    float verticalTime = 0.5f;
    eng::Ease verticalEase = eng::Ease::InOutSine;

    bool scaleBounce = false;
    float scaleRange = 1.05f;  // scale factor at the top of the pulse
    float scaleTime = 0.5f;
    eng::Ease scaleEase = eng::Ease::InOutSine;

    bool rotationBounce = false;
    float rotationRange = 10;  // degrees either way
    float rotationTime = 0.5f;
    eng::Ease rotationEase = eng::Ease::InOutSine;

    ScaleAnimation() = default;
    explicit ScaleAnimation(Presets preset) : currentPreset(preset) {}

    // Switches every bounce off and the preset's one on, with its range, time and easing.
    void ApplyPreset();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void restore();
    void stop();
    // Moves a coordinate from `start` by half of `range` over half of `time`, then swings it
    // between there and `range` the other way for ever.
    void swing(float start, std::function<void(float)> set, float range, float time,
               eng::Ease ease);

    eng::Vec2 initialPosition_;  // anchored position (the local position without a rectangle)
    eng::Vec3 initialScale_{1, 1, 1};
    eng::Vec3 initialRotation_;
    eng::Vec2 screenSize_;
    std::vector<eng::TweenRef> bounces_;
};

}  // namespace smokestack
