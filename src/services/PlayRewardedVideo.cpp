/*
 * Wraps another effect so that it is applied from the callback of a rewarded video, while the used
 * state, condition and sub-effect searches pass through to it.
 */
#include "services/PlayRewardedVideo.h"

namespace smokestack {

bool PlayRewardedVideo::IsReady() {
    const AdvertisingManager* ads = AdvertisingManager::instance();
    return ads && ads->isRVReady() && reward && reward->IsReady();
}

bool PlayRewardedVideo::IsUsed() {
    return reward && reward->IsUsed();
}

std::string PlayRewardedVideo::Condition() {
    return reward ? reward->Condition() : std::string();
}

void PlayRewardedVideo::Apply() {
    AdvertisingManager* ads = AdvertisingManager::instance();
    if (!ads || !reward) return;
    // A fresh flag per Apply, so a second showing can pay again. The callback holds its own
    // shared_ptr to the reward, which keeps it alive even if this effect is gone by then.
    auto paid = std::make_shared<bool>(false);
    ads->showRewardedVideo(rvType, [paid, pay = reward] {
        if (*paid) return;
        *paid = true;
        pay->Apply();
    });
}

IEffect* PlayRewardedVideo::FindSubEffect(SubEffectMatch match) {
    if (match(*this)) return this;
    return reward ? reward->FindSubEffect(match) : nullptr;
}

void PlayRewardedVideo::FindSubEffects(SubEffectMatch match, std::vector<IEffect*>& out) {
    if (match(*this)) out.push_back(this);
    if (reward) reward->FindSubEffects(match, out);
}

}  // namespace smokestack
