/*
 * Creates the scene's advertising manager and copies the authored settings and the secrets into
 * it; when the engine's ad service is the local one, that service gets its cards and variables
 * first.
 */
#include "app/scene/AdsScene.h"

#include <cstdlib>

#include "engine/content/Content.h"
#include "engine/Engine.h"
#include "engine/ads/LocalAdService.h"
#include "services/AdvertisingManager.h"
#include "services/AdvertisingSettings.h"
#include "services/ServiceSecrets.h"

namespace smokestack::scene {

void buildAdvertising(eng::Scene& scene, const content::Content& content) {
    std::shared_ptr<AdvertisingSettings> authored = content.get<AdvertisingSettings>("Advertising");
    // Without the asset a default AdvertisingSettings stands in, so the code below needs no null
    // check. The copy leaves the content's own object untouched.
    const AdvertisingSettings settings = authored ? *authored : AdvertisingSettings{};
    if (auto* local = dynamic_cast<eng::LocalAdService*>(&eng::engine().ads())) {
        local->setHouseAds(settings.art, settings.houseAds);
        local->remoteVariables().setDefaults(settings.remoteValues);
    }
    auto& ads = scene.createObject("AdvertisingManager").addComponent<AdvertisingManager>();
    ads.interUnitId = settings.interUnitId;
    ads.rewardUnitId = settings.rewardUnitId;
    ads.bannerUnitId = settings.bannerUnitId;
    ads.adNetworkName = settings.adNetworkName;
    ads.sdkKey = ServiceSecrets::adSdkKey();
    ads.attributionToken = ServiceSecrets::attributionAppToken();
}

}  // namespace smokestack::scene
