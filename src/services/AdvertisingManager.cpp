/*
 * Runs interstitials, rewarded videos and banners over the engine's ad service and reports what
 * happens to them as events. The first manager to awake initializes the service, whose answer
 * subscribes the ad handlers and starts the first loads. From then on interstitials and videos
 * each run in a loop: a failed load is retried after a growing delay, and an ad that closed or
 * failed to show is followed by a new load. A show holds the music until one of those two endings.
 * A rewarded video also pushes back the next interstitial, through lastIntersititalTime.
 */
#include "services/AdvertisingManager.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "core/GameHooks.h"
#include "engine/Engine.h"
#include "engine/Format.h"
#include "engine/Log.h"
#include "engine/Routine.h"
#include "engine/ads/AdService.h"
#include "persistence/DataManager.h"
#include "services/RemoteConfiguration.h"
#include "services/ReportEvent.h"
#include "ui/audio/SoundManager.h"

namespace smokestack {

namespace {

using RVReward = AdvertisingManager::RVReward;

// The manager that instance() returns. A static inside a function is built on first use, so it
// does not depend on the order in which source files are initialized.
eng::Ref<AdvertisingManager>& firstCreated() {
    static eng::Ref<AdvertisingManager> ref;
    return ref;
}

// Indexed by the value of RVReward, so the order must follow the enum. Content names its video
// kinds with these texts and the finish events are built from them, so a renamed entry changes
// both.
constexpr const char* kRewardNames[] = {"Boost",     "SkipWait",         "CollectMultiplier",
                                        "SpinWheel", "CrateGold",        "CrateGems",
                                        "Worker",    "SkipWaitNewFloor", "NewFloor"};

std::string lowercase(std::string text) {
    // The parameter is unsigned char because std::tolower is undefined for negative values, which
    // a plain char can hold.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// Seconds since the launch on the game clock.
float now() {
    return eng::time().time();
}

double count(int n) {
    return static_cast<double>(n);
}

// Forwards `event` to `method` of the manager while it lives; `offs` gets how to stop.
template <class... Args>
void listen(std::vector<std::function<void()>>& offs, eng::Event<Args...>& event,
            AdvertisingManager* manager, void (AdvertisingManager::*method)(Args...)) {
    eng::Ref<AdvertisingManager> self(manager);
    const eng::EventId id = event.add([self, method](Args... args) {
        if (AdvertisingManager* m = self.get()) (m->*method)(args...);
    });
    // The event is captured by reference, so it has to outlive the call that unsubscribes.
    offs.push_back([&event, id] { event.remove(id); });
}

}  // namespace

const char* AdvertisingManager::RVRewardName(RVReward type) {
    const int index = static_cast<int>(type);
    // A value outside the table gives "Unknown" instead of a read past its end.
    return index >= 0 && index < static_cast<int>(std::size(kRewardNames)) ? kRewardNames[index]
                                                                           : "Unknown";
}

AdvertisingManager* AdvertisingManager::instance() {
    return firstCreated().get();
}

double AdvertisingManager::RetryDelay(int failures) {
    // Doubles with each failure: 1 gives 2 seconds, 3 gives 8. MAX_RETRY_EXPONENT caps the growth,
    // and a negative count is treated as 0, which gives 1 second.
    return std::pow(2.0, std::min(MAX_RETRY_EXPONENT, std::max(0, failures)));
}

eng::AdService& AdvertisingManager::service() const {
    return eng::engine().ads();
}

void AdvertisingManager::ResetStatics() {
    // Both times lie before the launch, as if an ad had run back then. With an interDelay of 120,
    // the first interstitial may come once the clock has passed 110 seconds.
    lastIntersititalTime = -10;
    lastRVTime = -10000;
}

void AdvertisingManager::Awake() {
    // While the first manager lives, later ones skip this block: a second set of subscriptions
    // would handle and count each ad twice.
    if (!firstCreated().get()) {
        firstCreated() = eng::Ref<AdvertisingManager>(this);
        first_ = true;
        eng::Ref<AdvertisingManager> self(this);
        WorldHooks::requestInterstitial = [self] {
            if (AdvertisingManager* m = self.get()) m->showIntersitital();
        };
        // Subscribed before initialize(), so the answer is heard even if it comes during that
        // call.
        listen(unsubscribe_, service().onInitialized, this, &AdvertisingManager::OnInitialized);
        service().setSdkKey(sdkKey.reveal());
        service().initialize();
    }
    // The analytics services start with every manager. There is no social-network service
    // on this platform, so there is nothing to start for it and no ready event.
    if (GameHooks::initializeAnalytics) GameHooks::initializeAnalytics();
}

void AdvertisingManager::OnDestroy() {
    // Runs for each manager; the list is empty for one that never subscribed.
    for (auto& off : unsubscribe_)
        off();
    unsubscribe_.clear();
    // Just the manager that set the interstitial hook may clear it; otherwise the end of a later
    // one would cut off the first.
    if (!first_) return;
    WorldHooks::requestInterstitial = nullptr;
    if (firstCreated().raw() == this) firstCreated().reset();
}

void AdvertisingManager::OnInitialized() {
    // Once: a second callback would subscribe every handler twice and count each ad twice.
    if (initialized_) return;
    initialized_ = true;
    SetUpInterstitials();
    SetUpRewardedVideos();
    StartAttribution();
    RemoteConfiguration::Run(service());
}

void AdvertisingManager::SetUpInterstitials() {
    using M = AdvertisingManager;
    // The handlers are in place before the first load is asked for, so its result cannot be
    // missed. The rewarded videos follow the same order.
    eng::AdService& ads = service();
    listen(unsubscribe_, ads.onInterstitialLoaded, this, &M::OnInterstitialLoaded);
    listen(unsubscribe_, ads.onInterstitialLoadFailed, this, &M::OnInterstitialLoadFailed);
    listen(unsubscribe_, ads.onInterstitialDisplayFailed, this, &M::OnInterstitialDisplayFailed);
    listen(unsubscribe_, ads.onInterstitialHidden, this, &M::OnInterstitialHidden);
    LoadInterstitial();
}

void AdvertisingManager::SetUpRewardedVideos() {
    using M = AdvertisingManager;
    eng::AdService& ads = service();
    listen(unsubscribe_, ads.onRewardedLoaded, this, &M::OnRewardedLoaded);
    listen(unsubscribe_, ads.onRewardedLoadFailed, this, &M::OnRewardedLoadFailed);
    listen(unsubscribe_, ads.onRewardedDisplayFailed, this, &M::OnRewardedDisplayFailed);
    listen(unsubscribe_, ads.onRewardedDisplayed, this, &M::OnRewardedDisplayed);
    listen(unsubscribe_, ads.onRewardedClicked, this, &M::OnRewardedClicked);
    listen(unsubscribe_, ads.onRewardedHidden, this, &M::OnRewardedHidden);
    listen(unsubscribe_, ads.onRewardReceived, this, &M::OnRewardReceived);
    LoadRewardedAd();
}

void AdvertisingManager::StartAttribution() {
    // Production environment, information log level, sending in the background allowed: the
    // attribution service's own settings; the game hands it the app token only.
    if (GameHooks::startAttribution) GameHooks::startAttribution(attributionToken.reveal());
}

void AdvertisingManager::pauseMusic(bool paused) const {
    if (SoundManager* sounds = SoundManager::instance()) sounds->pauseMusic(paused);
}

void AdvertisingManager::RetryLater(bool rewarded) {
    // The delay is read from the counter now, so callers raise the counter first: the first
    // failure waits 2 seconds, not 1.
    const double delay = RetryDelay(rewarded ? retryAttemptRV : retryAttempt);
    eng::Ref<AdvertisingManager> self(this);
    // The coroutine takes its values as parameters, which are copied into its frame. Captures
    // would live in the temporary lambda, which is gone by the time the wait ends. The reference
    // is checked after the wait because the manager may have been destroyed meanwhile.
    startRoutine(
        [](eng::Ref<AdvertisingManager> self, double delay, bool rewarded) -> eng::Routine {
            co_await eng::wait::seconds(delay);
            if (AdvertisingManager* m = self.get()) {
                if (rewarded)
                    m->LoadRewardedAd();
                else
                    m->LoadInterstitial();
            }
        }(self, delay, rewarded));
}

// Interstitials.

void AdvertisingManager::LoadInterstitial() {
    service().loadInterstitial(interUnitId);
    report::adEvent(AdAction::Request, AdType::Interstitial, adNetworkName, interUnitId);
}

void AdvertisingManager::OnInterstitialLoaded(const std::string& unit) {
    // A successful load ends the series of failures, so the next one starts again at 2 seconds.
    retryAttempt = 0;
    report::adEvent(AdAction::Loaded, AdType::Interstitial, adNetworkName, unit);
}

void AdvertisingManager::OnInterstitialLoadFailed(const std::string& unit, int code) {
    // Two counters with different lives: this one is a running total in the save data, while
    // retryAttempt counts failures since the last successful load and sets the delay.
    const int failures = ++DataManager::saveData.interFailedDisplayCount;
    report::event("interstitial_failed_display", count(failures),
                  {{"errorCode", std::to_string(code)}, {"adUnitId", unit}});
    report::adEvent(AdAction::FailedLoad, AdType::Interstitial, adNetworkName, unit);
    pauseMusic(false);
    ++retryAttempt;
    RetryLater(false);
}

void AdvertisingManager::OnInterstitialDisplayFailed(const std::string& unit, int) {
    report::adEvent(AdAction::FailedShow, AdType::Interstitial, adNetworkName, unit);
    // The show held the music, and no "hidden" follows an ad that never showed.
    pauseMusic(false);
    // Loads at once, without the growing delay; if that load fails, its own handler takes over the
    // waiting.
    LoadInterstitial();
}

void AdvertisingManager::OnInterstitialHidden(const std::string& unit) {
    report::event("interstitial_finished", count(DataManager::saveData.interCount));
    report::adEvent(AdAction::Dismissed, AdType::Interstitial, adNetworkName, unit);
    pauseMusic(false);
    // The pause between interstitials is measured from the closing of the ad, so the time spent
    // watching does not count towards it.
    lastIntersititalTime = now();
    LoadInterstitial();
}

void AdvertisingManager::showIntersitital() {
    if (!service().isInterstitialReady(interUnitId)) return;
    const double delay = DataManager::abData.interDelay;
    // Strictly more than the delay has to pass: after an ad closed at 300 with a delay of 120, a
    // request at exactly 420 is still refused. The level test below is strict too, so a minimum of
    // 5 lets ads start at level 6.
    if (!(static_cast<double>(now()) > static_cast<double>(lastIntersititalTime) + delay)) return;
    if (!(DataManager::saveData.level > DataManager::abData.interMinLevelShow)) return;
    service().showInterstitial(interUnitId);
    const int shown = ++DataManager::saveData.interCount;
    report::event("interstitial_shown", count(shown));
    report::adEvent(AdAction::Show, AdType::Interstitial, adNetworkName, interUnitId);
    pauseMusic(true);
}

// Rewarded videos.

bool AdvertisingManager::isRVReady() const {
    return service().isRewardedAdReady(rewardUnitId);
}

void AdvertisingManager::LoadRewardedAd() {
    report::event("rv_load_attempt");
    report::adEvent(AdAction::Request, AdType::RewardedVideo, adNetworkName, rewardUnitId);
    service().loadRewardedAd(rewardUnitId);
}

void AdvertisingManager::OnRewardedLoaded(const std::string& unit) {
    report::event("rv_loaded");
    report::adEvent(AdAction::Loaded, AdType::RewardedVideo, adNetworkName, unit);
    retryAttemptRV = 0;
}

void AdvertisingManager::OnRewardedLoadFailed(const std::string& unit, int code) {
    // Raised before the report and the retry, since both use the new count.
    ++retryAttemptRV;
    report::event("rv_failed_load", count(retryAttemptRV),
                  {{"adunitid", unit}, {"errorcode", std::to_string(code)}});
    report::adEvent(AdAction::FailedLoad, AdType::RewardedVideo, adNetworkName, unit);
    RetryLater(true);
}

void AdvertisingManager::OnRewardedDisplayFailed(const std::string& unit, int code) {
    report::event("rv_failed_display", count(retryAttemptRV),
                  {{"adunitid", unit}, {"errorcode", std::to_string(code)}});
    report::adEvent(AdAction::FailedShow, AdType::RewardedVideo, adNetworkName, unit);
    pauseMusic(false);
    LoadRewardedAd();
}

// The show of a video is reported when the service confirms it, whereas an interstitial's is
// reported right after the request.
void AdvertisingManager::OnRewardedDisplayed(const std::string& unit) {
    report::event("rv_displayed");
    report::adEvent(AdAction::Show, AdType::RewardedVideo, adNetworkName, unit);
}

void AdvertisingManager::OnRewardedClicked(const std::string& unit) {
    report::event("rv_clicked");
    report::adEvent(AdAction::Clicked, AdType::RewardedVideo, adNetworkName, unit);
}

// Closing pays nothing and leaves onReward in place; payment belongs to OnRewardReceived, which
// may come before or after this.
void AdvertisingManager::OnRewardedHidden(const std::string& unit) {
    eng::log::info("rv dismissed");
    report::event("rv_dismissed");
    report::adEvent(AdAction::Dismissed, AdType::RewardedVideo, adNetworkName, unit);
    pauseMusic(false);
    LoadRewardedAd();
}

void AdvertisingManager::showRewardedVideo(RVReward type, std::function<void()> reward) {
    const bool ready = isRVReady();
    eng::log::infof("show rv: {0}, is ready: {1}", RVRewardName(type), ready);
    // Stored before the readiness test, so a request replaces the previous callback even when no
    // video can be shown. The kind and the music change just when a show is asked for.
    onReward = std::move(reward);
    if (!ready) return;
    // Set before the show, because OnRewardReceived names its events after it.
    currentRewardType = type;
    service().showRewardedAd(rewardUnitId);
    pauseMusic(true);
}

void AdvertisingManager::OnRewardReceived(const std::string& unit, const eng::AdReward&) {
    eng::log::info("rv reward give");
    const float t = now();
    // Limits the counting, not the paying: a repeated report inside the window leaves the count,
    // times and events alone, but still reaches the callback below. Paying once is up to that
    // callback, which WatchRV wraps in OncePerVideo.
    if (t > lastRVTime + RV_REWARD_REPEAT_SECONDS) {
        lastRVTime = t;
        // A watched video restarts the wait for the next interstitial, so one does not follow
        // right behind it.
        lastIntersititalTime = t;
        const int watched = ++DataManager::saveData.rewardedVideoCount;
        const std::string kind = lowercase(RVRewardName(currentRewardType));
        // For CrateGold the kind is "crategold": it is sent both as a key of its own and as the
        // rv_type, and the next event is named "rv_finished_crategold".
        report::event("rv_finished", count(watched), {{kind, 0.0}, {"rv_type", kind}});
        report::event("rv_finished_" + kind, 0.0);
        report::adEvent(AdAction::RewardReceived, AdType::RewardedVideo, adNetworkName, unit);
    }
    // A copy: the reward may ask for the next video, which replaces onReward.
    if (std::function<void()> pay = onReward) pay();
}

// Banners.

void AdvertisingManager::InitializeBannerAds() {
    // With banners switched off in the A/B data, none is created.
    if (!DataManager::abData.bannerShouldShow) return;
    service().createBanner(bannerUnitId, eng::BannerPosition::BottomCenter);
    service().setBannerBackgroundColor(bannerUnitId, eng::Color{1, 1, 1, 1});
}

void AdvertisingManager::SetBannerActive(bool setActive) {
    // A request to show while banners are switched off takes the hiding branch, so it also removes
    // a banner that was visible before. Just a real show is reported.
    if (setActive && DataManager::abData.bannerShouldShow) {
        service().showBanner(bannerUnitId);
        report::adEvent(AdAction::Show, AdType::Banner, adNetworkName, bannerUnitId);
    } else {
        service().hideBanner(bannerUnitId);
    }
}

}  // namespace smokestack
