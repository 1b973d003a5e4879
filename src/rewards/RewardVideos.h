#pragma once

namespace smokestack {

// Makes the rewards' video offers real (RewardHooks): a reward wrapped in a video becomes a
// WatchRV of the named kind, and readiness is the advertising manager's.
struct RewardVideos {
    static void Install();
    static void Uninstall();
};

}  // namespace smokestack
