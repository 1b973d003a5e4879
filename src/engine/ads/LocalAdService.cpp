/*
 * Serves house ads without a network and raises the AdService events for what happens to
 * interstitials and rewarded videos. A unit's slot goes from Empty through Loading to Ready in
 * load(), and back to Empty in show(), which opens a card or queues ended() itself; a card queues
 * ended() when it closes. One showing_ flag covers both formats, so only one such ad runs at a
 * time. Events wait in pending_ and the clock moves only in update(), so nothing is answered
 * unless update() keeps being called.
 */
#include "engine/ads/LocalAdService.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace eng {

namespace {

// One table serves both directions, so a name from adModeName() reads back as the same mode. A new
// mode needs a row here, or it is named "?" and cannot be chosen by name.
struct ModeName {
    AdMode mode;
    const char* name;
};
constexpr ModeName kModeNames[] = {{AdMode::HouseAds, "house"},
                                   {AdMode::Instant, "instant"},
                                   {AdMode::None, "none"},
                                   {AdMode::Flaky, "flaky"}};

// A strip along the bottom or top of the screen with the first house ad's title.
GameObject& openBanner(Scene& scene, BannerPosition position, Color background,
                       const std::string& title) {
    auto& root = RectTransform::create(scene, "HouseBanner");
    auto& canvas = root.gameObject().addComponent<Canvas>();
    canvas.referenceResolution = {1080, 1920};
    canvas.expand = true;
    // One below the cards, so an open card lies over the banner.
    canvas.sortingOrder = HouseAdCard::SORTING_ORDER - 1;
    // Anchors and pivot share this height, which puts the strip's own edge on the screen's edge:
    // top on top at 1, bottom on bottom at 0. A position other than TopCenter goes to the bottom.
    const float y = position == BannerPosition::TopCenter ? 1.f : 0.f;
    auto& strip = RectTransform::create(scene, "Strip", &root.gameObject());
    strip.setAnchors({0.5f, y}, {0.5f, y});
    strip.setPivot({0.5f, y});
    strip.setSizeDelta({1080, 150});
    auto& image = strip.gameObject().addComponent<Image>();
    image.color = background;
    image.raycastTarget = true;
    auto& text = RectTransform::create(scene, "Title", &strip.gameObject());
    text.stretchToParent();
    text.setSizeDelta({-40, -20});
    auto& label = text.gameObject().addComponent<Label>();
    label.setText(title);
    label.fontSize = 48;
    label.bold = true;
    label.color = Color::fromBytes(0x2A, 0x23, 0x42);
    return root.gameObject();
}

}  // namespace

const char* adModeName(AdMode mode) {
    for (const ModeName& m : kModeNames)
        if (m.mode == mode) return m.name;
    return "?";
}

// The match is exact and minds case: "flaky" gives Flaky, while "Flaky" or an empty text gives
// nullopt and leaves the fallback to the caller.
std::optional<AdMode> adModeFromName(std::string_view name) {
    for (const ModeName& m : kModeNames)
        if (name == m.name) return m.mode;
    return std::nullopt;
}

// self_ holds this object's address behind a shared_ptr. Card callbacks keep a weak_ptr to it,
// which lets them find out whether the service still exists.
LocalAdService::LocalAdService(AdMode mode, std::int32_t seed, bool cards)
    : mode_(mode), cards_(cards), flaky_(seed), self_(std::make_shared<LocalAdService*>(this)) {}

LocalAdService::~LocalAdService() {
    *self_ = nullptr;
}

// The turn starts again at the first ad, since the old index belongs to the old list. The list may
// be empty: cards then open with no ad set and banners with no title.
void LocalAdService::setHouseAds(HouseAdArt art, std::vector<HouseAd> ads) {
    art_ = std::move(art);
    ads_ = std::move(ads);
    nextAd_ = 0;
}

