#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace smokestack {

class PacingRecorder;

// One line of the milestone table: when (in game minutes) a step of progress first happened.
struct PacingMilestone {
    std::string name;
    std::optional<double> minutes;  // empty: not reached
    std::string note;
};

// The ads of one game hour of the run.
struct PacingAdsHour {
    int hour = 1;  // 1: the first hour
    int interstitials = 0;
    int videos = 0;
};

// What a designer reads after an automatic run: the milestone table, the per-minute record
// (pacing.csv) and the chart of money earned over time (pacing.svg).
class PacingReport {
public:
    explicit PacingReport(const PacingRecorder& recorder) : recorder_(recorder) {}

    // In order of time: the first floor upgrade, each build, floor, permit, lot bought and
    // factory complete, each age complete, the first mission claimed, the first interstitial
    // and rewarded video; then the longest gap between two actions in the first hour (building
    // and zoning waits aside), the longest wait for a mission claim in the first two hours, the
    // missions claimed and, in a game with managers, the CEOs' active-boost uptime.
    std::vector<PacingMilestone> Milestones() const;
    // Interstitials shown and rewarded videos watched in each game hour begun.
    std::vector<PacingAdsHour> AdsPerHour() const;
    // The milestones as an aligned table, a line each, then the ads of each hour.
    std::string MilestoneTable() const;

    // One row per game minute: minute, money, money earned, diamonds, floors of each lot, lots
    // bought, factories complete, age, diamonds earned, diamonds spent, missions claimed,
    // interstitials shown and videos watched so far (and, with managers, CEOs unlocked and CEOs
    // active).
    std::string Csv() const;
    // "milestone,minutes" (empty minutes when not reached).
    std::string MilestonesCsv() const;
    // Diamonds by source and sink, the profit boost's uptime and the crates caught, a line
    // each; and the same as "measure,label,value" rows (rewards.csv).
    std::string RewardsTable() const;
    std::string RewardsCsv() const;
    // Money earned on a log scale over game time, with a marker for each new floor, permit,
    // lot, completed factory, claimed mission and age.
    std::string Svg(const std::string& subtitle) const;

    // Writes pacing.csv, pacing.svg, milestones.csv and rewards.csv into `folder` (made when
    // missing). False, with `error` filled, when a file cannot be written.
    bool Write(const std::filesystem::path& folder, const std::string& subtitle,
               std::string& error) const;

    static constexpr const char* LONGEST_GAP = "longest gap in the first hour";
    static constexpr const char* LONGEST_CLAIM_GAP = "longest wait for a mission in the first 2 h";
    // Not a time: the share (%) of the unlocked CEOs' time with their active boost running.
    static constexpr const char* CEO_UPTIME = "CEO active-boost uptime (%)";

private:
    const PacingRecorder& recorder_;
};

}  // namespace smokestack
