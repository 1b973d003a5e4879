#pragma once

#include <string_view>

#include "engine/Object.h"
#include "ui/views/ValueSubscriptions.h"
#include "ui/views/ValueView.h"
#include "values/IValue.h"

namespace eng {
class Slider;
}

namespace smokestack {

// A bar showing portion / total (or portion alone without a total). It also refreshes when
// either value announces a change. Any such bar reaching half way completes the tutorial's
// speed-up step and turns off the first-launch tapping hint.
class ValueSliderView : public ValueView {
public:
    // The tutorial step a half-full bar completes.
    static constexpr std::string_view SPEED_UP_PRODUCTION = "speedUpProduction";
    static constexpr float TUTORIAL_THRESHOLD = 0.5f;

    IValuePtr portion;
    IValuePtr total;               // optional
    eng::Ref<eng::Slider> slider;  // the slider on this object when not set
    bool isQuitting = false;
    bool hasSubscribed = false;
    int hasTutorial = 0;  // the tapping hint's flag, taken at start

    void Awake() override;
    // Subscribes to both values and takes the tapping hint's flag.
    void Start() override;
    void OnApplicationQuit() override { isQuitting = true; }
    void OnDestroy() override;

    void UpdateValue() override;
    void CheckTutorial();

private:
    ValueSubscriptions subscriptions_;
};

}  // namespace smokestack
