/*
 * Fills the popup with one CEO and keeps it, so that accessors inside the popup answer with the
 * CEO shown last.
 */
#include "progression/CEOIndividualPopup.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "progression/CEO.h"
#include "ui/Popup.h"

namespace smokestack {

void CEOIndividualPopup::OnAwake() {
    popup = eng::Ref<Popup>(gameObject().getComponent<Popup>());
}

void CEOIndividualPopup::Show(std::shared_ptr<CEO> shown) {
    // Stored before the popup opens, so whatever reads the CEO while it opens gets the new one.
    ceo = std::move(shown);
    if (eng::Label* label = title.get()) label->setText(ceo ? ceo->ceoName : std::string());
    if (eng::Image* image = icon.get()) image->sprite = ceo ? ceo->icon() : nullptr;
    if (Popup* p = popup.get()) p->Show();
}

CEO* CEOIndividualPopupCEO::Value() const {
    CEOIndividualPopup* popup = ceoPopup ? ceoPopup.get() : CEOIndividualPopup::instance();
    return popup ? popup->ceo.get() : nullptr;
}

}  // namespace smokestack
