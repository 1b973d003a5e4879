#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace smokestack {

class PacingRecorder;

// When a step of progress first happened on the real (wall) clock: play and time away.
struct RealTimeMilestone {
    std::string name;
    double days = 0;
};

// One line of the session targets: what was measured against what a player should get.
struct SessionTarget {
    std::string name;
    std::string measured;     // "2.85 days", "20 of 20 returns"...
    std::optional<bool> met;  // empty: nothing to check (no target, or no return)
};

// The pacing of a game played in sessions, on the real clock: the milestones in days, every
// return from the background, the targets a player of the pattern should meet, and the chart
// of money earned against real time (pacing-days.svg, beside pacing.svg).
class SessionReport {
public:
    explicit SessionReport(const PacingRecorder& recorder) : recorder_(recorder) {}

    // The milestone table's steps of progress, in order of time.
    std::vector<RealTimeMilestone> Milestones() const;
    // The first age complete within the pattern's days; at every return after a full storage
    // something to buy; at no return nothing changed.
    std::vector<SessionTarget> Targets() const;
    // The milestones a line each, the returns summed up, then the targets.
    std::string Table() const;

    // "milestone,days" and a row per return.
    std::string MilestonesCsv() const;
    std::string ReturnsCsv() const;
    // Money earned on a log scale over real days, the absences flat, a tick at each return.
    std::string Svg(const std::string& subtitle) const;

    // Writes milestones-days.csv, returns.csv and pacing-days.svg into `folder` (made when
    // missing). False, with `error` filled, when a file cannot be written.
    bool Write(const std::filesystem::path& folder, const std::string& subtitle,
               std::string& error) const;

    static constexpr const char* FIRST_AGE = "first age complete";
    static constexpr const char* SOMETHING_TO_BUY =
        "every return after a full storage has something to buy";
    static constexpr const char* SOMETHING_CHANGED = "no return finds nothing changed";

private:
    const PacingRecorder& recorder_;
};

}  // namespace smokestack
