#pragma once

#include <functional>
#include <memory>
#include <string>

namespace smokestack {

class IEffect;

// Calls from the rewards into the rewarded videos, filled in once videos exist. Until then
// every hook is empty and every offer that needs a video is hidden.
struct RewardHooks {
    // Wraps a reward in a rewarded video of the kind `rvType`: the reward is applied once the
    // video was watched to the end (unset, or a null result: no video offer).
    static inline std::function<std::shared_ptr<IEffect>(const std::string& rvType,
                                                         std::shared_ptr<IEffect> reward)>
        watchVideo;
    // Whether a rewarded video can be shown now (unset: none can).
    static inline std::function<bool()> videoReady;

    static bool VideoReady() { return videoReady && videoReady(); }
    // The reward behind a video, or null while there are no videos.
    static std::shared_ptr<IEffect> WatchVideo(const std::string& rvType,
                                               std::shared_ptr<IEffect> reward) {
        return watchVideo ? watchVideo(rvType, std::move(reward)) : nullptr;
    }
};

}  // namespace smokestack
