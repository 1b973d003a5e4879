/*
 * Presses a button of the screens at most once per showing: each check finds it anew by path, and
 * the pressed mark is cleared only when a check meets it hidden or missing.
 */
#include "app/autoplay/PressScreenButton.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"

namespace smokestack {

namespace {

eng::Button* shown(const std::string& path) {
    eng::GameObject* object = eng::scene().findObject(path);
    if (!object || !object->activeInHierarchy()) return nullptr;
    return object->getComponent<eng::Button>();
}

}  // namespace

bool PressScreenButton::IsReady() {
    eng::Button* button = shown(path);
    if (!button) pressed_ = false;
    // Apply goes through this same test, so a second call in one showing does nothing.
    return button && !pressed_ && button->isInteractable();
}

void PressScreenButton::Apply() {
    if (!IsReady()) return;
    shown(path)->submit();
    pressed_ = true;
}

}  // namespace smokestack
