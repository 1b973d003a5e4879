/*
 * Opens the CEO list when the button on the same object is clicked, and takes the click handler
 * off again on destruction.
 */
#include "progression/CEOButton.h"

#include "engine/ui/Button.h"
#include "input/InputManager.h"
#include "progression/CEOsPopup.h"

namespace smokestack {

void CEOButton::OpenFloorInfoPopup() {
    InputManager* input = InputManager::instance();
    const DragState state = input ? input->dragState() : DragState::None;
    // Undecided still counts as a tap; a touch already settled as something else is ignored.
    if (state != DragState::None && state != DragState::Undecided) return;
    if (CEOsPopup* list = CEOsPopup::instance()) list->Show();
}

void CEOButton::OnAwake() {
    auto* button = gameObject().getComponent<eng::Button>();
    if (!button) return;
    // The handler checks this token before it touches `this`.
    auto life = lifeToken();
    clickHandler_ = button->onClick.add([this, life] {
        if (life->alive) OpenFloorInfoPopup();
    });
}

void CEOButton::OnDestroy() {
    if (auto* button = gameObject().getComponent<eng::Button>())
        button->onClick.remove(clickHandler_);
    MonoSingleton<CEOButton>::OnDestroy();
}

}  // namespace smokestack
