/*
 * Finds the Popup on its own object unless one was set, and passes Show and isOpen on to it.
 */
#include "rewards/RVBoostPopup.h"

#include "ui/Popup.h"

namespace smokestack {

void RVBoostPopup::OnAwake() {
    if (!popup) popup = eng::Ref<Popup>(gameObject().getComponent<Popup>());
}

bool RVBoostPopup::isOpen() const {
    const Popup* p = popup.get();
    return p && p->isOpen();
}

void RVBoostPopup::Show() {
    if (Popup* p = popup.get()) p->Show();
}

}  // namespace smokestack
