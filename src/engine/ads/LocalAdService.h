#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Object.h"
#include "engine/Random.h"
#include "engine/ads/AdService.h"
#include "engine/ads/HouseAdCard.h"
#include "engine/ads/RemoteVariables.h"

namespace eng {

// How the local ad service behaves (there is no ad network here).
enum class AdMode {
    HouseAds,  // our own ads: loads take a moment, shown ads are cards with the game's art
    Instant,   // ready at once, a shown ad ends at once and a video pays at once
    None,      // never ready: every load fails (nothing to show)
    Flaky,     // loads fail in a pattern drawn from the seed; otherwise as house ads
};

const char* adModeName(AdMode mode);  // "house", "instant", "none", "flaky"
std::optional<AdMode> adModeFromName(std::string_view name);

// The ad service of this platform: it serves house ads (or none) and the remote variables of
// its table (RemoteVariables: the app's defaults, then the data folder's remote-config.json,
// read when the service is initialised). Callbacks are delivered from update(), never inside
// the call that caused them.
class LocalAdService : public AdService {
public:
    static constexpr double LOAD_SECONDS = 1;              // house and flaky loads
    static constexpr double INTERSTITIAL_COUNTDOWN = 3;    // until the card can be closed
    static constexpr double VIDEO_SECONDS = 5;             // a video's length
    static constexpr float FLAKY_FAILURE_SHARE = 0.5f;     // loads that fail in flaky mode
    static constexpr int ALREADY_SHOWING = -23;            // error code: another ad is on screen
    static constexpr const char* REWARD_LABEL = "reward";  // what a video pays: 1 of it

    // `cards`: shown ads are cards on screen (house ads; flaky in a window). Without cards a
    // shown ad ends at the next update and a video pays then. `seed` draws the flaky pattern.
    explicit LocalAdService(AdMode mode, std::int32_t seed = 0, bool cards = true);
    ~LocalAdService() override;

    AdMode mode() const { return mode_; }
    bool cards() const { return cards_; }
    // What the cards look like and promote (in turn).
    void setHouseAds(HouseAdArt art, std::vector<HouseAd> ads);
    RemoteVariables& remoteVariables() { return remote_; }
    // The card on screen, or null.
    HouseAdCard* card() const { return card_.get(); }

    void setSdkKey(std::string key) override { sdkKey_ = std::move(key); }
    void initialize() override;
    bool initialized() const override { return initialized_; }

    void loadInterstitial(const std::string& unit) override;
    bool isInterstitialReady(const std::string& unit) const override;
    void showInterstitial(const std::string& unit) override;

    void loadRewardedAd(const std::string& unit) override;
    bool isRewardedAdReady(const std::string& unit) const override;
    void showRewardedAd(const std::string& unit) override;

    void createBanner(const std::string& unit, BannerPosition position) override;
    void setBannerBackgroundColor(const std::string& unit, Color color) override;
    void showBanner(const std::string& unit) override;
    void hideBanner(const std::string& unit) override;

    std::string getRemoteVariable(const std::string& name,
                                  const std::string& fallback = {}) const override;

    void update(double realSeconds) override;

private:
    enum class Format { Interstitial, Rewarded };
    enum class State { Empty, Loading, Ready };
    struct Banner {
        BannerPosition position = BannerPosition::BottomCenter;
        Color background{1, 1, 1, 1};
        Ref<GameObject> shown;
    };

    void load(Format format, const std::string& unit);
    bool ready(Format format, const std::string& unit) const;
    void show(Format format, const std::string& unit);
    void openCard(Format format, const std::string& unit);
    void ended(Format format, const std::string& unit, bool watched);
    bool loadSucceeds();
    // Runs `callback` from the update `seconds` of real time from now (0: the next one).
    void later(double seconds, std::function<void()> callback);
    std::map<std::string, State>& slots(Format format) {
        return format == Format::Interstitial ? interstitials_ : rewarded_;
    }
    const std::map<std::string, State>& slots(Format format) const {
        return format == Format::Interstitial ? interstitials_ : rewarded_;
    }

    AdMode mode_;
    bool cards_;
    Random flaky_;
    std::string sdkKey_;  // never logged or shown
    bool initialized_ = false;
    RemoteVariables remote_;
    HouseAdArt art_;
    std::vector<HouseAd> ads_;
    std::size_t nextAd_ = 0;
    std::map<std::string, State> interstitials_;
    std::map<std::string, State> rewarded_;
    std::map<std::string, Banner> banners_;
    bool showing_ = false;
    Ref<HouseAdCard> card_;
    double now_ = 0;
    struct Pending {
        double at;
        std::function<void()> callback;
    };
    std::vector<Pending> pending_;  // in the order they were asked for
    // Cleared when the service goes, so a card outliving it calls nothing.
    std::shared_ptr<LocalAdService*> self_;
};

}  // namespace eng
