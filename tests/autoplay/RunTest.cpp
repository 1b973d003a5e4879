/*
 * Runs the automatic player and the pacing recorder over minutes of game time and checks what they
 * did and what the reports say about it. Some tests let the player act by itself; others leave it
 * out and change the world by hand between short runs, so that the time of each recorded event is
 * known exactly. The last ones go through runAutoplay, from the options to the files in the report
 * folder. Expected times and counts depend on the fixture's prices and waits, so a change to that
 * content can move them.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "AutoplayFixture.h"
#include "app/AutoplayRun.h"
#include "app/Options.h"
#include "app/autoplay/IdleAutoPlayer.h"
#include "app/autoplay/PacingRecorder.h"
#include "app/autoplay/PacingReport.h"
#include "economy/Consumable.h"
#include "effects/EmbeddedEffect.h"
#include "engine/Engine.h"
#include "engine/PrefsStore.h"
#include "persistence/DataManager.h"
#include "persistence/Keys.h"
#include "progression/AgesManager.h"
#include "values/IncrementalStatEmbedded.h"
#include "values/SettableValue.h"
#include "world/Factory.h"
#include "world/Floor.h"
#include "world/Lot.h"
#include "world/LotsContainer.h"

using namespace smokestack;
using autoplay_testing::AutoplayWorldTest;
using Kind = PacingEvent::Kind;

namespace {

std::string readFile(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// A newline at the end of the text adds no empty last line, so the size is the number of lines
// written.
std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::stringstream s(text);
    for (std::string line; std::getline(s, line);)
        out.push_back(line);
    return out;
}

// Does nothing when applied. Handing it to RecordAction marks a moment as an action without
// changing the world.
class Action : public EmbeddedEffect {
public:
    void Apply() override {}
    bool IsReady() override { return false; }
};

}  // namespace

TEST_F(AutoplayWorldTest, AFewMinutesOfAutoplayBuildUpgradeAndBuyFloors) {
    start(true, true);
    testing_support::LogCapture log;
    run(180);

    ASSERT_TRUE(lot(0).hasFactory) << "the player built on lot 0";
    Factory& f = factory(0);
    EXPECT_GE(f.floorCount(), 2) << "and bought floors";
    EXPECT_GT(f.GetFloor(0)->floorStat->Level(), 1) << "and upgraded floor 0";
    EXPECT_GT(money().totalConsumed(), 0);
    EXPECT_TRUE(
        log.contains("Auto apply effect: Composite: FloorHasWorker,UpgradeStat: "
                     "FloorStat_Lot0_Floor0, by: 1 levels, for: "))
        << "every action is logged";
    EXPECT_TRUE(log.contains("Reached 100 Money in")) << "earned decades are reported";

    ASSERT_NE(recorder->Find(Kind::FactoryBuilt, 0), nullptr);
    // 0.05 s is three frames of 1/60 s.
    EXPECT_LT(recorder->Find(Kind::FactoryBuilt, 0)->seconds, 0.05) << "built in the first frame";
    const PacingEvent* upgrade = recorder->Find(Kind::FirstFloorUpgrade);
    ASSERT_NE(upgrade, nullptr);
    EXPECT_GT(upgrade->seconds, 3) << "the first products take 3 s to arrive";
    EXPECT_LT(upgrade->seconds, 30);
    // After the kind come the lot, the number and the age; -1 is passed where one of them is not
    // asked for.
    const PacingEvent* second = recorder->Find(Kind::Floor, 0, 2);
    ASSERT_NE(second, nullptr);
    EXPECT_GT(second->seconds, upgrade->seconds);
    // Samples are taken once a minute from 0 on, so 180 s give those at 0, 60, 120 and 180 s. The
    // check stops the test before the indexing below could run past the end.
    ASSERT_EQ(recorder->samples().size(), 4u) << "minutes 0 to 3";
    EXPECT_EQ(recorder->samples()[0].floors, (std::vector<int>{0, 0, 0}));
    // The last sample falls at the end of the run, so it must agree with the factory as it stands
    // now.
    EXPECT_EQ(recorder->samples()[3].floors[0], f.floorCount());
}

TEST_F(AutoplayWorldTest, ThePlayerFinishesAnAgeAndMovesOnToTheNext) {
    start(true, true);
    run(15 * 60);
    const PacingEvent* complete = recorder->Find(Kind::AgeComplete);
    ASSERT_NE(complete, nullptr) << "three lots of ten floors";
    const PacingEvent* next = recorder->Find(Kind::NewAge, -1, 1, 1);
    ASSERT_NE(next, nullptr);
    // The age number changes only some time into the transition, so the two events have to lie
    // more than 2 s apart.
    EXPECT_GT(next->seconds, complete->seconds + 2) << "after the fade to black";
    EXPECT_EQ(AgesManager::instance()->CurrentAgeNumber(), 1);
    ASSERT_NE(recorder->Find(Kind::FactoryBuilt, 0, -1, 1), nullptr) << "building again on lot 0";
    // The money earned in an event counts from the start of its age, so the later event has the
    // smaller sum.
    EXPECT_LT(next->moneyEarned, complete->moneyEarned) << "money started again";
}

TEST_F(AutoplayWorldTest, WithWorkersToBuyThePlayerTapsUntilItCanHireTheFirst) {
    eng::prefs().setInt(keys::kAbNewFeatures2, 1);
    start(true, true);
    run(15);
    ASSERT_TRUE(lot(0).hasFactory);
    Floor& first = *factory(0).GetFloor(0);
    // At 1 money each it takes 38 taps to pay 37.5, and 15 s are too short for that.
    EXPECT_FALSE(first.hasWorker) << "the worker costs 37.5, taps make 1 each";
    EXPECT_GT(money().earned(), 0) << "the taps made products";
    EXPECT_EQ(first.floorStat->Level(), 1) << "no upgrade for a floor without its worker";
    // This brings the run to 120 s, enough to hire the worker and then upgrade the floor.
    run(105);
    EXPECT_TRUE(first.hasWorker);
    EXPECT_GT(first.floorStat->Level(), 1);
}

TEST_F(AutoplayWorldTest, TheRecordFollowsPermitsLotsAndCompletedFactories) {
    start(false, true);
    lot(0).SetFactory(0);
    run(1);
    // Five floors are where the fixture asks for its first permit, and the money below pays for
    // it.
    setFloors(0, 5);
    money().Increment(1e6, true);
    factory(0).BuyZoning();
    setFloors(0, 10);
    ownLots(2);
    run(1);
    for (Kind kind : {Kind::Permit, Kind::FactoryComplete, Kind::LotBought})
        EXPECT_NE(recorder->Find(kind), nullptr) << static_cast<int>(kind);
    EXPECT_EQ(recorder->Find(Kind::Floor, 0, 10)->Name(), "lot 0 floor 10");
    EXPECT_EQ(recorder->Find(Kind::LotBought)->lot, 1) << "lot 0 was owned at the start";
    EXPECT_EQ(recorder->Find(Kind::LotBought, 0), nullptr);
    EXPECT_EQ(recorder->Find(Kind::AgeComplete), nullptr) << "two lots to go";
    // The sums can be equal because only 2 s have been run, while the first products take 3 s to
    // arrive: nothing was earned after the permit.
    EXPECT_DOUBLE_EQ(recorder->Find(Kind::Permit)->moneyEarned, money().earned());
}

TEST_F(AutoplayWorldTest, AnAgeIsCompleteWithItsLastFactoryAndTheNextStartsAfresh) {
    start(false, true);
    ownLots(3);
    for (int i = 0; i < 3; ++i) {
        lot(i).SetFactory(i);
        run(1);
        // Checked before this lot gets its ten floors. In the last round all three lots are owned
        // and built and two factories are complete, and that is still not enough.
        EXPECT_EQ(recorder->Find(Kind::AgeComplete), nullptr) << "lot " << i;
        setFloors(i, 10);
    }
    run(1);
    const PacingEvent* complete = recorder->Find(Kind::AgeComplete);
    ASSERT_NE(complete, nullptr);
    EXPECT_EQ(complete->Name(), "age 0 complete");

    // What the age transition does: the next age number, then a new row of lots.
    content->get<SettableValue>("CurrentAgeValue")->SetValue(1);
    // No frame runs between the two changes, so the recorder's next frame finds the new age and
    // the new lots together.
    lots().Reset();
    run(1);
    const PacingEvent* age = recorder->Find(Kind::NewAge, -1, 1, 1);
    ASSERT_NE(age, nullptr);
    EXPECT_EQ(age->Name(), "age 1 started");
    EXPECT_EQ(recorder->Find(Kind::LotBought, -1, -1, 1), nullptr)
        << "the lot owned at the start of an age is no purchase";
    lot(0).SetFactory(0);
    run(1);
    ASSERT_NE(recorder->Find(Kind::FactoryBuilt, 0, -1, 1), nullptr);
    EXPECT_EQ(recorder->Find(Kind::FactoryBuilt, 0, -1, 1)->Name(), "age 1 lot 0 built");
    // Only 6 s have been run so far. Another 60 s take the clock past the first full minute, so
    // the last sample is one taken in age 1.
    run(60);
    EXPECT_EQ(recorder->samples().back().age, 1);
    EXPECT_EQ(recorder->samples().back().floors.size(), 3u) << "as many columns as the most lots";
}

TEST_F(AutoplayWorldTest, TheMilestoneTableListsEveryStepInOrderOfTime) {
    start(false, true);
    lot(0).SetFactory(0);
    run(30);
    setFloors(0, 2);
    run(30);
    PacingReport report(*recorder);
    const auto table = lines(report.MilestoneTable());
    // A title, two milestones, the longest gap, the heading of the ads and one hour make six
    // lines.
    ASSERT_EQ(table.size(), 6u);
    EXPECT_EQ(table[0], "Pacing milestones (game minutes)");
    // With position 0, rfind can match only at the start of the line, so these checks mean "starts
    // with".
    EXPECT_EQ(table[1].rfind("  lot 0 built ", 0), 0u) << table[1];
    EXPECT_EQ(table[2].rfind("  lot 0 floor 2 ", 0), 0u) << table[2];
    // Floor 2 came after 30 s, which is 0.50 minutes.
    EXPECT_NE(table[2].find(" 0.50"), std::string::npos) << table[2];
    EXPECT_EQ(table[3].rfind(std::string("  ") + PacingReport::LONGEST_GAP, 0), 0u) << table[3];
    // Both numbers have four characters, so starting in the same column also means ending in the
    // same one.
    EXPECT_EQ(table[1].find("0.00"), table[2].find("0.50")) << "the minutes line up";
    EXPECT_EQ(table[4], "Ads per game hour");
    EXPECT_EQ(table[5], "  hour 1: 0 interstitials, 0 rewarded videos");
}

TEST_F(AutoplayWorldTest, TheReportMarksTheFirstInterstitialAndCountsTheAdsOfEachHour) {
    start(false, true);
    run(30);
    DataManager::saveData.interCount += 1;  // as the advertising manager counts a shown one
    run(10);
    // This is at 40 s, before the sample of minute 1, which therefore shows 1 + 2 = 3
    // interstitials and one video.
    DataManager::saveData.interCount += 2;
    DataManager::saveData.rewardedVideoCount += 1;
    run(3600);
    // The clock stands at 30 + 10 + 3600 = 3640 s, so this one belongs to the second hour.
    DataManager::saveData.interCount += 1;
    run(10);

    const PacingEvent* first = recorder->Find(Kind::Interstitial, -1, 1);
    ASSERT_NE(first, nullptr);
    EXPECT_NEAR(first->seconds, 30, 0.1);
    EXPECT_EQ(recorder->samples()[1].interstitials, 3) << "minute 1: three shown so far";
    EXPECT_EQ(recorder->samples()[1].videos, 1);
    PacingReport report(*recorder);
    int listed = 0;
    for (const auto& m : report.Milestones())
        listed += m.name.find("interstitial") != std::string::npos;
    EXPECT_EQ(listed, 1) << "only the first one is a milestone";
    const auto hours = report.AdsPerHour();
    // The run ends at 3650 s; the second hour is listed although only 50 s of it were played.
    ASSERT_EQ(hours.size(), 2u);
    EXPECT_EQ(hours[0].interstitials, 3);
    EXPECT_EQ(hours[0].videos, 1);
    // The save data counts up to 4 in total, and the hour gets only what was added during it: 4 -
    // 3 = 1.
    EXPECT_EQ(hours[1].interstitials, 1);
    EXPECT_NE(report.Svg("").find("first interstitial: 30 s"), std::string::npos);
}

TEST_F(AutoplayWorldTest, GapsBetweenActionsLeaveWaitsAndCollectsAside) {
    start(false, true);
    lot(0).SetFactory(0);
    Action action;
    // The action at 0 s opens the first gap, since a gap is measured from one action to the next.
    recorder->RecordAction(action);
    run(50);
    recorder->RecordAction(action);  // a gap of 50 s
    setFloors(0, 5);
    money().Increment(1e6, true);
    factory(0).BuyZoning();  // a 60 s wait
    run(100);
    recorder->RecordAction(action);  // 100 s, 60 of them waiting
    // Without the wait this gap is 100 - 60 = 40 s, so the earlier one of 50 s remains the
    // longest.
    EXPECT_NEAR(recorder->longestGap().seconds, 50, 0.1);
    run(70);
    recorder->RecordAction(action);
    EXPECT_NEAR(recorder->longestGap().seconds, 70, 0.1);
    // The clock read 50 s at the second action, 150 s at the third and 220 s at the fourth.
    EXPECT_NEAR(recorder->longestGap().from, 150, 0.1);
    EXPECT_NEAR(recorder->longestGap().to, 220, 0.1);

    recorder->gapWindowSeconds = 300;
    // The action comes at 420 s, past the window of 300 s, so its gap of 200 s is left out and 70
    // s stay the longest.
    run(200);  // the next action falls after the window
    recorder->RecordAction(action);
    EXPECT_NEAR(recorder->longestGap().seconds, 70, 0.1);

    PacingReport report(*recorder);
    const auto milestones = report.Milestones();
    ASSERT_FALSE(milestones.empty());
    EXPECT_EQ(milestones.back().name, PacingReport::LONGEST_GAP);
    EXPECT_NEAR(*milestones.back().minutes, 70.0 / 60.0, 0.01);
}

TEST(AutoplayOptionsTest, TheAutoplayOptionsParse) {
    std::string error;
    auto o = Options::parse({"--headless", "--autoplay", "--report", "out", "--sim-seconds", "60"},
                            error);
    ASSERT_TRUE(o) << error;
    EXPECT_TRUE(o->autoplay);
    EXPECT_EQ(o->reportDir, "out");
    EXPECT_EQ(o->simSeconds, 60);
    // With --report as the last word there is no folder to take, and parse gives back no options.
    EXPECT_FALSE(Options::parse({"--autoplay", "--report"}, error)) << "a report needs a folder";
    EXPECT_NE(Options::usage().find("--autoplay"), std::string::npos);
    EXPECT_NE(Options::usage().find("--report DIR"), std::string::npos);
}

TEST(AutoplayRunTest, AHeadlessRunWritesTheReport) {
    testing_support::ScratchDir scratch;
    Options options;
    options.headless = true;
    options.autoplay = true;
    options.contentDir = autoplay_testing::fixtureFolder();
    // 150 s reach minutes 0, 1 and 2, but not 3.
    options.simSeconds = 150;
    options.seed = 3;
    options.reportDir = scratch.path() / "report";
    ASSERT_EQ(runAutoplay(options), 0);

    const auto csv = lines(readFile(options.reportDir / "pacing.csv"));
    ASSERT_EQ(csv.size(), 4u) << "a header and minutes 0, 1 and 2";
    EXPECT_EQ(csv[0],
              "minute,money,money_earned,diamonds,floors_lot0,floors_lot1,floors_lot2,"
              "lots_bought,factories_complete,age,diamonds_earned,diamonds_spent,missions_claimed,"
              "interstitials,videos");
    // The single 1 stands under lots_bought: lot 0 is owned from the start, while its factory is
    // not yet in this first sample.
    EXPECT_EQ(csv[1], "0,0,0,0,0,0,0,1,0,0,0,0,0,0,0");
    EXPECT_EQ(csv[3].rfind("2,", 0), 0u);

    const std::string svg = readFile(options.reportDir / "pacing.svg");
    EXPECT_EQ(svg.rfind("<svg ", 0), 0u);
    EXPECT_NE(svg.find("<polyline"), std::string::npos) << "the money earned curve";
    EXPECT_NE(svg.find("fill=\"#fb8c00\""), std::string::npos) << "a permit marker";
    EXPECT_NE(svg.find("money earned (log scale)"), std::string::npos);

    const auto milestones = lines(readFile(options.reportDir / "milestones.csv"));
    ASSERT_GE(milestones.size(), 4u);
    EXPECT_EQ(milestones[0], "milestone,minutes");
    EXPECT_EQ(milestones[1].rfind("lot 0 built,0.000", 0), 0u);
    EXPECT_EQ(milestones[2].rfind("first floor upgrade,", 0), 0u);
    EXPECT_EQ(milestones.back().rfind(std::string(PacingReport::LONGEST_GAP) + ",", 0), 0u);
    EXPECT_TRUE(std::filesystem::exists(options.reportDir / "autoplay.log"));
}

TEST(AutoplayRunTest, HouseAdsAreRefusedForNobodyWouldCloseThem) {
    Options options;
    options.autoplay = true;
    options.contentDir = autoplay_testing::fixtureFolder();
    options.ads = eng::AdMode::HouseAds;
    // The folder is the same one the run above accepts, so the refusal comes from the kind of ads.
    EXPECT_NE(runAutoplay(options), 0);
    options.ads.reset();
    // With no kind chosen, a run with autoplay falls back to instant ads.
    EXPECT_EQ(options.adMode(), eng::AdMode::Instant);
}

TEST(AutoplayRunTest, ContentWithoutAStrategyIsRefused) {
    testing_support::ScratchDir scratch;
    // Only the world is copied; strategy.json stays behind, so the content loads without anything
    // for the player to follow.
    std::filesystem::copy_file(autoplay_testing::fixtureFolder() / "world.json",
                               scratch.path() / "world.json");
    Options options;
    options.autoplay = true;
    options.contentDir = scratch.path();
    options.simSeconds = 1;
    EXPECT_NE(runAutoplay(options), 0);
}
