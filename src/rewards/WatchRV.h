#pragma once

#include <memory>
#include <string>
#include <vector>

#include "effects/EmbeddedEffect.h"
#include "services/AdvertisingManager.h"

namespace smokestack {

// A reward paid for a rewarded video: applying it asks the advertising manager for a video of
// kind `rewardType`, and `onReward` is applied when the video has been watched to the end. A
// video that does not show, fails or is closed early pays nothing and changes nothing; the
// reward of one request is paid at most once, however often the service reports it.
class WatchRV : public EmbeddedEffect {
public:
    using RVReward = AdvertisingManager::RVReward;

    std::shared_ptr<IEffect> onReward;  // may be empty
    RVReward rewardType = RVReward::Boost;

    WatchRV() = default;
    WatchRV(RVReward rewardType, std::shared_ptr<IEffect> onReward)
        : onReward(std::move(onReward)), rewardType(rewardType) {}

    // The kind named `name` ("Boost", "CrateGems", ...), or false when there is none.
    static bool RewardFromName(const std::string& name, RVReward& out);

    void Apply() override;
    // Not while no video is ready; then the reward's readiness (true without one).
    bool IsReady() override;
    bool IsUsed() override;
    void OnReward();
    std::string Condition() override;
    std::string Description() override;
    // This effect, then its reward's.
    IEffect* FindSubEffect(SubEffectMatch match) override;
    void FindSubEffects(SubEffectMatch match, std::vector<IEffect*>& out) override;
};

}  // namespace smokestack
