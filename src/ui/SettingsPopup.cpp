/*
 * Opens the settings dialog: a button's click looks up the dialog that exists at that moment, so
 * button and dialog need no order of creation, and with no dialog the click does nothing.
 */
#include "ui/SettingsPopup.h"

#include "engine/ui/Button.h"
#include "ui/Popup.h"

namespace smokestack {

void SettingsPopup::OnAwake() {
    if (!popup) popup = eng::Ref<Popup>(gameObject().getComponent<Popup>());
}

void SettingsPopup::Show() {
    // Covers a call made before OnAwake has run.
    if (!popup) popup = eng::Ref<Popup>(gameObject().getComponent<Popup>());
    if (Popup* p = popup.get()) p->Show();
}

void SettingsButton::Awake() {
    if (eng::Button* b = gameObject().getComponent<eng::Button>())
        subscription_ = b->onClick.add([] {
            if (SettingsPopup* settings = SettingsPopup::instance()) settings->Show();
        });
}

void SettingsButton::OnDestroy() {
    if (eng::Button* b = gameObject().getComponent<eng::Button>()) b->onClick.remove(subscription_);
}

}  // namespace smokestack
