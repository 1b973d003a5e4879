/*
 * Checks play in sessions, where a player plays for a while, stays away and comes back. The
 * scheduler decides from real time when to leave and for how long; the session player carries this
 * out after each frame, and the recorder notes each return, which the session report then measures
 * against its targets. Real time and game time part here: an absence adds to real time only, and
 * what was earned meanwhile comes from the idle catch-up. The tests go from the scheduler's
 * arithmetic through a played world and the game's own scene to a whole run with its report files.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "AutoplayFixture.h"
#include "app/AutoplayRun.h"
#include "app/GameContent.h"
#include "app/Options.h"
#include "app/autoplay/AutoPlayStrategy.h"
#include "app/autoplay/IdleAutoPlayer.h"
#include "app/autoplay/PacingRecorder.h"
#include "app/autoplay/SessionPattern.h"
#include "app/autoplay/SessionPlayer.h"
#include "app/autoplay/SessionReport.h"
#include "app/autoplay/SessionScheduler.h"
#include "app/scene/GameScene.h"
#include "core/IdleGainsPopup.h"
#include "core/IdleManager.h"
#include "engine/render/SpriteLibrary.h"
#include "persistence/DataManager.h"
#include "ui/Popup.h"

using namespace smokestack;
using autoplay_testing::AutoplayWorldTest;

namespace {

constexpr double kFrame = 1.0 / 60.0;

std::string readFile(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Frames of 1/60 s, the UTC clock moving with them, until `wallSeconds` of real time.
void playUntil(testing_support::TestEngine& t, SessionPlayer& sessions, double wallSeconds) {
    // AfterFrame comes last, because it ends a session that is over. Real time then jumps over the
    // absence, so hours of it cost only the frames that are played: for 6 hours and 30 s with
    // sessions of 60 s these are 150 s of frames.
    while (sessions.wallSeconds() < wallSeconds) {
        t.frame(kFrame);
        t.clock().shift(kFrame);
        sessions.AfterFrame();
    }
}

int lineCount(const std::string& text) {
    int n = 0;
    for (char c : text)
        n += c == '\n';
    return n;
}

}  // namespace

TEST(SessionSchedulerTest, SessionsBeginEveryPeriodAndTheRestIsAway) {
    SessionScheduler casual(600, 10800);
    EXPECT_FALSE(casual.continuous());
    EXPECT_FALSE(casual.ShouldLeave(599.9));
    ASSERT_TRUE(casual.ShouldLeave(600));
    // The absence is counted from the moment of leaving, so the 0.01 s by which the session ran
    // over shorten it and the sessions keep their fixed beginnings.
    EXPECT_NEAR(casual.Leave(600.01), 10800 - 600.01, 1e-9) << "back when the next one begins";
    EXPECT_EQ(casual.session(), 1);
    // Session 1 begins at 10800 s and lasts 600 s.
    EXPECT_DOUBLE_EQ(casual.sessionEnd(), 11400);
    EXPECT_FALSE(casual.ShouldLeave(11399));
    EXPECT_TRUE(casual.ShouldLeave(11400));

    // A frame that runs into the next session plays on; one past a whole session skips it.
    EXPECT_EQ(casual.Leave(21700), 0);
    // Session 2 runs from 21600 to 22200 s, so at 21700 s it is already under way and there is no
    // time to be away.
    EXPECT_EQ(casual.session(), 2);
    // Session 3 ran from 32400 to 33000 s and is over by 33200 s, so the next one to wait for is
    // session 4 at 4 x 10800 = 43200 s.
    EXPECT_NEAR(casual.Leave(33200), 43200 - 33200, 1e-9);
    EXPECT_EQ(casual.session(), 4);

    // No play time, play that fills the whole period and play longer than the period leave no time
    // away, so all of them mean playing without a break.
    for (auto [play, every] : {std::pair{0.0, 10800.0}, {600.0, 600.0}, {900.0, 600.0}}) {
        SessionScheduler always(play, every);
        EXPECT_TRUE(always.continuous()) << play << " every " << every;
        EXPECT_FALSE(always.ShouldLeave(1e7));
        EXPECT_EQ(always.Leave(1e7), 0);
    }
}

using SessionPlayerTest = AutoplayWorldTest;

TEST_F(SessionPlayerTest, BetweenSessionsTheCatchUpReplaysTheTimeAway) {
    start(true, true);
    std::vector<double> replayed;
    IdleManager::instance()->OnIdleEarned.add(
        [&](double seconds, const IdleManager::EarnedMap&) { replayed.push_back(seconds); });
    const double startGame = t.time().timeAsDouble();
    SessionPlayer sessions(t.engine(), SessionScheduler(60, 3 * 3600), recorder);
    // Two periods and 30 s: the player comes back at 10800 s and at 21600 s and is still in the
    // third session at the end.
    playUntil(t, sessions, 2 * 3 * 3600 + 30);

    ASSERT_EQ(replayed.size(), 2u) << "two absences";
    // Each absence is 10800 - 60 = 10740 s, less the bit by which the session's last frame ran
    // over.
    for (double away : replayed)
        EXPECT_NEAR(away, 3 * 3600 - 60, 0.05) << "the rest of each period";
    EXPECT_NEAR(t.time().timeAsDouble() - startGame, 60 + 60 + 30, 0.1)
        << "game time runs only while playing";

    const auto& returns = recorder->returns();
    ASSERT_EQ(returns.size(), 2u);
    EXPECT_NEAR(returns[1].wallSeconds, 2 * 3 * 3600, 0.1);
    // The two may differ by the length of a frame, about 0.017 s.
    EXPECT_NEAR(returns[1].awaySeconds, replayed[1], 0.02) << "and the last frame";
    for (const PacingReturn& back : returns) {
        EXPECT_TRUE(back.storageFull) << "hours away fill a storage of half an hour";
        EXPECT_TRUE(back.changed);
        EXPECT_FALSE(back.welcomeBack) << "the test world has no welcome-back dialog";
    }
}

TEST(GameSessionTest, OnComingBackTheWelcomeBackDialogCollectsTheStorages) {
    DataManager::ResetStatics();
    const auto dir = resolveContentDir({});
    // The sprite folder is set before the game's scene is built further down.
    eng::SpriteLibrary::shared().setRoot(dir);
    auto content = loadGameContent(dir);
    ASSERT_TRUE(content->ok()) << content->errorReport();
    auto strategy = content->get<AutoPlayStrategy>("AutoPlay");
    ASSERT_NE(strategy, nullptr);
    std::vector<std::string> labels;
    for (const auto& pattern : content->all<SessionPattern>())
        labels.push_back(pattern->label);
    for (const char* label : {"active", "casual", "idle"})
        EXPECT_NE(std::find(labels.begin(), labels.end(), label), labels.end())
            << "--sessions " << label << " as documented";
    {
        // The block destroys the engine and its scene before the statics are reset below, while
        // the content, declared outside, outlives them both.
        testing_support::TestEngine t;
        PacingRecorder* recorder = nullptr;
        t.engine().loadScene([&](eng::Scene& s) {
            scene::buildGameScene(s, *content, {});
            strategy->ApplyTo(s.createObject("IdleAutoPlayer").addComponent<IdleAutoPlayer>());
            recorder = &s.createObject("PacingRecorder").addComponent<PacingRecorder>();
        });
        SessionPlayer sessions(t.engine(), SessionScheduler(20, 3 * 3600), recorder);
        // The return comes at 10800 s, and 2 s more give the player time to collect and the dialog
        // time to close.
        playUntil(t, sessions, 3 * 3600 + 2);  // and the dialog's closing

        ASSERT_EQ(recorder->returns().size(), 1u);
        const PacingReturn& back = recorder->returns()[0];
        EXPECT_TRUE(back.storageFull) << "the storage lasts as long as the offline catch-up";
        EXPECT_TRUE(back.welcomeBack);
        EXPECT_GT(back.collected, 0) << "its collect button took the storages in";
        EXPECT_TRUE(back.changed);
        IdleGainsPopup* dialog = t.scene().findFirst<IdleGainsPopup>(true);
        ASSERT_NE(dialog, nullptr);
        EXPECT_FALSE(dialog->gameObject().getComponent<Popup>()->isOpen()) << "and closed it";
    }
    DataManager::ResetStatics();
}

TEST_F(SessionPlayerTest, TheTargetsCheckEveryReturn) {
    start(false, true);
    recorder->firstAgeDays = std::make_pair(2.0, 4.0);
    // Makes a new report at each call, so that the returns recorded in between are counted.
    auto targets = [&] { return SessionReport(*recorder).Targets(); };
    auto verdicts = [&] {
        std::vector<std::optional<bool>> out;
        for (const SessionTarget& target : targets())
            out.push_back(target.met);
        return out;
    };
    using V = std::vector<std::optional<bool>>;
    // The verdicts stand in a fixed order: the first age, something to buy, something changed. An
    // empty one means that the target cannot be judged yet.
    EXPECT_EQ(verdicts(), (V{std::nullopt, std::nullopt, std::nullopt}))
        << "not complete yet, and no return";

    PacingReturn fullAndBuy{0, 3600, true, true, 100, true, true};
    PacingReturn notFullNothingToBuy{0, 60, false, false, 0, false, true};
    recorder->RecordReturn(fullAndBuy);
    // The storage was not full, so this return is left out of the second target, which stays at 1
    // of 1, but it does count for the third.
    recorder->RecordReturn(notFullNothingToBuy);
    EXPECT_EQ(verdicts(), (V{std::nullopt, true, true}))
        << "only the returns after a full storage need something to buy";

    PacingReturn fullUnchanged{0, 3600, true, true, 0, false, false};
    recorder->RecordReturn(fullUnchanged);
    // One failing return is enough to miss a target: 1 of 2 had something to buy, and 2 of 3 found
    // something changed.
    EXPECT_EQ(verdicts(), (V{std::nullopt, false, false}));
    EXPECT_EQ(targets()[1].name, SessionReport::SOMETHING_TO_BUY);
    EXPECT_EQ(targets()[1].measured,
              "1 of 2 such returns; 1 of 2 with a floor's upgrade of the lot shown");
    // A floor's upgrade within reach is said apart: the automatic player's actions decide.
    PacingReturn fullWithAnUpgrade{0, 3600, true, true, 10, false, true, true};
    recorder->RecordReturn(fullWithAnUpgrade);
    // The second count takes in returns with something to buy as well as those with an upgrade in
    // reach, here the first and the last of the three. The verdict follows the first count alone
    // and so stays false.
    EXPECT_EQ(targets()[1].measured,
              "1 of 3 such returns; 2 of 3 with a floor's upgrade of the lot shown");
    EXPECT_EQ(targets()[1].met, false);
    // This target looks at all four returns, full storage or not, and only fullUnchanged fails it.
    EXPECT_EQ(targets()[2].measured, "3 of 4 returns found something changed");
    EXPECT_EQ(targets()[0].name, std::string(SessionReport::FIRST_AGE) + " in 2–4 days");
}

TEST(SessionRunTest, ACasualRunWritesTheRealTimeReport) {
    testing_support::ScratchDir scratch;
    const auto content = scratch.path() / "content";
    std::filesystem::create_directories(content);
    for (const char* file : {"world.json", "strategy.json"})
        std::filesystem::copy_file(autoplay_testing::fixtureFolder() / file, content / file);
    std::ofstream(content / "sessions.json")
        << R"({"Short": {"type": "SessionPattern", "label": "casual", "playSeconds": 30,
                         "everySeconds": 3600, "firstAgeDays": [2, 4]}})";

    Options options;
    options.headless = true;
    options.autoplay = true;
    options.contentDir = content;
    options.sessions = "casual";
    // With a period of 3600 s, 7210 s hold the returns at 3600 s and 7200 s. In days that is 7210
    // / 86400 = 0.08, the figure expected in the output below.
    options.simSeconds = 2 * 3600 + 10;
    options.reportDir = scratch.path() / "report";
    testing::internal::CaptureStdout();
    // The status is only kept here, so that the capture is ended before a failed assertion can
    // leave the test; the captured text then goes into the message.
    const int status = runAutoplay(options);
    const std::string out = testing::internal::GetCapturedStdout();
    ASSERT_EQ(status, 0) << out;

    EXPECT_NE(out.find("sessions casual, 2.00 h of real time"), std::string::npos) << out;
    EXPECT_NE(out.find("Pacing milestones (real days, sessions casual)\n"), std::string::npos);
    EXPECT_NE(out.find("  lot 0 built  "), std::string::npos) << out;
    EXPECT_NE(out.find("Returns: 2, "), std::string::npos) << out;
    // So short a run says nothing about a target of days, so it is reported as not checked and not
    // as missed.
    EXPECT_NE(out.find("  first age complete in 2–4 days: not reached in 0.08 days (2:00), "
                       "not checked\n"),
              std::string::npos)
        << out;
    EXPECT_NE(out.find(std::string("  ") + SessionReport::SOMETHING_TO_BUY + ": "),
              std::string::npos);
    EXPECT_NE(out.find(std::string("  ") + SessionReport::SOMETHING_CHANGED +
                       ": 2 of 2 returns found something changed, met\n"),
              std::string::npos)
        << out;

    EXPECT_EQ(lineCount(readFile(options.reportDir / "returns.csv")), 3) << "a header, 2 returns";
    EXPECT_EQ(readFile(options.reportDir / "milestones-days.csv").rfind("milestone,days\n", 0), 0u);
    const std::string svg = readFile(options.reportDir / "pacing-days.svg");
    EXPECT_NE(svg.find("Money earned over real time"), std::string::npos);
    EXPECT_NE(svg.find("real time (hours)"), std::string::npos);

    // The content has a single pattern, with the label casual, so this name finds nothing and the
    // run is refused.
    options.sessions = "weekly";
    EXPECT_NE(runAutoplay(options), 0) << "no such pattern";
}
