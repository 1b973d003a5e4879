/*
 * Sells the factory of the lot above the sign, either straight from the tap or later, when the
 * confirmation calls SellFactory.
 */
#include "world/controls/SellButton.h"

#include "input/Button3D.h"
#include "world/Lot.h"

namespace smokestack {

void SellButton::Awake() {
    if (auto* button = gameObject().getComponent<Button3D>()) {
        auto life = lifeToken();
        button->onClick.add([life, this] {
            if (life->alive) OnTap();
        });
    }
}

Lot* SellButton::lot() const {
    return gameObject().getComponentInParent<Lot>(true);
}

void SellButton::OnTap() {
    if (confirm)
        confirm(*this);
    else
        SellFactory();
}

void SellButton::SellFactory() {
    // Checked again at the sale, since the lot may have lost its factory while the confirmation
    // was open.
    if (Lot* l = lot(); l && l->hasFactory) l->SellFactory();
}

}  // namespace smokestack
