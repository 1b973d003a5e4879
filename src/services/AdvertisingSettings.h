#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/Asset.h"
#include "engine/ads/HouseAdCard.h"

namespace smokestack {

// The advertising set-up authored as data: the ad units, the network name reported with ad
// events, and what this platform's house-ad service serves: its cards and the remote
// variables of its table (a data folder's remote-config.json wins over them).
class AdvertisingSettings : public Asset {
public:
    std::string interUnitId = "house-interstitial";
    std::string rewardUnitId = "house-rewarded";
    std::string bannerUnitId = "house-banner";
    std::string adNetworkName = "House";
    std::map<std::string, std::string> remoteValues;  // name to value as text
    std::vector<eng::HouseAd> houseAds;
    eng::HouseAdArt art;
};

}  // namespace smokestack
