/*
 * Links a tap on the sign to the factory popup and passes the chosen index to the lot above it,
 * doing nothing when either is absent.
 */
#include "world/controls/BuildButton.h"

#include "input/Button3D.h"
#include "world/Lot.h"
#include "world/controls/FactoryPopup.h"

namespace smokestack {

void BuildButton::Awake() {
    if (auto* button = gameObject().getComponent<Button3D>()) {
        auto life = lifeToken();
        button->onClick.add([life, this] {
            if (life->alive) OpenFactoriesPopup();
        });
    }
}

Lot* BuildButton::lot() const {
    return gameObject().getComponentInParent<Lot>(true);
}

void BuildButton::OpenFactoriesPopup() {
    FactoryPopup* popup = FactoryPopup::instance();
    if (!popup) return;
    auto life = lifeToken();
    // The choice can arrive after the sign is destroyed, so the token is checked before this is
    // touched.
    popup->Show([life, this](int index) {
        if (life->alive) ChooseFactory(index);
    });
}

void BuildButton::ChooseFactory(int index) {
    if (Lot* l = lot()) l->SetFactory(index);
}

}  // namespace smokestack
