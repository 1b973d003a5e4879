/*
 * Follows analytics from the logging call to what the recording services received. An event fans
 * out into one design event for each of its entries, then the shared context entries, then its
 * bare name, and the tests compare these texts in order. AnalyticsTest::load() builds the scene,
 * lets the manager start and clears the records, so that start-up events stay out of the
 * comparisons. The launch and frame-rate tests build an engine for each row and reset the statics
 * first, because static state outlives an engine.
 */
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "ServicesFixture.h"
#include "engine/PrefsStore.h"
#include "persistence/Keys.h"
#include "progression/AgesManager.h"
#include "services/AnalyticsSetting.h"
#include "services/ReviewPrompt.h"
#include "services/ZevAnalyticsManager.h"
#include "ui/audio/HapticButton.h"
#include "world/Lot.h"
#include "world/LotSelector.h"

using namespace smokestack;
using services_testing::FakeReviewService;
using services_testing::ServicesTest;
using testing_support::LogCapture;
using testing_support::TestEngine;

namespace {

using Texts = std::vector<std::string>;

// Name, model and system, in this order; context() repeats the three texts, so change both
// together.
const eng::DeviceInfo kDevice{"Pixel Box", "Model 7", "Linux 6.1"};

// The context entries every event ends with, after its own, on lot 0 of the first age.
Texts context(const std::string& event, int lot = 0, int level = 1) {
    // A colon precedes a text value and an equals sign a number. The order counts, since whole
    // lists are compared and one test removes the level entry by its index.
    return {event + ":age:Modern Times",
            event + ":factory_index=" + std::to_string(lot),
            event + ":level=" + std::to_string(level),
            event + ":current_game_state=0",
            event + ":device_name:Pixel Box",
            event + ":device_model:Model 7",
            event + ":device_os:Linux 6.1"};
}

// Takes the first list by value, so the caller's copy stays as it was and calls can be nested.
Texts concat(Texts a, const Texts& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The first age ("Modern Times") and a lot selector.
class AnalyticsTest : public ServicesTest {
protected:
    // Not owned: it belongs to the loaded scene, and the next load() replaces it.
    LotSelector* selector = nullptr;

    void load(bool withManager = true) {
        t.engine().setDevice(kDevice);
        t.engine().loadScene([&](eng::Scene& s) {
            auto age = std::make_shared<Age>();
            age->ageName = "Modern Times";
            s.createObject("Ages").addComponent<AgesManager>().ages = {age};
            selector = &s.createObject("LotSelector").addComponent<LotSelector>();
            if (withManager) s.createObject("Analytics").addComponent<AnalyticManager>();
        });
        // The manager starts in this frame and enables collection; without it, later events would
        // not be recorded.
        t.frame();
        // Selects the lot before the records are cleared, so anything this sends is dropped along
        // with the start-up events.
        selector->SetCurrent(0);
        analytics().clear();
        attribution().clear();
    }
};

}  // namespace

TEST_F(AnalyticsTest, SwitchLotFansOutIntoOneDesignEventPerEntryThenTheBareName) {
    load();
    // Moves factory_index to 2 while the level stays 1, which shows that the index comes from the
    // selected lot.
    selector->SetCurrent(2);
    LogCapture log;
    AnalyticManager::logEvent(
        "SwitchLot", {{"Direction", std::string("Left")}, {"Method", std::string("Button")}});
    EXPECT_EQ(design(), concat({"SwitchLot:Direction:Left", "SwitchLot:Method:Button"},
                               concat(context("SwitchLot", 2), {"SwitchLot"})));
    // The attribution service gets the bare name once, without the entries the design events were
    // split into.
    EXPECT_EQ(attribution().tokens(), std::deque<std::string>{"SwitchLot"});
    EXPECT_TRUE(log.contains("SwitchLot:factory_index:2"));
    EXPECT_TRUE(log.contains("logged SwitchLot customParams: Direction: Left, Method: Button"));
}

TEST_F(AnalyticsTest, ValuesAndParametersBecomeNumbersWhenTheirTextIsADecimalNumber) {
    load();
    struct Case {
        const char* name;
        AnalyticsValue value;
        Texts own;  // the design events before the context
        const char* debug;
    };
    // The whole text has to be a finite decimal number: "-1e3" becomes -1000, while "12 apples",
    // "nan" and the empty text stay text. A single value is filed under the event's own name,
    // hence "E:E". The log keeps the text as it was given, so "-1e3" appears there unchanged.
    const Case cases[] = {
        {"E", 12.5, {"E:E=12.5"}, "logged E value: 12.5"},
        {"E", 3.0, {"E:E=3"}, "logged E value: 3"},
        {"E", std::string("12.5"), {"E:E=12.5"}, "logged E value: 12.5"},
        {"E", std::string("-1e3"), {"E:E=-1000"}, "logged E value: -1e3"},
        {"E", std::string("abc"), {"E:E:abc"}, "logged E value: abc"},
        {"E", std::string(""), {"E:E:"}, "logged E value: "},
        {"E", std::string("nan"), {"E:E:nan"}, "logged E value: nan"},
        {"E", std::string("12 apples"), {"E:E:12 apples"}, "logged E value: 12 apples"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.debug);
        analytics().clear();
        LogCapture log;
        AnalyticManager::logEvent(c.name, c.value);
        EXPECT_EQ(design(), concat(c.own, concat(context("E"), {"E"})));
        EXPECT_TRUE(log.contains(c.debug));
    }
}

TEST_F(AnalyticsTest, AParameterNamedLikeAContextEntryGivesWayToItInPlace) {
    load();
    DataManager::saveData.level = 21;
    // The context's level, 21, replaces the caller's 99 but keeps its first place. Of the two x
    // entries the later value wins, also in the earlier one's place, so the result starts with
    // level=21 and then x=2.
    AnalyticManager::logEvent("E", {{"level", 99.0}, {"x", std::string("y")}, {"x", 2.0}});
    Texts expected = {"E:level=21", "E:x=2"};
    Texts rest = context("E", 0, 21);
    // Index 2 is the level, after the age and the factory index.
    rest.erase(rest.begin() + 2);  // "level" is already in place
    EXPECT_EQ(design(), concat(expected, concat(rest, {"E"})));
}

TEST_F(AnalyticsTest, NothingIsKeptBeforeTheStartCheckOrWhileThePlayerSwitchedAnalyticsOff) {
    {
        TestEngine fresh;
        fresh.engine().loadScene([](eng::Scene&) {});
        auto& recorded = dynamic_cast<eng::RecordingAnalytics&>(fresh.engine().analytics());
        // logEvent is static and can be called with no manager in the scene; the event is then
        // dropped.
        AnalyticManager::logEvent("Early");
        EXPECT_TRUE(recorded.events().empty()) << "collection is enabled by the start-up check";
    }

    load();  // the manager's start enables collection
    AnalyticManager::logEvent("On");
    EXPECT_EQ(design().back(), "On");

    AnalyticsSetting::setEnabled(false);
    analytics().clear();
    attribution().clear();
    AnalyticManager::logEvent("Off");
    EXPECT_TRUE(analytics().events().empty());
    EXPECT_TRUE(attribution().tokens().empty());
    // The default passed here is 1, so a result of 0 proves that the choice was really stored.
    EXPECT_EQ(t.engine().prefs().getInt(keys::kAnalyticsEnabled, 1), 0);

    // The manager's start normally enables collection, so it has to respect the stored choice, or
    // a restart would undo the player's setting.
    load();  // a new start keeps the choice
    AnalyticManager::logEvent("StillOff");
    EXPECT_TRUE(analytics().events().empty());
    AnalyticsSetting::setEnabled(true);
    AnalyticManager::logEvent("Back");
    EXPECT_EQ(design().back(), "Back");
}

TEST_F(AnalyticsTest, LevelsSendAProgressionEventAndANamedEventWithTheirParameters) {
    load();
    struct Case {
        LevelAction action;
        int stars, time;
        eng::ProgressionStatus status;
        Texts own;
    };
    // -1 means that a value was not given, and its parameter is left out. Zero is a real value:
    // the completed level sends both stars=0 and level_time=0. A replay has no progression status
    // of its own and is sent as Undefined.
    const Case cases[] = {
        {LevelAction::Start, -1, -1, eng::ProgressionStatus::Start, {"level_start:level_start=7"}},
        {LevelAction::Replay,
         3,
         -1,
         eng::ProgressionStatus::Undefined,
         {"level_replay:level_replay=7", "level_replay:stars=3"}},
        {LevelAction::Fail,
         -1,
         40,
         eng::ProgressionStatus::Fail,
         {"level_fail:level_fail=7", "level_fail:level_time=40"}},
        {LevelAction::Complete,
         0,
         0,
         eng::ProgressionStatus::Complete,
         {"level_complete:level_complete=7", "level_complete:stars=0",
          "level_complete:level_time=0"}},
    };
    for (const Case& c : cases) {
        analytics().clear();
        AnalyticManager::logLevel(7, c.action, c.stars, c.time);
        ASSERT_FALSE(analytics().events().empty());
        // The progression event must come first; it is a separate kind and does not appear in
        // design().
        const auto& progression = analytics().events().front();
        EXPECT_EQ(progression.kind, eng::AnalyticsEvent::Kind::Progression);
        EXPECT_EQ(progression.status, c.status);
        EXPECT_EQ(progression.scope, "global");
        EXPECT_EQ(progression.name, "7");
        // Cuts the event name out of the first expected text: "level_start:level_start=7" gives
        // "level_start".
        const std::string name = c.own.front().substr(0, c.own.front().find(':'));
        EXPECT_EQ(design(), concat(c.own, concat(context(name), {name})));
    }
}

TEST_F(AnalyticsTest, TheWorldsHooksReachTheManagerWhileItExists) {
    load();
    ASSERT_TRUE(WorldHooks::logEvent && WorldHooks::levelStart);
    WorldHooks::levelStart(11, -1, -1);
    EXPECT_EQ(analytics().events().front().name, "11");
    EXPECT_EQ(design().front(), "level_start:level_start=11");
    analytics().clear();
    // With no parameters of its own, an event still sends the context entries and its bare name.
    WorldHooks::logEvent("TimeMachineScreen", {});
    EXPECT_EQ(design(), concat(context("TimeMachineScreen"), {"TimeMachineScreen"}));

    // The haptics switch reports through the same hook.
    analytics().clear();
    // The first toggle switches haptics off, hence Disabled.
    t.scene().createObject("Haptic").addComponent<HapticButton>().ChangeHaptic();
    EXPECT_EQ(design().front(), "Haptic:Status:Disabled");

    // Destroyed at once, so the hooks must already be empty on the next line, without a frame in
    // between.
    t.scene().destroyImmediate(AnalyticManager::instance()->gameObject());
    EXPECT_FALSE(WorldHooks::logEvent);
    EXPECT_FALSE(WorldHooks::levelStart);
}

TEST_F(AnalyticsTest, AdEventsGoToTheServicesUnchanged) {
    load();
    AnalyticManager::logAdEvent(eng::AdAction::RewardReceived, eng::AdType::RewardedVideo,
                                "HouseAds", "rv-unit");
    // Exactly one event: ad events get no context entries and no bare name.
    ASSERT_EQ(analytics().events().size(), 1u);
    const auto& e = analytics().events().front();
    EXPECT_EQ(e.kind, eng::AnalyticsEvent::Kind::Ad);
    EXPECT_EQ(e.action, eng::AdAction::RewardReceived);
    EXPECT_EQ(e.adType, eng::AdType::RewardedVideo);
    EXPECT_EQ(e.network, "HouseAds");
    EXPECT_EQ(e.name, "rv-unit");
    EXPECT_TRUE(attribution().tokens().empty());
}

// ---- start rules -------------------------------------------------------------------------------

TEST(AnalyticsStart, EveryStartCountsALaunchAndTheThirdAsksForAReview) {
    struct Case {
        const char* what;
        int launchesBefore;
        bool reviewAsked;
        bool giftCollected;  // the "FreeGift" entry exists
        bool giftExists;     // the game has a free gift (its hook is set)
        int reviews;         // review flows requested
        int gifts;           // free gifts shown
    };
    // The review is due when the count reaches exactly 3, so a start with 2 launches behind it
    // qualifies and one with 3 does not. A free gift that exists but was never shown takes the
    // review's place on that launch. Without such a gift, or once it is collected, the review is
    // asked for unless that was done before.
    const Case cases[] = {
        {"first launch", 0, false, false, true, 0, 0},
        {"second launch", 1, false, false, true, 0, 0},
        {"third launch, gift collected", 2, false, true, true, 1, 0},
        {"third launch, gift never shown", 2, false, false, true, 0, 1},
        {"third launch, no free gift in the game", 2, false, false, false, 1, 0},
        {"third launch, review asked already", 2, true, true, true, 0, 0},
        {"fourth launch", 3, false, true, true, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The statics carry over from the previous row, so they are cleared before the engine is
        // built, and the row's values are set before the scene loads and the start rules read
        // them.
        DataManager::ResetStatics();
        AnalyticManager::ResetStatics();
        TestEngine t;
        DataManager::saveData.launchCount = c.launchesBefore;
        DataManager::saveData.reviewDidAsk = c.reviewAsked;
        // A level no launch event would produce by itself, so the checks can tell the temporary 0
        // of a first launch from the restored value.
        DataManager::saveData.level = 31;
        if (c.giftCollected) t.engine().prefs().setInt(keys::kFreeGift, 1);
        int gifts = 0;
        GameHooks::showFreeGift = nullptr;
        // Captures a local of this row, so the hook has to be cleared before the row ends.
        if (c.giftExists) GameHooks::showFreeGift = [&] { ++gifts; };
        auto review = std::make_shared<FakeReviewService>();
        t.engine().loadScene([&](eng::Scene& s) {
            s.createObject("Review").addComponent<ReviewPrompt>().reviewManager = review;
            s.createObject("Analytics").addComponent<AnalyticManager>();
        });
        t.frames(2);
        EXPECT_EQ(DataManager::saveData.launchCount, c.launchesBefore + 1);
        EXPECT_EQ(review->requests, c.reviews);
        EXPECT_EQ(review->launches, c.reviews);
        EXPECT_EQ(gifts, c.gifts);
        EXPECT_EQ(DataManager::saveData.reviewDidAsk, c.reviewAsked || c.reviews > 0);
        EXPECT_EQ(DataManager::saveData.level, 31) << "the level is put back";

        auto& recorded = dynamic_cast<eng::RecordingAnalytics&>(t.engine().analytics());
        auto texts = recorded.designTexts();
        const bool first = c.launchesBefore == 0;
        auto has = [&](const std::string& text) {
            return std::find(texts.begin(), texts.end(), text) != texts.end();
        };
        // On a first launch the completion event carries level 0 in its context and the template
        // version carries 31. The level is therefore put back between the two events, and their
        // order matters.
        EXPECT_EQ(has("level_complete:level_complete=0"), first);
        EXPECT_EQ(has("level_complete:level=0"), first) << "sent while the level is 0";
        EXPECT_EQ(has("template_version:template_version=3"), first);
        EXPECT_EQ(has("template_version:level=31"), first);
        GameHooks::showFreeGift = nullptr;
    }
    DataManager::ResetStatics();
    AnalyticManager::ResetStatics();
}

TEST_F(AnalyticsTest, TheFifthLevelAsksForAReviewOnce) {
    auto review = std::make_shared<FakeReviewService>();
    // Marks the free gift as collected, so that it cannot take the review's place.
    t.engine().prefs().setInt(keys::kFreeGift, 1);
    // This scene has no analytics manager: logLevel is static and reaches the review prompt
    // without one.
    t.engine().loadScene([&](eng::Scene& s) {
        s.createObject("Review").addComponent<ReviewPrompt>().reviewManager = review;
    });
    AnalyticManager::logLevel(4, LevelAction::Start);
    EXPECT_EQ(review->requests, 0);
    AnalyticManager::logLevel(5, LevelAction::Start);
    // Sent twice on purpose: the first call records that the review was asked for, and the second
    // must then leave it alone.
    AnalyticManager::logLevel(5, LevelAction::Start);
    EXPECT_EQ(review->requests, 1);
    EXPECT_TRUE(DataManager::saveData.reviewDidAsk);
}

// ---- frame rate --------------------------------------------------------------------------------

TEST_F(AnalyticsTest, TheFrameRateIsSampledEveryThreeAndEveryThirtyUnscaledSeconds) {
    struct Case {
        double dt;
        float timeScale;
        int frames;
        Texts samples;
    };
    // A sample needs more than three seconds: 180 frames at 1/60 s reach just 3.0 s and send
    // nothing, the 181st does. The row with time scale 0 still samples after 91 frames of 1/30 s,
    // so the timer ignores the game's time scale. 1810 frames last about 30.2 s, enough for the
    // single thirty-second sample.
    const Case cases[] = {
        {1.0 / 60, 1, 181, {"frame_rate_3_sec:frame_rate_3_sec=60"}},
        {1.0 / 60, 1, 180, {}},
        {1.0 / 30, 0, 91, {"frame_rate_3_sec:frame_rate_3_sec=30"}},
        {1.0 / 60, 1, 1810, {}},  // ten three-second samples (181 frames each), one of thirty
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frames);
        AnalyticManager::ResetStatics();
        TestEngine fresh;
        fresh.engine().loadScene(
            [](eng::Scene& s) { s.createObject("Analytics").addComponent<AnalyticManager>(); });
        fresh.time().setTimeScale(c.timeScale);
        auto& recorded = dynamic_cast<eng::RecordingAnalytics&>(fresh.engine().analytics());
        // Drops the start-up events, so that the rates sent while the frames run are what remains.
        recorded.clear();
        LogCapture log;
        fresh.frames(c.frames, c.dt);
        Texts samples;
        // Keeps the entry that holds the rate itself; the context entries and the bare name of the
        // same event do not match the second condition.
        for (const auto& text : recorded.designTexts())
            if (text.rfind("frame_rate_", 0) == 0 &&
                text.find("_sec:frame_rate") != std::string::npos)
                samples.push_back(text);
        // The empty list in this row's table entry is not an expectation. Both sample kinds are
        // mixed in the output here, so they are counted instead.
        if (c.frames == 1810) {
            EXPECT_EQ(
                std::count(samples.begin(), samples.end(), "frame_rate_3_sec:frame_rate_3_sec=60"),
                10);
            EXPECT_EQ(std::count(samples.begin(), samples.end(),
                                 "frame_rate_30_sec:frame_rate_30_sec=60"),
                      1);
            EXPECT_TRUE(log.contains("frameRate30: 60"));
        } else {
            EXPECT_EQ(samples, c.samples);
            EXPECT_EQ(log.contains("frameRate3: "), !c.samples.empty());
        }
    }
}

// ---- milestones --------------------------------------------------------------------------------

TEST_F(AnalyticsTest, RewardedVideoMilestonesAreSentOnlyWhenTheCountLandsOnThem) {
    struct Case {
        std::vector<int> counts;  // rewarded-video count in successive frames
        Texts sent;
    };
    // The count must land on a milestone: going from 4 to 6 passes over 5 and sends nothing.
    // Staying on 5 for a second frame does not send it again, and 16 is no milestone.
    const Case cases[] = {
        {{4, 6}, {}},
        {{4, 5, 5}, {"watch_rewarded_5"}},
        {{5, 10, 15, 16}, {"watch_rewarded_5", "watch_rewarded_10", "watch_rewarded_15"}},
        {{16}, {}},
    };
    load();
    auto& zev = t.scene().createObject("Zev").addComponent<ZevAnalyticsManager>();
    for (const Case& c : cases) {
        // Both the saved count and the manager's own copy go back to 0. The frame lets it settle,
        // and anything sent by that is cleared before the row begins.
        DataManager::saveData.rewardedVideoCount = 0;
        zev.rvCount.SetValue(0);
        t.frame();
        analytics().clear();
        for (int count : c.counts) {
            DataManager::saveData.rewardedVideoCount = count;
            t.frame();
        }
        Texts sent;
        // Looks at bare names alone; the context entries of a milestone contain a colon and are
        // skipped.
        for (const auto& text : design())
            if (text.rfind("watch_rewarded_", 0) == 0 && text.find(':') == std::string::npos)
                sent.push_back(text);
        EXPECT_EQ(sent, c.sent);
        // The last count seen is stored whether or not it was a milestone; the default of -1 would
        // reveal a missing entry.
        EXPECT_EQ(t.engine().prefs().getInt("RVWatched", -1), c.counts.back());
    }
}

TEST_F(AnalyticsTest, ASecondFactoryLotIsAMilestone) {
    load();
    t.scene().createObject("Zev").addComponent<ZevAnalyticsManager>();
    // Neither the first lot nor the third is a milestone. Lot indexes start at 0, so index 1 below
    // is the second factory and is reported as bought_factory_2.
    Lot::OnFactoryBuilt.raise(0, 3);
    Lot::OnFactoryBuilt.raise(2, 1);
    EXPECT_TRUE(design().empty());
    Lot::OnFactoryBuilt.raise(1, 0);
    EXPECT_EQ(design().back(), "bought_factory_2");
}
