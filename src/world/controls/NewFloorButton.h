#pragma once

#include <functional>

#include "engine/Component.h"
#include "engine/Object.h"

namespace eng {
class Button;
}

namespace smokestack {

class Factory;

// A screen button that appears while the next floor of the factory shown is affordable but its
// buy control is out of view; a tap scrolls the camera up to it.
class NewFloorButton : public eng::Component {
public:
    static constexpr float TWEEN_SPEED = 30.0f;
    static constexpr float MIN_DIST = 3.0f;

    eng::Ref<eng::Button>
        button;  // below this object, shown and hidden; the first one when not set

    // The camera's scroll to the top of the factory shown, at a speed (the camera controls set
    // it; unset: nothing moves).
    static inline std::function<void(float speed)> scrollToTop;

    void OnClick();
    // Whether the button should show now.
    static bool ShouldShow();

    void Awake() override;
    void Update() override;
};

}  // namespace smokestack
