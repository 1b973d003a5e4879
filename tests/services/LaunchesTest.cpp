// The game run from outside on fresh data folders: what its launches leave in the save record,
// the analytics logs and the notification schedule.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/TestEngine.h"

using testing_support::ScratchDir;

namespace {

// Each test has its own fixture and so its own data folder, while the launches inside one test
// share that folder. That is how the state left by one run reaches the next.
class LaunchesTest : public ::testing::Test {
protected:
    ScratchDir data;
    std::string bin, content;

    void SetUp() override {
        bin = SMOKESTACK_GAME;
        content = SMOKESTACK_GAME_CONTENT;
        // A fatal failure here skips the test body, so a missing game binary is reported by its
        // path and not as a series of failed runs.
        ASSERT_TRUE(std::filesystem::exists(bin)) << bin;
    }
    // Runs the game headless on the data folder; true when it exits with 0.
    bool run(const std::string& options) {
        // The shell splits on spaces, so the paths are put in single quotes and must hold none
        // themselves. The options go in unquoted because they may be several arguments.
        const std::string command = "'" + bin + "' --headless --content '" + content +
                                    "' --data-dir '" + data.path().string() + "' " + options +
                                    " > /dev/null 2>&1";
        return std::system(command.c_str()) == 0;
    }
    bool runScenario(const std::string& steps) {
        const auto file = data.path() / "steps.txt";
        // The temporary stream is flushed and closed at the end of this statement, before the game
        // opens the file.
        std::ofstream(file) << steps;
        return run("--scenario '" + file.string() + "'");
    }
    // Reads one JSON value per line. A file that cannot be opened gives an empty list, but a line
    // that is no JSON throws and fails the test.
    std::vector<nlohmann::json> log(const char* name) {
        std::vector<nlohmann::json> out;
        std::ifstream in(data.path() / name);
        for (std::string line; std::getline(in, line);)
            out.push_back(nlohmann::json::parse(line));
        return out;
    }
    // Reads the whole file as one JSON value; unlike log(), it throws when the file is absent.
    nlohmann::json record(const char* name) {
        std::ifstream in(data.path() / name);
        return nlohmann::json::parse(in);
    }
    // A line without an "event" field reads as "", so it matches no named event.
    static int count(const std::vector<nlohmann::json>& lines, const std::string& event) {
        int n = 0;
        for (const auto& l : lines)
            n += l.value("event", "") == event;
        return n;
    }
};

}  // namespace

TEST_F(LaunchesTest, EveryStartCountsAndOnlyTheFirstSendsTheFirstLaunchEvents) {
    for (int launch = 1; launch <= 3; ++launch) {
        ASSERT_TRUE(run("--sim-seconds 4"));
        const nlohmann::json save = record("Save.Data");
        EXPECT_EQ(save["launchCount"], launch);
        // The third launch asks for a review: the free gift shows first, and the review is
        // asked for (and marked) only once the gift has been opened.
        EXPECT_EQ(save["reviewDidAsk"], false);
    }
    // The logs are read once, after the three launches, and they add up over them: an event sent
    // in each launch counts 3, one sent in the first launch alone counts 1.
    const auto analytics = log("analytics.jsonl");
    for (const auto& line : analytics) {
        ASSERT_TRUE(line.contains("time") && line.contains("kind")) << line;
    }
    EXPECT_EQ(count(analytics, "template_version"), 1);
    EXPECT_EQ(count(analytics, "template_version:template_version"), 1);
    EXPECT_EQ(count(analytics, "level_complete:level"), 1);
    EXPECT_EQ(count(analytics, "frame_rate_3_sec"), 3) << "one sample in each 4-second run";
    const auto tokens = log("attribution.jsonl");
    // Must stop the test when it fails, because front() of an empty list is undefined.
    ASSERT_FALSE(tokens.empty());
    EXPECT_EQ(tokens.front()["token"], "level_complete");
}

TEST_F(LaunchesTest, ARunEndingInTheBackgroundLeavesItsScheduleAndTheNextStartClearsIt) {
    // The scenario ends while still paused, so no resume has cleared the schedule and the next
    // start has to do it.
    ASSERT_TRUE(runScenario("frames 10\npause\nframes 3\n"));
    const nlohmann::json schedule = record("notifications.json");
    ASSERT_EQ(schedule["pending"].size(), 2u) << schedule.dump() << " (no factory yet)";
    EXPECT_EQ(schedule["pending"][0]["title"], "Time to build more! :D");
    // Seven days: 7 * 24 * 3600 = 604800 seconds.
    EXPECT_EQ(schedule["pending"][0]["delaySeconds"], 604800);
    EXPECT_EQ(schedule["pending"][1]["title"], "Your workers miss you :'(");
    ASSERT_TRUE(run("--sim-seconds 1"));
    EXPECT_TRUE(record("notifications.json")["pending"].empty());
}

TEST_F(LaunchesTest, WithAnalyticsSwitchedOffInTheSettingsNothingMoreIsKept) {
    ASSERT_TRUE(
        runScenario("frames 5\n"
                    "press Canvas/HUD/SettingsButton\n"
                    "seconds 0.5\n"
                    "press Canvas/SettingsPopup/Container/Panel/Analytics/Switch\n"
                    "seconds 0.5\n"
                    "expect-pref AnalyticsEnabled = 0\n"));
    // Taken after the run that turned the switch off, so the lines written before the press are
    // part of the count and the next run must add none.
    const std::size_t kept = log("analytics.jsonl").size();
    const std::size_t tokens = log("attribution.jsonl").size();
    // The first test finds a frame rate sample in each 4-second run, so 7 seconds would leave new
    // lines if analytics were still on.
    ASSERT_TRUE(run("--sim-seconds 7"));
    EXPECT_EQ(log("analytics.jsonl").size(), kept);
    EXPECT_EQ(log("attribution.jsonl").size(), tokens);
    EXPECT_EQ(record("Save.Data")["launchCount"], 2) << "launches still count";
}
