/*
 * Polls the advertising manager on each update and switches the loading object to match; no
 * manager counts as not ready.
 */
#include "rewards/RVButton.h"

#include "services/AdvertisingManager.h"

namespace smokestack {

void RVButton::ShowHideLoading(bool show) {
    if (eng::GameObject* o = loading.get())
        if (o->activeSelf() == show) o->setActive(!show);
}

void RVButton::Update() {
    AdvertisingManager* ads = AdvertisingManager::instance();
    ShowHideLoading(ads && ads->isRVReady());
}

}  // namespace smokestack
