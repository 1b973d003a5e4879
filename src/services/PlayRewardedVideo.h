#pragma once

#include <memory>
#include <string>
#include <vector>

#include "effects/EmbeddedEffect.h"
#include "services/AdvertisingManager.h"

namespace smokestack {

// Shows a rewarded video and applies `reward` once the video has paid, at most once per
// showing. A video that fails to show or is closed before its end pays nothing. Ready while a
// video is loaded and the reward is ready.
class PlayRewardedVideo : public EmbeddedEffect {
public:
    AdvertisingManager::RVReward rvType = AdvertisingManager::RVReward::SpinWheel;
    std::shared_ptr<IEffect> reward;

    void Apply() override;
    bool IsReady() override;
    bool IsUsed() override;
    std::string Condition() override;
    std::string ToString() override { return "PlayRewardedVideo"; }
    IEffect* FindSubEffect(SubEffectMatch match) override;
    void FindSubEffects(SubEffectMatch match, std::vector<IEffect*>& out) override;
};

}  // namespace smokestack
