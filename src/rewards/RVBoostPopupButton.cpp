/*
 * Makes a click on its button show the shared boost popup, which is looked up at each click, not
 * stored.
 */
#include "rewards/RVBoostPopupButton.h"

#include "engine/ui/Button.h"
#include "rewards/RVBoostPopup.h"

namespace smokestack {

void RVBoostPopupButton::Awake() {
    auto* button = gameObject().getComponent<eng::Button>();
    if (!button) return;
    auto life = lifeToken();
    button->onClick.add([life] {
        if (!life->alive) return;
        if (RVBoostPopup* boosts = RVBoostPopup::instance()) boosts->Show();
    });
}

}  // namespace smokestack
