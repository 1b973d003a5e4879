#pragma once

#include <string>

#include "engine/Event.h"
#include "engine/Math.h"

namespace eng {

// What a rewarded video pays, as the service labels it.
struct AdReward {
    std::string label;
    int amount = 0;
};

enum class BannerPosition { BottomCenter, TopCenter };

// Error codes of the local services (a mediation service reports codes of its own).
namespace ad_errors {
inline constexpr int kNoFill = 204;     // nothing to show: the load failed
inline constexpr int kNotReady = -24;   // shown while nothing was loaded
inline constexpr int kNetwork = -1009;  // the network did not answer
}  // namespace ad_errors

// The advertising platform: full-screen interstitials and rewarded videos per ad unit, banners,
// and the remote-configuration variables the service serves. Every callback arrives later than
// the call that caused it, on the main thread, at a fixed point of a frame.
//
// What the game relies on: onInitialized once for each initialize() (also without a network),
// exactly one onRewardReceived per video watched to the end, and a "hidden" callback after
// every ad that was shown.
class AdService {
public:
    virtual ~AdService() = default;

    // Start-up. The key is kept by the service and never written to the log or shown.
    virtual void setSdkKey(std::string key) = 0;
    virtual void initialize() = 0;
    virtual bool initialized() const = 0;
    Event<> onInitialized;

    // Interstitials of one ad unit.
    virtual void loadInterstitial(const std::string& unit) = 0;
    virtual bool isInterstitialReady(const std::string& unit) const = 0;
    virtual void showInterstitial(const std::string& unit) = 0;
    Event<const std::string&> onInterstitialLoaded;
    Event<const std::string&, int> onInterstitialLoadFailed;     // unit, error code
    Event<const std::string&, int> onInterstitialDisplayFailed;  // unit, error code
    Event<const std::string&> onInterstitialHidden;

    // Rewarded videos of one ad unit.
    virtual void loadRewardedAd(const std::string& unit) = 0;
    virtual bool isRewardedAdReady(const std::string& unit) const = 0;
    virtual void showRewardedAd(const std::string& unit) = 0;
    Event<const std::string&> onRewardedLoaded;
    Event<const std::string&, int> onRewardedLoadFailed;
    Event<const std::string&, int> onRewardedDisplayFailed;
    Event<const std::string&> onRewardedDisplayed;
    Event<const std::string&> onRewardedClicked;
    Event<const std::string&> onRewardedHidden;
    Event<const std::string&, const AdReward&> onRewardReceived;

    // Banners.
    virtual void createBanner(const std::string& unit, BannerPosition position) = 0;
    virtual void setBannerBackgroundColor(const std::string& unit, Color color) = 0;
    virtual void showBanner(const std::string& unit) = 0;
    virtual void hideBanner(const std::string& unit) = 0;

    // A remote-configuration variable as text; `fallback` when the service has none of that name.
    virtual std::string getRemoteVariable(const std::string& name,
                                          const std::string& fallback = {}) const = 0;

    // Engine side: once a frame, before the queued platform callbacks, with the frame's real
    // (unscaled) seconds. The service delivers its callbacks from here.
    virtual void update(double /*realSeconds*/) {}
};

}  // namespace eng