void LocalAdService::initialize() {
    // The setup runs once, and later calls go straight to the answer below. The flag is set at
    // once, so initialized() is already true before onInitialized is raised.
    if (!initialized_) {
        initialized_ = true;
        const bool atOnce = !cards_ && (mode_ == AdMode::HouseAds || mode_ == AdMode::Flaky);
        log::infof("Ad service started: {0}{1}", adModeName(mode_),
                   atOnce ? ", shown at once" : "");
        if (Engine::hasCurrent() && !engine().dataDir().empty()) {
            const auto file = engine().dataDir() / RemoteVariables::kFileName;
            std::string error;
            // A missing file is normal and passes silently. A refused one is logged and changes no
            // variable, so the service starts with the defaults.
            if (files::exists(file) && !remote_.readFile(file, &error))
                log::error("Ignoring the remote configuration file " + file.string() + ": " +
                           error);
        }
    }
    // One answer for each call, none inside it (a scene loaded again asks again).
    later(0, [this] { onInitialized.raise(); });
}

// Decides the outcome of one load. In flaky mode each call takes the next draw, so a second call
// for the same load would shift the pattern: a draw of 0.3 is under the share of 0.5 and fails,
// 0.7 loads.
bool LocalAdService::loadSucceeds() {
    switch (mode_) {
        case AdMode::None:
            return false;
        case AdMode::Flaky:
            return flaky_.value() >= FLAKY_FAILURE_SHARE;
        default:
            return true;
    }
}

void LocalAdService::load(Format format, const std::string& unit) {
    State& state = slots(format)[unit];
    if (state == State::Loading) return;  // the answer to the first request is on its way
    auto loaded = [this, format, unit] {
        if (format == Format::Interstitial)
            onInterstitialLoaded.raise(unit);
        else
            onRewardedLoaded.raise(unit);
    };
    // An ad that is already there is announced again instead of being loaded anew, which takes no
    // flaky draw.
    if (state == State::Ready) return later(0, loaded);
    state = State::Loading;
    // Drawn at the request, not when the delay ends, so the flaky outcomes follow the order of the
    // requests.
    const bool ok = loadSucceeds();
    const double delay = mode_ == AdMode::Instant || mode_ == AdMode::None ? 0 : LOAD_SECONDS;
    later(delay, [this, format, unit, ok, loaded] {
        // The slot changes before the event is raised, so a handler can show the ad, or ask for
        // another load after a failure, from inside the event.
        slots(format)[unit] = ok ? State::Ready : State::Empty;
        if (ok) return loaded();
        const int code = mode_ == AdMode::None ? ad_errors::kNoFill : ad_errors::kNetwork;
        if (format == Format::Interstitial)
            onInterstitialLoadFailed.raise(unit, code);
        else
            onRewardedLoadFailed.raise(unit, code);
    });
}

bool LocalAdService::ready(Format format, const std::string& unit) const {
    auto it = slots(format).find(unit);
    return it != slots(format).end() && it->second == State::Ready;
}

void LocalAdService::show(Format format, const std::string& unit) {
    auto failed = [this, format, unit](int code) {
        later(0, [this, format, unit, code] {
            if (format == Format::Interstitial)
                onInterstitialDisplayFailed.raise(unit, code);
            else
                onRewardedDisplayFailed.raise(unit, code);
        });
    };
    // Both refusals come before any change. An ad refused with ALREADY_SHOWING stays Ready and can
    // be shown once the other one has ended.
    auto it = slots(format).find(unit);
    if (it == slots(format).end() || it->second != State::Ready)
        return failed(ad_errors::kNotReady);
    if (showing_) return failed(ALREADY_SHOWING);
    // Showing uses the ad up: the unit needs a new load before it can be shown again.
    it->second = State::Empty;
    showing_ = true;
    // Queued ahead of the end. Without a card both fall due in the same update, and this order
    // puts the display event before the reward.
    if (format == Format::Rewarded) later(0, [this, unit] { onRewardedDisplayed.raise(unit); });
    if (cards_ && Engine::hasCurrent())
        openCard(format, unit);
    else
        later(0, [this, format, unit] { ended(format, unit, true); });
}

