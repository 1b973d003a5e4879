/*
 * Shows one of two storage views according to the auto-collect switch, which Update polls every
 * frame, so a change appears without any notification. Start makes the collect button usable and
 * its image and text opaque.
 */
#include "world/StorageContainer.h"

#include "core/GameManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"

namespace smokestack {

namespace {

void fullOpacity(const eng::Ref<eng::GameObject>& object) {
    if (eng::GameObject* o = object.get())
        if (auto* graphic = o->getComponent<eng::Graphic>()) graphic->setAlpha(1);
}

void setVisible(const eng::Ref<eng::GameObject>& object, bool visible) {
    if (eng::GameObject* o = object.get())
        if (o->activeSelf() != visible) o->setActive(visible);
}

}  // namespace

void StorageContainer::Start() {
    fullOpacity(buttonImage);
    fullOpacity(buttonTxt);
    if (eng::Button* button = collectMoneyBTN.get()) button->interactable = true;
}

void StorageContainer::Update() {
    const bool automatic = GameManager::storageAutoCollect();
    setVisible(manualCollect, !automatic);
    setVisible(autoCollect, automatic);
}

}  // namespace smokestack
