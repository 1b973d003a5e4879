#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/Secret.h"

namespace eng {
class AdService;
struct AdReward;
}  // namespace eng

namespace smokestack {

// Connects the game to the ad service: starts it and the outside services at launch, keeps one
// interstitial and one rewarded video loaded (retrying with a growing wait), paces interstitials
// by the remote record, pays rewarded videos through a callback, counts both in the save record,
// reports every step to analytics and, once the service is ready, runs the remote configuration
// (which starts the tutorial).
class AdvertisingManager : public eng::Component {
public:
    // The kind of reward a video is watched for (also names its analytics events).
    enum class RVReward : int {
        Boost = 0,
        SkipWait = 1,
        CollectMultiplier = 2,
        SpinWheel = 3,
        CrateGold = 4,
        CrateGems = 5,
        Worker = 6,
        SkipWaitNewFloor = 7,
        NewFloor = 8,
    };
    static const char* RVRewardName(RVReward type);  // "Boost", "SkipWait", ...

    static constexpr int MAX_RETRY_EXPONENT = 6;          // retries wait at most 2^6 = 64 s
    static constexpr float RV_REWARD_REPEAT_SECONDS = 5;  // a second reward within this is a repeat

    // The first manager created (null when none is alive).
    static AdvertisingManager* instance();

    // Settings. The SDK key and the attribution token are secrets: never logged or shown.
    std::string interUnitId;
    std::string rewardUnitId;
    std::string bannerUnitId;
    eng::Secret sdkKey;            // never logged or shown
    eng::Secret attributionToken;  // never logged or shown
    std::string adNetworkName;  // reported with every ad event

    int retryAttempt = 0;    // interstitial loads failed in a row
    int retryAttemptRV = 0;  // rewarded-video loads failed in a row
    RVReward currentRewardType = RVReward::Boost;
    std::function<void()> onReward;  // what the current video pays
    // Game-clock seconds of the last interstitial dismissal or video reward, and of the last
    // counted video reward. Kept for the run (a scene loaded again keeps them).
    static inline float lastIntersititalTime = -10;
    static inline float lastRVTime = -10000;

    // Seconds before load attempt `failures` + 1 after that many failures in a row:
    // 2^min(6, failures).
    static double RetryDelay(int failures);

    // A rewarded video can be shown now.
    bool isRVReady() const;
    // Shows an interstitial when the pacing rules allow; otherwise nothing.
    void showIntersitital();
    // Shows a rewarded video of kind `type`; `reward` runs when it pays. With no video ready
    // nothing shows (the reward is still kept as the pending one).
    void showRewardedVideo(RVReward type, std::function<void()> reward);
    void InitializeBannerAds();
    void SetBannerActive(bool setActive);
    void LoadInterstitial();
    void LoadRewardedAd();

    void Awake() override;
    void OnDestroy() override;

    // Back to the run's first values (tests, and a fresh start inside one process).
    static void ResetStatics();

private:
    eng::AdService& service() const;
    void OnInitialized();
    void SetUpInterstitials();
    void SetUpRewardedVideos();
    void StartAttribution();
    void RetryLater(bool rewarded);
    void pauseMusic(bool paused) const;

    void OnInterstitialLoaded(const std::string& unit);
    void OnInterstitialLoadFailed(const std::string& unit, int code);
    void OnInterstitialDisplayFailed(const std::string& unit, int code);
    void OnInterstitialHidden(const std::string& unit);
    void OnRewardedLoaded(const std::string& unit);
    void OnRewardedLoadFailed(const std::string& unit, int code);
    void OnRewardedDisplayFailed(const std::string& unit, int code);
    void OnRewardedDisplayed(const std::string& unit);
    void OnRewardedClicked(const std::string& unit);
    void OnRewardedHidden(const std::string& unit);
    void OnRewardReceived(const std::string& unit, const eng::AdReward& reward);

    // Handlers on the service's events, removed when the manager goes.
    std::vector<std::function<void()>> unsubscribe_;
    bool first_ = false;
    bool initialized_ = false;  // the service's "initialised" callback has been answered
};

}  // namespace smokestack
