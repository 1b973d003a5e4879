#include "world/PressButton.h"

#include "world/Floor.h"

namespace smokestack {

void PressButton::Awake() {
    if (!floor) floor = eng::Ref<Floor>(gameObject().getComponentInParent<Floor>(true));
}

void PressButton::OnPointerDown(const eng::PointerEvent&) {
    if (Floor* f = floor.get()) f->SmashPress();
}

void PressButton::OnPointerUp(const eng::PointerEvent&) {}

}  // namespace smokestack
