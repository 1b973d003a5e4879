#pragma once

namespace smokestack {

// An advertising step as the analytics services' ad events name it.
enum class AdAction {
    Request,
    Loaded,
    FailedLoad,
    Show,
    FailedShow,
    Clicked,
    RewardReceived,
    Dismissed
};
enum class AdType { Interstitial, RewardedVideo, Banner };

constexpr const char* adActionName(AdAction action) {
    constexpr const char* names[] = {"Request",    "Loaded",  "FailedLoad",     "Show",
                                     "FailedShow", "Clicked", "RewardReceived", "Dismissed"};
    return names[static_cast<int>(action)];
}

constexpr const char* adTypeName(AdType type) {
    constexpr const char* names[] = {"Interstitial", "RewardedVideo", "Banner"};
    return names[static_cast<int>(type)];
}

}  // namespace smokestack
