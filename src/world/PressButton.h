#pragma once

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/ui/PointerEvents.h"

namespace smokestack {

class Floor;

// The touch target on a floor's press: a finger coming down on it makes a product at once and
// restarts the floor's timer. It takes the touch from a screen element or from a Collider on
// its object. A floor without its worker yet (new-features group) goes through its tap control
// instead, which makes one product per cooldown.
class PressButton : public eng::Component,
                    public eng::IPointerDownHandler,
                    public eng::IPointerUpHandler {
public:
    eng::Ref<Floor> floor;  // the floor above this object when not set

    void Awake() override;
    void OnPointerDown(const eng::PointerEvent& event) override;
    void OnPointerUp(const eng::PointerEvent& event) override;
};

}  // namespace smokestack
