/*
 * Runs a LocalAdService in each of its modes on a test engine and checks the exact callbacks it
 * raises, in order. ServiceRun gives the service to the engine and turns each callback into a line
 * of text; a test calls the service, steps frames, then takes the lines heard so far. Results
 * arrive in a later frame and not inside the call, so frames must pass before anything is taken.
 * The house-ad tests also drive the card through a UiTestDriver on the same engine, where time is
 * counted as 60 frames a second.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/ads/HouseAdCard.h"
#include "engine/ads/LocalAdService.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiTestDriver.h"
#include "support/TestEngine.h"

using eng::AdMode;
using eng::LocalAdService;
using testing_support::TestEngine;

namespace {

constexpr const char* UNIT = "unit";

// The local service on a test engine, with every callback written down in order.
struct ServiceRun {
    explicit ServiceRun(AdMode mode, bool cards = false, std::int32_t seed = 1,
                        std::filesystem::path dataDir = {})
        : t(std::move(dataDir)) {
        auto owned = std::make_unique<LocalAdService>(mode, seed, cards);
        // The raw pointer is kept before the move, since the engine owns the service from setAds()
        // on; it stays good while the engine keeps that service.
        service = owned.get();
        t.engine().setAds(std::move(owned));
        service->setHouseAds({}, {{"Title", "Text", ""}});
        eng::AdService& s = *service;
        // The handlers capture this, so a ServiceRun has to stay where it was built: a copy or a
        // move would leave them writing to the old object.
        s.onInitialized.add([this] { heard.push_back("initialised"); });
        s.onInterstitialLoaded.add([this](const std::string&) { heard.push_back("inter loaded"); });
        s.onInterstitialLoadFailed.add([this](const std::string&, int code) {
            heard.push_back("inter failed " + std::to_string(code));
        });
        s.onInterstitialDisplayFailed.add([this](const std::string&, int code) {
            heard.push_back("inter not shown " + std::to_string(code));
        });
        s.onInterstitialHidden.add([this](const std::string&) { heard.push_back("inter hidden"); });
        s.onRewardedLoaded.add([this](const std::string&) { heard.push_back("rv loaded"); });
        s.onRewardedLoadFailed.add([this](const std::string&, int code) {
            heard.push_back("rv failed " + std::to_string(code));
        });
        s.onRewardedDisplayed.add([this](const std::string&) { heard.push_back("rv displayed"); });
        s.onRewardedClicked.add([this](const std::string&) { heard.push_back("rv clicked"); });
        s.onRewardedHidden.add([this](const std::string&) { heard.push_back("rv hidden"); });
        // Label and amount both go into the text, so one unit of a reward labelled "reward" is
        // heard as "reward reward 1".
        s.onRewardReceived.add([this](const std::string&, const eng::AdReward& r) {
            heard.push_back("reward " + r.label + " " + std::to_string(r.amount));
        });
        t.engine().loadScene([](eng::Scene&) {});
    }
    // What was heard since the last call.
    std::vector<std::string> take() { return std::exchange(heard, {}); }

    TestEngine t;
    LocalAdService* service = nullptr;
    std::vector<std::string> heard;
};

using Heard = std::vector<std::string>;

}  // namespace

TEST(LocalAdServiceTest, InstantAdsAreReadyAtOnceAndEndAtTheNextFrame) {
    ServiceRun run(AdMode::Instant);
    run.service->initialize();
    EXPECT_TRUE(run.take().empty()) << "never inside the call";
    run.t.frame();
    EXPECT_EQ(run.take(), Heard{"initialised"});
    run.t.frames(5);
    EXPECT_TRUE(run.take().empty()) << "once for each initialize";

    run.service->loadRewardedAd(UNIT);
    run.service->loadInterstitial(UNIT);
    run.t.frame();
    EXPECT_EQ(run.take(), (Heard{"rv loaded", "inter loaded"}));
    EXPECT_TRUE(run.service->isRewardedAdReady(UNIT));
    // Showing uses up the loaded ad at once, before any frame has passed.
    run.service->showRewardedAd(UNIT);
    EXPECT_FALSE(run.service->isRewardedAdReady(UNIT));
    // Refused with -23 because the rewarded ad is still on. The refusal does not use up the loaded
    // interstitial, so the next show works without another load.
    run.service->showInterstitial(UNIT);  // one ad at a time
    run.t.frame();
    EXPECT_EQ(run.take(),
              (Heard{"rv displayed", "reward reward 1", "rv hidden", "inter not shown -23"}));
    run.service->showInterstitial(UNIT);
    run.t.frames(3);
    EXPECT_EQ(run.take(), Heard{"inter hidden"});
    run.service->showInterstitial(UNIT);
    run.t.frame();
    EXPECT_EQ(run.take(), Heard{"inter not shown -24"}) << "nothing loaded";
}

// Without ads each load is still answered, with failure 204 and in the order of the calls, so a
// caller is not left waiting.
TEST(LocalAdServiceTest, NoneIsNeverReady) {
    ServiceRun run(AdMode::None);
    run.service->initialize();
    run.service->loadInterstitial(UNIT);
    run.service->loadRewardedAd(UNIT);
    run.t.frames(3);
    EXPECT_EQ(run.take(), (Heard{"initialised", "inter failed 204", "rv failed 204"}));
    EXPECT_FALSE(run.service->isRewardedAdReady(UNIT));
    EXPECT_FALSE(run.service->isInterstitialReady(UNIT));
}

TEST(LocalAdServiceTest, FlakyLoadsFailInAPatternOfTheSeed) {
    // Gives the outcome of 40 loads as text, 'o' for loaded and 'x' for failed. Each call builds a
    // new service, so the sequence starts afresh from the seed.
    auto pattern = [](std::int32_t seed) {
        ServiceRun run(AdMode::Flaky, false, seed);
        std::string outcomes;
        for (int i = 0; i < 40; ++i) {
            run.service->loadRewardedAd(UNIT);
            run.t.frames(2);
            run.t.frames(70, 1.0 / 60.0);  // more than a load takes
            const Heard heard = run.take();
            EXPECT_EQ(heard.size(), 1u);
            // A load that was not answered counts as 'x', which also keeps heard[0] from being
            // read on an empty list.
            outcomes += !heard.empty() && heard[0] == "rv loaded" ? 'o' : 'x';
            // A loaded ad is shown and its callbacks thrown away, so the next round starts with
            // nothing ready and hears only its own load.
            if (run.service->isRewardedAdReady(UNIT)) {
                run.service->showRewardedAd(UNIT);
                run.t.frame();
                run.take();
            }
        }
        return outcomes;
    };
    const std::string first = pattern(7);
    EXPECT_EQ(pattern(7), first);
    EXPECT_NE(pattern(8), first);
    EXPECT_NE(first.find('o'), std::string::npos);
    EXPECT_NE(first.find("xx"), std::string::npos) << first << ": runs of failures to retry";
}

TEST(LocalAdServiceTest, AHouseInterstitialClosesOnlyAfterItsCountdown) {
    ServiceRun run(AdMode::HouseAds, true);
    eng::UiTestDriver ui(run.t.engine());
    run.service->loadInterstitial(UNIT);
    // One frame more than the 60 that make up the second of loading.
    run.t.frames(61);
    ASSERT_EQ(run.take(), Heard{"inter loaded"}) << "a house ad takes a second to load";
    run.service->showInterstitial(UNIT);
    ui.frames(1);
    ASSERT_NE(run.service->card(), nullptr);
    EXPECT_EQ(ui.labelText("HouseAd/Card/Countdown"), "3");
    EXPECT_FALSE(ui.isVisible("HouseAd/Card/Close"));
    EXPECT_TRUE(ui.isVisible("HouseAd/Card/Title"));
    // With the frame above this makes 151 frames, about 2.52 s, still short of the 3 s countdown.
    ui.frames(150);  // 2.5 s
    EXPECT_FALSE(ui.isVisible("HouseAd/Card/Close"));
    // Now 191 frames, about 3.18 s: the countdown is over and the button can be clicked.
    ui.frames(40);
    ASSERT_TRUE(ui.click("HouseAd/Card/Close")) << ui.lastError();
    ui.frames(2);
    EXPECT_EQ(run.take(), Heard{"inter hidden"});
    EXPECT_EQ(ui.find("HouseAd"), nullptr);
}

TEST(LocalAdServiceTest, AHouseVideoPaysOnlyWhenWatchedToTheEnd) {
    struct Case {
        const char* name;
        double closeAfter;  // seconds; < 0: not closed
        Heard heard;
    };
    const Case cases[] = {
        {"watched", -1, {"rv displayed", "reward reward 1", "rv hidden"}},
        {"closed after 2 s", 2, {"rv displayed", "rv hidden"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ServiceRun run(AdMode::HouseAds, true);
        eng::UiTestDriver ui(run.t.engine());
        run.service->loadRewardedAd(UNIT);
        run.t.frames(61);
        // Drops "rv loaded", so the expected lists start with the display.
        run.take();
        run.service->showRewardedAd(UNIT);
        ui.frames(60);
        EXPECT_EQ(ui.labelText("HouseAd/Card/Countdown"), "Reward in 4");
        // The video can be closed while it still counts, unlike the interstitial. For 2 s the sum
        // is 2 * 60 - 60 = 60 more frames on top of the 60 already run.
        if (c.closeAfter >= 0) {
            ui.frames(static_cast<int>(c.closeAfter * 60) - 60);
            ASSERT_TRUE(ui.click("HouseAd/Card/Close")) << ui.lastError();
        }
        // Five more seconds take the watched video past its end, where it closes without a click;
        // after an early close they would show a reward that came late.
        ui.frames(300);
        EXPECT_EQ(run.take(), c.heard);
        EXPECT_EQ(run.service->card(), nullptr);
    }
}

TEST(LocalAdServiceTest, ACardTakenAwayWithTheSceneStillEndsItsAd) {
    ServiceRun run(AdMode::HouseAds, true);
    eng::UiTestDriver ui(run.t.engine());
    run.service->loadRewardedAd(UNIT);
    run.t.frames(61);
    run.service->showRewardedAd(UNIT);
    ui.frames(2);
    ASSERT_TRUE(ui.click("HouseAd/Card/Action"));
    // The reload takes the card away in mid-video. The service must still report the ad as hidden,
    // or a game waiting for its end would hang, and it pays no reward.
    run.t.scene().requestReload();
    run.t.frames(2);
    EXPECT_EQ(run.take(), (Heard{"rv loaded", "rv displayed", "rv clicked", "rv hidden"}));
}

TEST(LocalAdServiceTest, RemoteVariablesComeFromTheDefaultsAndTheDataFoldersFile) {
    testing_support::ScratchDir scratch;
    // The temporary stream is closed at the end of the statement, so the text is on disk before
    // the service reads it.
    std::ofstream(scratch.path() / "remote-config.json")
        << R"({"interDelay": 12, "ab_newfeatures": 1})";
    ServiceRun run(AdMode::None, false, 1, scratch.path());
    run.service->remoteVariables().setDefaults({{"interDelay", "120"}, {"bucketName", "house"}});
    EXPECT_EQ(run.service->getRemoteVariable("interDelay"), "120") << "the file is read at start";
    run.service->initialize();
    // The file wins over the default of 120, and its JSON number is read back as text. A name
    // found only in the defaults keeps its value, and one found in neither gives the caller's
    // fallback.
    EXPECT_EQ(run.service->getRemoteVariable("interDelay"), "12");
    EXPECT_EQ(run.service->getRemoteVariable("ab_newfeatures"), "1");
    EXPECT_EQ(run.service->getRemoteVariable("bucketName"), "house");
    EXPECT_EQ(run.service->getRemoteVariable("other", "-"), "-");

    // Valid JSON, but an array where named values are needed: it is reported as one error that
    // names the file.
    std::ofstream(scratch.path() / "remote-config.json") << "[1]";
    testing_support::LogCapture log;
    ServiceRun bad(AdMode::None, false, 1, scratch.path());
    bad.service->initialize();
    ASSERT_EQ(log.errors().size(), 1u);
    EXPECT_NE(log.errors()[0].find("remote-config.json"), std::string::npos) << log.errors()[0];
}
