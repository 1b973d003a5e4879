/*
 * Shows the boost shop at this button's own scroll position on a click; the life token turns
 * clicks away once the component is gone.
 */
#include "rewards/BoostShopPopupButton.h"

#include "engine/ui/Button.h"
#include "rewards/BoostShopPopup.h"

namespace smokestack {

void BoostShopPopupButton::Awake() {
    auto* button = gameObject().getComponent<eng::Button>();
    if (!button) return;
    auto life = lifeToken();
    button->onClick.add([life, this] {
        if (!life->alive) return;
        if (BoostShopPopup* shop = BoostShopPopup::instance()) shop->Show(yPosOfScrollContainer);
    });
}

}  // namespace smokestack
