/*
 * Links a floor's info button to the one popup about a floor. A tap finds the floor above the
 * button and hands it to the popup, which stores it and opens. The hook gives that stored floor to
 * the world's accessors.
 */
#include "world/controls/FloorInfo.h"

#include "core/Misc.h"
#include "engine/ui/Button.h"
#include "ui/Popup.h"
#include "world/Floor.h"
#include "world/WorldCalls.h"

namespace smokestack {

void FloorInfoButton::Awake() {
    if (auto* button = gameObject().getComponent<eng::Button>()) {
        auto life = lifeToken();
        // The handler keeps the life token, so a click after this component is gone stops before
        // touching `this`.
        button->onClick.add([life, this] {
            if (life->alive) OpenFloorInfoPopup();
        });
    }
}

void FloorInfoButton::OpenFloorInfoPopup() {
    // The world's extras are hidden during transitions; a scene without that switch shows them.
    if (Misc* misc = Misc::instance(); misc && !misc->MiscActive()) return;
    FloorInfoPopup* popup = FloorInfoPopup::instance();
    Floor* floor = gameObject().getComponentInParent<Floor>(true);
    if (popup && floor) popup->Show(*floor);
}

void FloorInfoPopup::OnAwake() {
    if (!popup) popup = eng::Ref<Popup>(gameObject().getComponent<Popup>());
}

void FloorInfoPopup::setFloor(Floor* f) {
    floor_ = eng::Ref<Floor>(f);
}

void FloorInfoPopup::Show(Floor& f) {
    // The floor is stored before opening, so whatever reads it on opening gets the new one.
    setFloor(&f);
    if (Popup* p = popup.get()) p->Show();
}

void FloorInfoPopup::InstallHooks() {
    WorldHooks::infoPopupFloor = []() -> Floor* {
        FloorInfoPopup* popup = FloorInfoPopup::instance();
        return popup ? popup->floor() : nullptr;
    };
}

}  // namespace smokestack
