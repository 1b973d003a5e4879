#pragma once

#include <optional>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace eng {
class RectTransform;
}

namespace smokestack {

// The pointing hand of the guidance, drawn over the screen, above the world and the HUD: its
// fingertip rests where a guidance finger stands (the centre of a screen element, the position
// of a world object) and bobs there.
class GuideHand : public eng::Component {
public:
    static constexpr float BOB_UNITS = 18;  // canvas units up and down
    static constexpr float BOB_SPEED = 5;   // radians per second

    eng::Ref<eng::RectTransform> hand;  // pivot at the fingertip
    eng::Ref<eng::GameObject> target;   // the guidance finger

    void PointAt(eng::GameObject* finger);
    // Where the finger points on the screen, in pixels (none when it cannot be placed).
    static std::optional<eng::Vec2> ScreenPointOf(const eng::GameObject& finger);

    void Update() override;
};

}  // namespace smokestack
