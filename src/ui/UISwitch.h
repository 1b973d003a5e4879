#pragma once

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/ui/PointerEvents.h"

namespace eng {
class Image;
class RectTransform;
}  // namespace eng

namespace smokestack {

// An on/off switch that flips on a tap: the knob slides from one end of the track to the other,
// the "off" marker shrinks away (or grows back) and the track changes colour. The slide runs on
// real time, so it also plays while the game clock is frozen; taps during a slide are ignored.
class UISwitch : public eng::Component, public eng::IPointerClickHandler {
public:
    // Knob anchor positions: the left end (off) and the right end (on) of the track.
    static constexpr eng::Vec2 Min{0, 0.5f};
    static constexpr eng::Vec2 Max{1, 0.5f};
    static constexpr eng::Color DEFAULT_ON_COLOR{0.23f, 0.63f, 0.36f, 1};   // green
    static constexpr eng::Color DEFAULT_OFF_COLOR{0.56f, 0.58f, 0.66f, 1};  // grey

    bool isOn = false;
    eng::Ref<eng::Image> background;      // the track
    eng::Ref<eng::RectTransform> off;     // the "off" marker
    eng::Ref<eng::RectTransform> handle;  // the knob
    float duration = 0.2f;                // seconds
    eng::Color onColor = DEFAULT_ON_COLOR;
    eng::Color offColor = DEFAULT_OFF_COLOR;
    float startTime = 0;  // real time the running slide began (0 when idle)

    // Shows the current state at once.
    void Awake() override;
    void Update() override;
    void OnPointerClick(const eng::PointerEvent& event) override;

    // A tap: flips the switch unless a slide runs.
    void Tap();
    // Shows progress t (0..1) of the slide towards the current state; at 1 the slide ends.
    void Change(float t);
    bool Get() const { return isOn; }
    // Ignored while a slide runs or when the switch already shows `flag`.
    void Set(bool flag, bool immediately);
    bool animating() const { return animating_; }

private:
    void startAnimation();

    bool animating_ = false;
};

}  // namespace smokestack
