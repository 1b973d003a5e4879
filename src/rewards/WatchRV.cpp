/*
 * Puts a rewarded video in front of another effect. Apply hands the advertising manager the kind
 * and a callback that applies the reward; the other queries are answered by the wrapped effect,
 * with neutral answers when there is none.
 */
#include "rewards/WatchRV.h"

#include "services/OncePerVideo.h"

namespace smokestack {

// Tries the values from Boost to NewFloor against the manager's names. The match is
// case-sensitive, and `out` is written just on success, so callers keep their default otherwise.
bool WatchRV::RewardFromName(const std::string& name, RVReward& out) {
    for (int i = static_cast<int>(RVReward::Boost); i <= static_cast<int>(RVReward::NewFloor); ++i)
        if (name == AdvertisingManager::RVRewardName(static_cast<RVReward>(i))) {
            out = static_cast<RVReward>(i);
            return true;
        }
    return false;
}

void WatchRV::Apply() {
    AdvertisingManager* ads = AdvertisingManager::instance();
    if (!ads) return;
    // The reward travels with the request, so a button or popup rebuilt meanwhile does not
    // take it along.
    ads->showRewardedVideo(rewardType, OncePerVideo([reward = onReward] {
                               if (reward) reward->Apply();
                           }));
}

bool WatchRV::IsReady() {
    AdvertisingManager* ads = AdvertisingManager::instance();
    if (!ads || !ads->isRVReady()) return false;
    return onReward ? onReward->IsReady() : true;
}

bool WatchRV::IsUsed() {
    return onReward && onReward->IsUsed();
}

void WatchRV::OnReward() {
    if (onReward) onReward->Apply();
}

std::string WatchRV::Condition() {
    return onReward ? onReward->Condition() : std::string();
}

std::string WatchRV::Description() {
    return onReward ? onReward->Description() : std::string();
}

// The wrapper is tested before its reward, so a search that matches both returns the wrapper.
IEffect* WatchRV::FindSubEffect(SubEffectMatch match) {
    if (match(*this)) return this;
    return onReward ? onReward->FindSubEffect(match) : nullptr;
}

void WatchRV::FindSubEffects(SubEffectMatch match, std::vector<IEffect*>& out) {
    if (match(*this)) out.push_back(this);
    if (onReward) onReward->FindSubEffects(match, out);
}

}  // namespace smokestack
