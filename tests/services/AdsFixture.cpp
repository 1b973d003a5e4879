/*
 * Stands up a small engine with a fake ad service and records what the advertising manager sends
 * out. SetUp installs the fake and the hooks, start() loads the scene and runs one frame, and a
 * test then raises the fake's callbacks and reads the recorded vectors. The hooks and the
 * managers' statics outlive an engine, so they are reset on both sides of a case.
 */
#include "AdsFixture.h"

#include <cmath>
#include <limits>

#include "engine/Audio.h"
#include "engine/Engine.h"
#include "persistence/DataManager.h"
#include "services/AdvertisingManager.h"
#include "ui/audio/SoundManager.h"

namespace services_testing {

using namespace smokestack;

namespace {

const AnalyticsParameter* find(const SentEvent& e, const std::string& name) {
    for (const AnalyticsParameter& p : e.params)
        if (p.name == name) return &p;
    return nullptr;
}

}  // namespace

// NaN compares unequal to every number, so an equality check on a missing or textual parameter
// fails instead of matching by chance.
double SentEvent::number(const std::string& param) const {
    const AnalyticsParameter* p = find(*this, param);
    const double* n = p ? std::get_if<double>(&p->value) : nullptr;
    return n ? *n : std::numeric_limits<double>::quiet_NaN();
}

// An empty result may also be a real empty text; has() tells the two apart.
std::string SentEvent::text(const std::string& param) const {
    const AnalyticsParameter* p = find(*this, param);
    const std::string* s = p ? std::get_if<std::string>(&p->value) : nullptr;
    return s ? *s : std::string();
}

bool SentEvent::has(const std::string& param) const {
    return find(*this, param) != nullptr;
}

void AdsTest::SetUp() {
    t = std::make_unique<testing_support::TestEngine>();
    events.clear();
    adEvents.clear();
    tutorialStarts = workerRecordLoads = 0;
    attributionTokens.clear();
    DataManager::ResetStatics();
    AdvertisingManager::ResetStatics();
    auto fake = std::make_unique<FakeAdService>();
    // Borrowed pointer: the engine owns the fake from the next line on, so it must not be used
    // once TearDown has destroyed the engine.
    ads = fake.get();
    t->engine().setAds(std::move(fake));
    WorldHooks::logEvent = [this](const std::string& name,
                                  const std::vector<AnalyticsParameter>& params) {
        events.push_back({name, params});
    };
    GameHooks::logAdEvent = [this](AdAction action, AdType type, const std::string& network,
                                   const std::string& unit) {
        adEvents.push_back({action, type, network, unit});
    };
    GameHooks::startTutorial = [this] { ++tutorialStarts; };
    GameHooks::loadWorkerRecords = [this] { ++workerRecordLoads; };
    GameHooks::startAttribution = [this](const std::string& token) {
        attributionTokens.push_back(token);
    };
}

void AdsTest::TearDown() {
    // The engine goes first, while the hooks can still be called. They capture this fixture, so
    // they must be cleared before it dies.
    t.reset();
    WorldHooks::logEvent = nullptr;
    GameHooks::logAdEvent = nullptr;
    GameHooks::startTutorial = nullptr;
    GameHooks::loadWorkerRecords = nullptr;
    GameHooks::startAttribution = nullptr;
    DataManager::ResetStatics();
    AdvertisingManager::ResetStatics();
}

void AdsTest::start() {
    t->engine().loadScene([](eng::Scene& s) {
        s.createObject("DataManager").addComponent<DataManager>();
        s.createObject("SoundManager").addComponent<SoundManager>().bgMusic = "audio/music.ogg";
        auto& m = s.createObject("AdvertisingManager").addComponent<AdvertisingManager>();
        m.interUnitId = INTER;
        m.rewardUnitId = REWARD;
        m.sdkKey = eng::Secret(SDK_KEY);
        m.attributionToken = eng::Secret(ATTRIBUTION_TOKEN);
        m.adNetworkName = "Test";
    });
    t->frame();
}

AdvertisingManager& AdsTest::manager() {
    return *AdvertisingManager::instance();
}

void AdsTest::advance(double seconds) {
    // Rounds because 0.3 / 0.1 is slightly below 3 in doubles, and a plain cast would run 2
    // frames.
    t->frames(static_cast<int>(std::lround(seconds / 0.1)), 0.1);
}

bool AdsTest::musicPlaying() {
    return t->engine().audio().musicPlaying();
}

// Copies in the order sent, so index 8 is the ninth event of that name.
std::vector<SentEvent> AdsTest::named(const std::string& name) const {
    std::vector<SentEvent> out;
    for (const SentEvent& e : events)
        if (e.name == name) out.push_back(e);
    return out;
}

}  // namespace services_testing
