/*
 * Plays the ad service's side by hand: a test raises the fake's callbacks, moves game time on, and
 * checks the calls that reached the service, the events sent, the saved counters and the music.
 * Loading begins once onInitialized is raised after start(), so the tests that depend on loads do
 * both in that order. Whether an ad is ready is a flag the test sets on the fake, separate from
 * the loaded callbacks. Pacing and retries depend on game time, so the order of advance() calls
 * and callbacks matters.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "AdsFixture.h"
#include "engine/Engine.h"
#include "engine/PrefsStore.h"
#include "persistence/DataManager.h"
#include "services/AdvertisingManager.h"

using namespace smokestack;
using services_testing::AdsTest;
using services_testing::FakeAdService;
using RVReward = AdvertisingManager::RVReward;

TEST_F(AdsTest, NothingLoadsOrStartsBeforeTheServiceSaysItIsReady) {
    // Capturing starts before the scene loads, so the checks for the key and the token at the end
    // also cover what start-up logs.
    testing_support::LogCapture log;
    start();
    EXPECT_EQ(ads->initializeCalls, 1);
    EXPECT_EQ(ads->sdkKey, SDK_KEY);
    advance(5);
    // The service has been initialized by now, but that is counted in initializeCalls and not
    // listed in calls, so an empty list means no load was asked for.
    EXPECT_TRUE(ads->calls.empty());
    EXPECT_EQ(tutorialStarts, 0);
    EXPECT_FALSE(t->engine().prefs().hasKey("ab_newfeatures2"));

    ads->onInitialized.raise();
    ASSERT_EQ(ads->calls.size(), 2u);
    EXPECT_EQ(ads->calls[0].what, "load interstitial");
    EXPECT_EQ(ads->calls[0].unit, INTER);
    EXPECT_EQ(ads->calls[1].what, "load rewarded");
    EXPECT_EQ(ads->calls[1].unit, REWARD);
    EXPECT_EQ(count("rv_load_attempt"), 1);
    EXPECT_EQ(attributionTokens, std::vector<std::string>{ATTRIBUTION_TOKEN});
    EXPECT_EQ(tutorialStarts, 1);
    EXPECT_TRUE(t->engine().prefs().hasKey("ab_newfeatures2")) << "the remote configuration ran";

    // A second manager neither starts the service again nor answers its callback.
    t->scene().createObject("Second").addComponent<AdvertisingManager>();
    EXPECT_EQ(ads->initializeCalls, 1);
    EXPECT_EQ(AdvertisingManager::instance(), &manager());
    // Both managers exist at this point. Unchanged counts show that the first does not load again
    // and that the second does not answer in its place.
    ads->onInitialized.raise();
    EXPECT_EQ(tutorialStarts, 1) << "a repeated callback is not answered again";
    EXPECT_EQ(ads->calls.size(), 2u);
    EXPECT_FALSE(log.contains(SDK_KEY)) << "the key is never written to the log";
    EXPECT_FALSE(log.contains(ATTRIBUTION_TOKEN));
}

TEST_F(AdsTest, FailedLoadsAreRetriedAfterTwoToTheFailuresUpToSixtyFourSeconds) {
    // The delay after failure n is 2^n seconds, held at 64: the sixth failure gives 2^6 = 64, and
    // the seventh would give 128 but stays at 64.
    const double expected[] = {2, 4, 8, 16, 32, 64, 64, 64, 64};
    struct Kind {
        const char* load;
        std::function<void(FakeAdService&)> fail;
        std::function<void(FakeAdService&)> succeed;
    };
    // The rewarded pass begins with the interstitial count standing at one failure. It still
    // expects 2 s first, not 4, so the two kinds must keep separate counts.
    const Kind kinds[] = {
        {"load interstitial",
         [](FakeAdService& a) { a.onInterstitialLoadFailed.raise(INTER, 204); },
         [](FakeAdService& a) { a.onInterstitialLoaded.raise(INTER); }},
        {"load rewarded", [](FakeAdService& a) { a.onRewardedLoadFailed.raise(REWARD, 204); },
         [](FakeAdService& a) { a.onRewardedLoaded.raise(REWARD); }},
    };
    start();
    ads->onInitialized.raise();
    for (const Kind& kind : kinds) {
        SCOPED_TRACE(kind.load);
        for (int failure = 1; failure <= 9; ++failure) {
            SCOPED_TRACE(failure);
            const int loads = ads->count(kind.load);
            kind.fail(*ads);
            // Brackets the retry by 0.2 s on both sides, which leaves room for the 0.1 s frames.
            // For the first failure nothing may load by 1.8 s, and the load must have come by 2.2
            // s.
            advance(expected[failure - 1] - 0.2);
            EXPECT_EQ(ads->count(kind.load), loads) << "too early";
            advance(0.4);
            // Exactly one more load: a failure must not leave two retries scheduled.
            EXPECT_EQ(ads->count(kind.load), loads + 1);
        }
        // A load that succeeds starts the count again.
        kind.succeed(*ads);
        const int loads = ads->count(kind.load);
        // The tenth failure follows a success, so the retry is due after 2 s again. Had the count
        // carried on, it would take 64 s and the check at 2.2 s would fail.
        kind.fail(*ads);
        advance(2.2);
        EXPECT_EQ(ads->count(kind.load), loads + 1);
    }

    // Nine failures in the loop and one after the success make 10. A successful load resets the
    // retry count but not this saved total, which load failures raise despite its name.
    EXPECT_EQ(DataManager::saveData.interFailedDisplayCount, 10);
    const auto interFailures = named("interstitial_failed_display");
    ASSERT_EQ(interFailures.size(), 10u);
    EXPECT_EQ(interFailures[8].number("interstitial_failed_display"), 9);
    EXPECT_EQ(interFailures[8].text("errorCode"), "204");
    EXPECT_EQ(interFailures[8].text("adUnitId"), INTER);
    const auto rvFailures = named("rv_failed_load");
    ASSERT_EQ(rvFailures.size(), 10u);
    // The rewarded event spells its parameters in lower case, unlike adUnitId and errorCode above.
    // The lookup is exact, so the spellings cannot be swapped.
    EXPECT_EQ(rvFailures[8].number("rv_failed_load"), 9);
    EXPECT_EQ(rvFailures[8].text("adunitid"), REWARD);
    EXPECT_EQ(rvFailures[8].text("errorcode"), "204");
    // One and not ten, because the successful load set the retry count back before the last
    // failure.
    EXPECT_EQ(manager().retryAttemptRV, 1);
    EXPECT_EQ(AdvertisingManager::RetryDelay(0), 1) << "the formula itself, below one failure";
}

TEST_F(AdsTest, InterstitialsShowOnlyWhenReadyPacedAndPastTheLevel) {
    struct Case {
        const char* name;
        bool ready;
        int level;
        int minLevel;
        int delay;
        double afterDismissal;  // < 0: no interstitial yet this launch
        bool rewardInstead;     // the last thing was a video reward, not a dismissal
        bool shown;
    };
    // Before any interstitial the delay still applies: 5 s counts as met at launch, 12 s does not.
    // A video reward restarts the same wait as a dismissal. A minimum equal to the level is not
    // enough: level 1 with minimum 1 and level 10 with minimum 10 stay hidden, while level 11 with
    // minimum 1 shows.
    const Case cases[] = {
        {"nothing loaded", false, 11, 0, 5, -1, false, false},
        {"first of the launch, at once with delay 5", true, 1, 0, 5, -1, false, true},
        {"first of the launch, delay 12: not in the first 2 s", true, 1, 0, 12, -1, false, false},
        {"3 s after the last one, delay 5", true, 11, 0, 5, 3, false, false},
        {"6 s after the last one, delay 5", true, 11, 0, 5, 6, false, true},
        {"3 s after a video reward, delay 5", true, 11, 0, 5, 3, true, false},
        {"lot 0 built (level 1), min 1", true, 1, 1, 5, -1, false, false},
        {"lot 1 built (level 11), min 1", true, 11, 1, 5, -1, false, true},
        {"last floor of lot 0 (level 10), min 10", true, 10, 10, 5, -1, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Gives the row a new engine, cleared statics and empty records. The framework's own SetUp
        // and TearDown still pair up around the loop.
        TearDown();
        SetUp();
        start();
        ads->onInitialized.raise();
        // Set after start-up and the service's callback, so nothing done there can overwrite the
        // row's values.
        DataManager::abData.interDelay = c.delay;
        DataManager::abData.interMinLevelShow = c.minLevel;
        DataManager::saveData.level = c.level;
        if (c.afterDismissal >= 0) {
            // Moves well away from the launch, so that the wait under test is measured from the
            // dismissal or the reward raised next.
            advance(20);
            if (c.rewardInstead) {
                ads->rewardedReady = true;
                // No callback is passed, so this also needs the manager to accept a reward report
                // with nothing to run.
                manager().showRewardedVideo(RVReward::Boost, nullptr);
                ads->onRewardReceived.raise(REWARD, {});
            } else {
                ads->onInterstitialHidden.raise(INTER);
            }
            advance(c.afterDismissal);
        }
        ads->interstitialReady = c.ready;
        const int countBefore = DataManager::saveData.interCount;
        WorldHooks::requestInterstitial();  // as the factory world asks
        EXPECT_EQ(ads->count("show interstitial"), c.shown ? 1 : 0);
        EXPECT_EQ(DataManager::saveData.interCount, countBefore + (c.shown ? 1 : 0));
        EXPECT_EQ(count("interstitial_shown"), c.shown ? 1 : 0);
    }
}

TEST_F(AdsTest, AShownInterstitialIsCountedAndHoldsTheMusicUntilItIsHidden) {
    start();
    ads->onInitialized.raise();
    ASSERT_TRUE(musicPlaying());
    ads->interstitialReady = true;
    manager().showIntersitital();
    EXPECT_EQ(DataManager::saveData.interCount, 1);
    ASSERT_EQ(count("interstitial_shown"), 1);
    EXPECT_EQ(named("interstitial_shown")[0].number("interstitial_shown"), 1);
    EXPECT_FALSE(musicPlaying());
    const int loads = ads->count("load interstitial");

    ads->onInterstitialHidden.raise(INTER);
    EXPECT_TRUE(musicPlaying());
    EXPECT_EQ(named("interstitial_finished").at(0).number("interstitial_finished"), 1);
    EXPECT_EQ(ads->count("load interstitial"), loads + 1) << "the next one loads";
    // The pacing clock is set when the ad is hidden, so the time spent watching it does not use up
    // the delay.
    EXPECT_FLOAT_EQ(AdvertisingManager::lastIntersititalTime, t->time().time());
    ASSERT_FALSE(adEvents.empty());
    // The last ad event is a request because hiding one interstitial asks for the next.
    EXPECT_EQ(adEvents.back().action, AdAction::Request);
    EXPECT_EQ(adEvents.back().network, "Test");

    // The record is looked at a frame later, and the count must still be 1: saving must not count
    // the ad again.
    t->frame();
    EXPECT_EQ(DataManager::saveData.interCount, 1);
    EXPECT_NE(DataManager::jsonSaveData.find("\"interCount\":1"), std::string::npos)
        << "the counter is in the saved record";

    // One that fails to show gives the music back too, and the next one loads.
    advance(200);
    ads->interstitialReady = true;
    manager().showIntersitital();
    // The music stops when the show is asked for, before the service reports an outcome, so the
    // failure callback has to bring it back.
    EXPECT_FALSE(musicPlaying());
    ads->onInterstitialDisplayFailed.raise(INTER, -24);
    EXPECT_TRUE(musicPlaying());
    // One load came from the interstitial that was hidden and one from this failed display.
    EXPECT_EQ(ads->count("load interstitial"), loads + 2);
}

// Reports arrive at 0, 2 and 6 s after the first. The third counts although it comes just 4 s
// after the second, so the five seconds run from the last counted reward, not from the last
// report.
TEST_F(AdsTest, ARewardWithinFiveSecondsOfTheLastIsPaidButNotCountedAgain) {
    start();
    ads->onInitialized.raise();
    advance(1);
    int paid = 0;
    ads->rewardedReady = true;
    manager().showRewardedVideo(RVReward::SpinWheel, [&] { ++paid; });
    EXPECT_EQ(ads->count("show rewarded"), 1);
    EXPECT_FALSE(musicPlaying());

    ads->onRewardReceived.raise(REWARD, {});
    advance(2);
    ads->onRewardReceived.raise(REWARD, {});  // the same video, reported twice
    EXPECT_EQ(paid, 2) << "the reward runs every time";
    EXPECT_EQ(DataManager::saveData.rewardedVideoCount, 1);
    ASSERT_EQ(count("rv_finished"), 1);
    const auto finished = named("rv_finished")[0];
    // The total is sent after it was raised, hence 1, whereas the spin wheel's own number is 0 for
    // its first video.
    EXPECT_EQ(finished.number("rv_finished"), 1);
    EXPECT_EQ(finished.number("spinwheel"), 0);
    EXPECT_EQ(finished.text("rv_type"), "spinwheel");
    ASSERT_EQ(count("rv_finished_spinwheel"), 1);
    EXPECT_EQ(named("rv_finished_spinwheel")[0].number("rv_finished_spinwheel"), 0);

    advance(4);  // 6 s after the counted one
    ads->onRewardReceived.raise(REWARD, {});
    EXPECT_EQ(DataManager::saveData.rewardedVideoCount, 2);
    EXPECT_EQ(paid, 3);

    // The reward and the closing of the video are separate callbacks; the music is expected back
    // after the closing.
    ads->onRewardedHidden.raise(REWARD);
    EXPECT_TRUE(musicPlaying());
    EXPECT_EQ(count("rv_dismissed"), 1);
}

TEST_F(AdsTest, AVideoAskedForWhileNoneIsReadyShowsNothingAndPaysNothing) {
    testing_support::LogCapture log;
    start();
    ads->onInitialized.raise();
    int paid = 0;
    manager().showRewardedVideo(RVReward::CrateGems, [&] { ++paid; });
    EXPECT_TRUE(log.contains("show rv: CrateGems, is ready: False"));
    EXPECT_EQ(ads->count("show rewarded"), 0);
    EXPECT_EQ(paid, 0);
    // The music must not be stopped for a video that never opens, as no hidden callback would
    // follow to start it again.
    EXPECT_TRUE(musicPlaying());
    EXPECT_FALSE(manager().isRVReady());
    ads->rewardedReady = true;
    EXPECT_TRUE(manager().isRVReady());
    // The reward asked for stays the pending one: a late report pays it.
    ads->onRewardReceived.raise(REWARD, {});
    EXPECT_EQ(paid, 1);
}

TEST_F(AdsTest, TheManagerLeavesTheServiceAloneOnceItIsGone) {
    start();
    ads->onInitialized.raise();
    // Leaves a retry pending, so the manager is taken down while it still has a load to make.
    ads->onInterstitialLoadFailed.raise(INTER, 204);
    const int loads = ads->count("load interstitial");
    t->engine().quit();
    // An empty hook matters here: one left set would call into a manager that no longer exists.
    EXPECT_FALSE(WorldHooks::requestInterstitial);
    // The fake outlives quit() because the fixture still holds the engine. Raising its callbacks
    // shows that the manager no longer listens to them.
    ads->onInitialized.raise();
    ads->onInterstitialHidden.raise(INTER);
    EXPECT_EQ(ads->count("load interstitial"), loads);
}

TEST_F(AdsTest, TheBannerShowsOnlyWhenTheRemoteRecordAsksForIt) {
    start();
    manager().bannerUnitId = "banner-unit";
    // The unwanted pass comes first, while no banner has been created yet; both passes use the
    // same manager.
    for (bool wanted : {false, true}) {
        SCOPED_TRACE(wanted);
        ads->calls.clear();
        adEvents.clear();
        DataManager::abData.bannerShouldShow = wanted;
        manager().InitializeBannerAds();
        manager().SetBannerActive(true);
        manager().SetBannerActive(false);
        // When the banner is not wanted, SetBannerActive(true) turns into a hide, which gives two
        // hides and no create. An ad event is expected for the show alone.
        const std::vector<std::string> expected =
            wanted ? std::vector<std::string>{"create banner", "show banner", "hide banner"}
                   : std::vector<std::string>{"hide banner", "hide banner"};
        std::vector<std::string> calls;
        for (const auto& c : ads->calls)
            calls.push_back(c.what);
        EXPECT_EQ(calls, expected);
        ASSERT_EQ(adEvents.size(), wanted ? 1u : 0u);
        if (wanted) {
            EXPECT_EQ(adEvents[0].action, AdAction::Show);
            EXPECT_EQ(adEvents[0].type, AdType::Banner);
        }
    }
}
