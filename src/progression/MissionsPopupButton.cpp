/*
 * Opens the missions popup on a click and polls the missions manager every frame to switch the
 * marker on or off. The marker's endless pulse starts once at awake and is killed on destroy.
 */
#include "progression/MissionsPopupButton.h"

#include "engine/Easing.h"
#include "engine/Engine.h"
#include "engine/Tweens.h"
#include "engine/ui/Button.h"
#include "progression/MissionsManager.h"
#include "progression/MissionsPopup.h"

namespace smokestack {

void MissionsPopupButton::OnAwake() {
    if (!button) button = eng::Ref<eng::Button>(gameObject().getComponent<eng::Button>());
    if (eng::Button* b = button.get()) {
        auto life = lifeToken();
        // The handler holds its own copy of the life token and checks it first, so a click that
        // arrives after this component is gone never reaches `this`.
        b->onClick.add([life, this] {
            if (life->alive) OpenPopup();
        });
    }
    if (eng::GameObject* marker = notif.get())
        pulse_ = eng::tweens()
                     .scaleTo(marker->transform(), NOTIF_SCALE, NOTIF_PULSE_SECONDS)
                     .ease(eng::Ease::InOutSine)
                     .loops(-1, eng::LoopType::Yoyo)
                     .target(*marker);
}

void MissionsPopupButton::OpenPopup() {
    if (MissionsPopup* popup = MissionsPopup::instance()) popup->Show();
}

void MissionsPopupButton::Update() {
    MissionsManager* manager = MissionsManager::instance();
    const bool claimable = manager && manager->HasClaimableMissions();
    if (eng::GameObject* marker = notif.get())
        if (marker->activeSelf() != claimable) marker->setActive(claimable);
}

void MissionsPopupButton::OnDestroy() {
    pulse_.kill();
    MonoSingleton::OnDestroy();
}

}  // namespace smokestack
