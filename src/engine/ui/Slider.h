#pragma once

#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/ui/UiComponent.h"

namespace eng {

class RectTransform;

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

// A progress bar: the fill rectangle's anchors cover the value's share of its parent. Display
// only; the pointer does not move it.
class Slider : public UiComponent {
public:
    float minValue = 0;
    float maxValue = 1;
    SliderDirection direction = SliderDirection::LeftToRight;
    Event<float> onValueChanged;

    UiKind uiKind() const override { return UiKind::Slider; }
    void Awake() override;

    float value() const { return value_; }
    // Clamped to the range; raises onValueChanged when it changes.
    void setValue(float v);
    // 0..1 across the range.
    float normalizedValue() const;
    RectTransform* fillRect() const { return fill_.get(); }
    void setFillRect(RectTransform* fill);

    // Puts the fill's anchors where the value says (the layout pass does it every frame).
    void refresh();

private:
    float value_ = 0;
    Ref<RectTransform> fill_;
};

}  // namespace eng
