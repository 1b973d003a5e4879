/*
 * Resolves the popup on each Apply and checks that it is alive before asking whether it is open.
 */
#include "effects/ClosePopup.h"

#include "ui/Popup.h"

namespace smokestack {

void ClosePopup::Apply() {
    Popup* p = popup ? popup->Value() : nullptr;
    if (p && p->alive() && p->isOpen()) p->Hide();
}

}  // namespace smokestack
