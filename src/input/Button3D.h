#pragma once

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/ui/PointerEvents.h"

namespace smokestack {

// A button on a world object (the build and sell signs of a lot): raises onClick when the
// pointer is released over the object after going down on it. The object needs a Collider, its
// touch area.
class Button3D : public eng::Component, public eng::IPointerClickHandler {
public:
    eng::Event<> onClick;

    void Awake() override;
    void OnPointerClick(const eng::PointerEvent& event) override;
};

}  // namespace smokestack
