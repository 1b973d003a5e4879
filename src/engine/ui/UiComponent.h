#pragma once

#include "engine/Component.h"

namespace eng {

// What part a screen-interface component plays, so the layout, drawing and hit-test passes can
// sort an object's components with one look at each.
enum class UiKind : unsigned char {
    Rect,
    Canvas,
    Group,
    Graphic,
    Button,
    Slider,
    Layout,
    Fitter,
    Mask,
    Scroll,
};

// Base of the toolkit's own components.
class UiComponent : public Component {
public:
    virtual UiKind uiKind() const = 0;
};

}  // namespace eng
