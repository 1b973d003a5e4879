#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "FakeAdService.h"
#include "core/GameHooks.h"
#include "support/TestEngine.h"

namespace smokestack {
class AdvertisingManager;
}

namespace services_testing {

// One analytics event as the funnel got it.
struct SentEvent {
    std::string name;
    std::vector<smokestack::AnalyticsParameter> params;

    // The parameter's number, or its text; NaN / "" when it is missing or of the other kind.
    double number(const std::string& param) const;
    std::string text(const std::string& param) const;
    bool has(const std::string& param) const;
};

struct SentAdEvent {
    smokestack::AdAction action;
    smokestack::AdType type;
    std::string network;
    std::string unit;
};

// A scene with the data manager, the sound manager and the advertising manager on a fake ad
// service; every analytics event, ad event and tutorial start is caught.
class AdsTest : public ::testing::Test {
protected:
    static constexpr const char* INTER = "inter-unit";
    static constexpr const char* REWARD = "reward-unit";
    static constexpr const char* SDK_KEY = "sdk-key-do-not-show";
    static constexpr const char* ATTRIBUTION_TOKEN = "attribution-token-do-not-show";

    void SetUp() override;
    void TearDown() override;

    // Loads the scene and runs a frame (the manager is created and starts the service).
    void start();
    smokestack::AdvertisingManager& manager();
    // Game time moves on by `seconds` (frames of 0.1 s).
    void advance(double seconds);
    bool musicPlaying();

    std::vector<SentEvent> named(const std::string& name) const;
    int count(const std::string& name) const { return static_cast<int>(named(name).size()); }

    std::unique_ptr<testing_support::TestEngine> t;  // a new one for each case
    FakeAdService* ads = nullptr;
    std::vector<SentEvent> events;
    std::vector<SentAdEvent> adEvents;
    int tutorialStarts = 0;
    int workerRecordLoads = 0;
    std::vector<std::string> attributionTokens;  // the attribution service's starts
};

}  // namespace services_testing
