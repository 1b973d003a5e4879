#pragma once

#include <functional>
#include <memory>

namespace smokestack {

// A reward callback for one rewarded-video request that runs at most once: a service that
// reports the same video twice pays it once.
inline std::function<void()> OncePerVideo(std::function<void()> reward) {
    auto paid = std::make_shared<bool>(false);
    return [reward = std::move(reward), paid] {
        if (*paid) return;
        *paid = true;
        if (reward) reward();
    };
}

}  // namespace smokestack
