/*
 * Runs a crate from creation to tap: Awake fixes the reward through data.Init and subscribes
 * OnClick, which removes the crate, counts the catch and pays as applyMode says.
 */
#include "rewards/Crate.h"

#include "core/SoundCues.h"
#include "economy/Resource.h"
#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "input/InputManager.h"
#include "rewards/CratePopup.h"
#include "rewards/CrateSpawnManager.h"
#include "ui/Popup.h"

namespace smokestack {

void Crate::Awake() {
    madeAt_ = eng::time().time();
    data.Init();
    if (!button) button = eng::Ref<eng::Button>(gameObject().getComponent<eng::Button>());
    if (eng::Button* b = button.get()) {
        // The handler holds a raw this, so the token is checked before the crate is touched.
        auto life = lifeToken();
        subscribed_ = button;
        clickHandler_ = b->onClick.add([life, this] {
            if (life->alive) OnClick();
        });
    }
}

void Crate::OnDestroy() {
    if (eng::Button* b = subscribed_.get()) b->onClick.remove(clickHandler_);
}

void Crate::OnClick() {
    if (Popup::isOneOpen() || InputManager::DragInProgress()) return;
    // applyMode and data are still read below, so this must not become destroyImmediate.
    eng::scene().destroy(gameObject());
    if (CrateSpawnManager* spawner = CrateSpawnManager::instance()) spawner->CountCaught();
    if (applyMode == ApplyMode::Popup) {
        if (CratePopup* popup = CratePopup::instance()) popup->Show(data);
        return;
    }
    if (data.resource) data.resource->Increment(data.amount, true);
    playSound(sound_cues::COLLECT);
}

}  // namespace smokestack
