#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "core/GameHooks.h"
#include "engine/Analytics.h"
#include "engine/Attribution.h"
#include "engine/render/SpriteLibrary.h"
#include "persistence/DataManager.h"
#include "services/AnalyticManager.h"
#include "services/ReviewService.h"
#include "support/TestEngine.h"

namespace services_testing {

// A store review service whose answers the test chooses; it counts the calls.
class FakeReviewService : public smokestack::ReviewService {
public:
    std::string requestError;  // empty: the request succeeds
    std::string launchError;
    int requests = 0;
    int launches = 0;

    eng::Future<smokestack::ReviewResult> RequestReviewFlow() override {
        ++requests;
        eng::Future<smokestack::ReviewResult> f;
        f.set({requestError, smokestack::ReviewTicket{requests}});
        return f;
    }
    eng::Future<smokestack::ReviewResult> LaunchReviewFlow(
        const smokestack::ReviewTicket&) override {
        ++launches;
        eng::Future<smokestack::ReviewResult> f;
        f.set({launchError, {}});
        return f;
    }
};

// A test engine whose services record in memory, with the shared records and hooks cleared
// before and after.
class ServicesTest : public ::testing::Test {
protected:
    testing_support::TestEngine t;

    void SetUp() override {
        clear();
        if (const char* content = std::getenv("SMOKESTACK_CONTENT_DIR"))
            eng::SpriteLibrary::shared().setRoot(content);
    }
    void TearDown() override { clear(); }
    static void clear() {
        smokestack::DataManager::ResetStatics();
        smokestack::AnalyticManager::ResetStatics();
        smokestack::WorldHooks::logEvent = nullptr;
        smokestack::WorldHooks::levelStart = nullptr;
        smokestack::GameHooks::showFreeGift = nullptr;
        smokestack::GameHooks::openShop = nullptr;
        smokestack::GameHooks::lotTimers = nullptr;
        smokestack::GameHooks::registerNotificationBuilders = nullptr;
    }

    eng::RecordingAnalytics& analytics() {
        return dynamic_cast<eng::RecordingAnalytics&>(t.engine().analytics());
    }
    eng::RecordingAttribution& attribution() {
        return dynamic_cast<eng::RecordingAttribution&>(t.engine().attribution());
    }
    // The design events as texts ("name" or "name=number"), in order.
    std::vector<std::string> design() {
        auto texts = analytics().designTexts();
        return {texts.begin(), texts.end()};
    }
    // Collection on, as after the start-up check.
    void collect() { t.engine().analytics().enableCollection(); }
};

}  // namespace services_testing
