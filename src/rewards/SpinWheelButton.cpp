/*
 * Wires the button's click to the spin wheel popup, which is looked up at each click and so may
 * appear after the button.
 */
#include "rewards/SpinWheelButton.h"

#include "engine/ui/Button.h"
#include "rewards/SpinWheelPopup.h"

namespace smokestack {

void SpinWheelButton::Awake() {
    auto* button = gameObject().getComponent<eng::Button>();
    if (!button) return;
    button->onClick.add([] {
        if (SpinWheelPopup* popup = SpinWheelPopup::instance()) popup->Show();
    });
}

}  // namespace smokestack