void LocalAdService::openCard(Format format, const std::string& unit) {
    HouseAdCard::Setup setup;
    setup.kind =
        format == Format::Rewarded ? HouseAdCard::Kind::Video : HouseAdCard::Kind::Interstitial;
    // The ads take turns across both formats: with three of them the indices run 0, 1, 2, 0. The
    // test for an empty list also keeps the remainder from dividing by zero.
    if (!ads_.empty()) setup.ad = ads_[nextAd_++ % ads_.size()];
    setup.art = art_;
    setup.seconds = format == Format::Rewarded ? VIDEO_SECONDS : INTERSTITIAL_COUNTDOWN;
    std::weak_ptr<LocalAdService*> weak = self_;
    setup.closed = [weak, format, unit](bool watched) {
        // The end is queued, not run inside the card's own callback. The raw pointer in the inner
        // callback is enough, because that callback sits in the service's own queue.
        if (auto self = weak.lock(); self && *self)
            (*self)->later(0,
                           [s = *self, format, unit, watched] { s->ended(format, unit, watched); });
    };
    setup.clicked = [weak, format, unit] {
        auto self = weak.lock();
        if (!self || !*self) return;
        log::info("House ad clicked");
        if (format == Format::Rewarded)
            (*self)->later(0, [s = *self, unit] { s->onRewardedClicked.raise(unit); });
    };
    card_ = Ref<HouseAdCard>(&HouseAdCard::open(engine().scene(), std::move(setup)));
}

// The flag is cleared first, so a handler of the events below can show the next ad. A watched
// video pays before it is reported hidden; one closed early is only reported hidden. Interstitials
// ignore `watched`.
void LocalAdService::ended(Format format, const std::string& unit, bool watched) {
    showing_ = false;
    if (format == Format::Interstitial) return onInterstitialHidden.raise(unit);
    if (watched) onRewardReceived.raise(unit, AdReward{REWARD_LABEL, 1});
    onRewardedHidden.raise(unit);
}

void LocalAdService::loadInterstitial(const std::string& unit) {
    load(Format::Interstitial, unit);
}

bool LocalAdService::isInterstitialReady(const std::string& unit) const {
    return ready(Format::Interstitial, unit);
}

void LocalAdService::showInterstitial(const std::string& unit) {
    show(Format::Interstitial, unit);
}

void LocalAdService::loadRewardedAd(const std::string& unit) {
    load(Format::Rewarded, unit);
}

bool LocalAdService::isRewardedAdReady(const std::string& unit) const {
    return ready(Format::Rewarded, unit);
}

void LocalAdService::showRewardedAd(const std::string& unit) {
    show(Format::Rewarded, unit);
}

// Changes the record only: a strip already on screen stays where it is until it is hidden and
// shown again. A colour set earlier for the unit is kept.
void LocalAdService::createBanner(const std::string& unit, BannerPosition position) {
    banners_[unit].position = position;
}

void LocalAdService::setBannerBackgroundColor(const std::string& unit, Color color) {
    banners_[unit].background = color;
}

// Does nothing for an unknown unit, a banner already shown, mode None, or a service without cards
// or engine. The title comes from the first ad and does not advance the cards' turn.
void LocalAdService::showBanner(const std::string& unit) {
    auto it = banners_.find(unit);
    if (it == banners_.end() || it->second.shown || mode_ == AdMode::None) return;
    if (!cards_ || !Engine::hasCurrent()) return;
    const std::string title = ads_.empty() ? std::string() : ads_.front().title;
    it->second.shown = Ref<GameObject>(
        &openBanner(engine().scene(), it->second.position, it->second.background, title));
}

void LocalAdService::hideBanner(const std::string& unit) {
    auto it = banners_.find(unit);
    if (it == banners_.end()) return;
    if (GameObject* shown = it->second.shown.get()) engine().scene().destroy(*shown);
    it->second.shown.reset();
}

std::string LocalAdService::getRemoteVariable(const std::string& name,
                                              const std::string& fallback) const {
    return remote_.get(name, fallback);
}

void LocalAdService::later(double seconds, std::function<void()> callback) {
    // A negative delay counts as 0. Such an entry is due at now_ itself, so the next update runs
    // it even if no time has passed.
    pending_.push_back({now_ + std::max(0.0, seconds), std::move(callback)});
}

void LocalAdService::update(double realSeconds) {
    now_ += std::max(0.0, realSeconds);
    // Only what was due when this update began: callbacks asked for now wait for the next one.
    std::vector<Pending> due;
    // The partition is stable, so callbacks due together run in the order they were asked for, not
    // by due time. They leave pending_ before the first one runs, because a callback may call
    // later() and make the vector grow.
    auto notDue = std::stable_partition(pending_.begin(), pending_.end(),
                                        [this](const Pending& p) { return p.at <= now_; });
    std::move(pending_.begin(), notDue, std::back_inserter(due));
    pending_.erase(pending_.begin(), notDue);
    for (Pending& p : due)
        p.callback();
}

}  // namespace eng
