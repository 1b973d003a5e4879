#pragma once

#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"

namespace eng {
class Button;
class Label;
class Slider;
}  // namespace eng

namespace smokestack {

class Earner;

// Shows an earner's amount per cycle in the plain general number form, every frame.
class EarnerAmountTextView : public eng::Component {
public:
    std::shared_ptr<Earner> earner;
    eng::Ref<eng::Label> text;  // the label on this object when not set

    void Awake() override;
    void Update() override;

private:
    std::string composed_;
};

// A button that triggers one earning of an earner by hand.
class EarnerEarnTriggerButtonView : public eng::Component {
public:
    std::shared_ptr<Earner> earner;
    eng::Ref<eng::Button> button;  // the button on this object when not set

    void Awake() override;
    void OnDestroy() override;

private:
    eng::Ref<eng::Button> subscribed_;
    eng::EventId clickHandler_ = 0;
};

// Shows how far an earner is into its current cycle, every frame.
class EarnerProgressSliderView : public eng::Component {
public:
    std::shared_ptr<Earner> earner;
    eng::Ref<eng::Slider> slider;  // the slider on this object when not set

    void Awake() override;
    void Update() override;
};

}  // namespace smokestack
