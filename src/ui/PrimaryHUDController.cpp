/*
 * Opens the settings menu from its button; closing it is not handled here.
 */
#include "ui/PrimaryHUDController.h"

#include "engine/ui/Button.h"

namespace smokestack {

void PrimaryHUDController::Start() {
    if (eng::GameObject* menu = SettingsMenu.get()) menu->setActive(false);
    if (eng::Button* b = settingsButton.get())
        subscription_ = b->onClick.add([this] {
            if (eng::GameObject* menu = SettingsMenu.get()) menu->setActive(true);
        });
}

// The callback captures this object, so it must not stay on a button that outlives it.
void PrimaryHUDController::OnDestroy() {
    if (eng::Button* b = settingsButton.get()) b->onClick.remove(subscription_);
}

}  // namespace smokestack
