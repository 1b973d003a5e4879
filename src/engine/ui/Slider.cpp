/*
 * Holds a value within a range and shows it by stretching the anchors of a fill rectangle.
 * setValue() stores and refreshes before it raises the event, so handlers see the new state.
 */
#include "engine/ui/Slider.h"

#include <algorithm>

#include "engine/ui/RectTransform.h"

namespace eng {

void Slider::Awake() {
    RectTransform::ensure(gameObject());
}

void Slider::setValue(float v) {
    // std::clamp needs its bounds in order, and the range may run downwards.
    float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    v = std::clamp(v, lo, hi);
    bool changed = v != value_;
    value_ = v;
    refresh();
    if (changed) onValueChanged.raise(v);
}

float Slider::normalizedValue() const {
    if (maxValue == minValue) return 0;
    // Works for a reversed range too: from 10 to 0, the value 7.5 gives -2.5 / -10 = 0.25.
    return clamp01((value_ - minValue) / (maxValue - minValue));
}

void Slider::setFillRect(RectTransform* fill) {
    fill_ = Ref<RectTransform>(fill);
    refresh();
}

void Slider::refresh() {
    RectTransform* fill = fill_.get();
    if (!fill) return;
    float n = normalizedValue();
    Vec2 lo{0, 0}, hi{1, 1};
    switch (direction) {
        case SliderDirection::LeftToRight:
            hi.x = n;
            break;
        case SliderDirection::RightToLeft:
            // At 0.25 the fill spans 0.75..1, growing from the right.
            lo.x = 1 - n;
            break;
        case SliderDirection::BottomToTop:
            hi.y = n;
            break;
        case SliderDirection::TopToBottom:
            lo.y = 1 - n;
            break;
    }
    if (fill->anchorMin() != lo || fill->anchorMax() != hi) fill->setAnchors(lo, hi);
}

}  // namespace eng
