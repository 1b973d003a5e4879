#pragma once

#include <array>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace eng {
class Image;
}

namespace smokestack {

// A spotlight: eight images framing the object's rectangle with a border `sideSize` wide, so
// that only the rectangle itself stays uncovered. The sides take the colour of the hole's own
// image every frame: fading or tinting that image fades the whole frame.
class UIHole : public eng::Component {
public:
    // Where one side sits, relative to the hole's rectangle (a size of 1 means sideSize).
    struct Positioning {
        eng::Vec2 anchorMin;
        eng::Vec2 anchorMax;
        eng::Vec2 sizeDelta;
        eng::Vec2 pivot;
    };
    // Left, top-left, top, top-right, right, bottom-right, bottom, bottom-left.
    static const std::array<Positioning, 8> positionings;

    float sideSize = 1000;
    std::array<eng::Ref<eng::Image>, 8> allSides;
    eng::Ref<eng::Image> image;  // taken from the object when created

    // Places every side by its positioning.
    void PlaceSides();

    void Awake() override;
    void Update() override;

private:
    eng::Vec2 placedFor_{-1, -1};  // the hole's size when the sides were last placed
};

}  // namespace smokestack
