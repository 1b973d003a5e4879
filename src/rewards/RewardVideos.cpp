#include "rewards/RewardVideos.h"

#include "engine/Log.h"
#include "rewards/RewardHooks.h"
#include "rewards/WatchRV.h"

namespace smokestack {

void RewardVideos::Install() {
    RewardHooks::watchVideo = [](const std::string& rvType,
                                 std::shared_ptr<IEffect> reward) -> std::shared_ptr<IEffect> {
        WatchRV::RVReward kind;
        if (!WatchRV::RewardFromName(rvType, kind)) {
            // Content is checked when it loads; a kind made in code that names none offers no
            // video rather than one reported under a wrong name.
            eng::log::errorf("\"{0}\" is no video reward kind: the offer is not shown", rvType);
            return nullptr;
        }
        return std::make_shared<WatchRV>(kind, std::move(reward));
    };
    RewardHooks::videoReady = [] {
        AdvertisingManager* ads = AdvertisingManager::instance();
        return ads && ads->isRVReady();
    };
}

void RewardVideos::Uninstall() {
    RewardHooks::watchVideo = nullptr;
    RewardHooks::videoReady = nullptr;
}

}  // namespace smokestack
