/*
 * Turns the recorder's events, returns and money curve into a text table, two CSV files and an SVG
 * chart, all in real time. Milestones and Targets do the evaluation and the text table prints
 * both; the milestone CSV reuses the first, while the returns CSV and the chart read the recorder
 * directly. Nothing is stored between calls, so each output shows the recorder as it stands at
 * that moment. Times arrive in seconds and are divided down to days or hours on the way out.
 */
#include "app/autoplay/SessionReport.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "app/autoplay/PacingRecorder.h"
#include "app/autoplay/ReportText.h"
#include "engine/Format.h"

namespace smokestack {

using Kind = PacingEvent::Kind;
using report::fixed;

namespace {

// Seconds in a day; the recorder's wall times are in seconds.
constexpr double kDay = 86400;

// "2.85 days (68:24)": days, and hours and minutes of real time.
std::string daysText(double days) {
    return fixed(days, 2) + " days (" + report::clockText(days * 24 * 60) + ")";
}

std::string verdict(const std::optional<bool>& met) {
    // An empty result is kept apart from false: the run gave no ground for a judgement.
    if (!met) return "not checked";
    return *met ? "met" : "missed";
}

}  // namespace

std::vector<RealTimeMilestone> SessionReport::Milestones() const {
    std::vector<RealTimeMilestone> out;
    for (const auto& e : recorder_.events())
        if (report::inTable(e)) out.push_back({e.Name(), e.wallSeconds / kDay});
    return out;
}

std::vector<SessionTarget> SessionReport::Targets() const {
    std::vector<SessionTarget> out;
    // The length of the run itself, which tells "not reached yet" from "already too late".
    const double ranDays = recorder_.wallElapsed() / kDay;

    SessionTarget age{FIRST_AGE, {}, {}};
    const PacingEvent* complete = recorder_.Find(Kind::AgeComplete);
    // The 0 only fills the place when the age was not completed; it is not used as a time in that
    // case.
    const double days = complete ? complete->wallSeconds / kDay : 0;
    age.measured = complete ? daysText(days) : "not reached in " + daysText(ranDays);
    if (const auto& range = recorder_.firstAgeDays) {
        age.name += eng::format(" in {0}–{1} days", range->first, range->second);
        if (complete) {
            // Both ends of the range count as met. With a range of 2 to 3 days, 3.4 days is a miss
            // and adds "0.40 days late".
            age.met = days >= range->first && days <= range->second;
            if (days < range->first)
                age.measured += ", " + fixed(range->first - days, 2) + " days early";
            else if (days > range->second)
                age.measured += ", " + fixed(days - range->second, 2) + " days late";
        } else if (ranDays > range->second) {
            // With a range ending at 3 days, an unfinished run of 3.5 days has missed it, while
            // one of 2.9 days stays "not checked".
            age.met = false;  // too late whenever it comes
        }
    }
    out.push_back(age);

    // Counted over the run, and up to the first age's end (the pacing targets' stretch).
    int full = 0, fullWithSomething = 0, changed = 0, fullInAge = 0, fullInAgeWithSomething = 0;
    // Never less than fullWithSomething, as it counts those returns too.
    int fullWithUpgrade = 0;  // something of the player's own or a floor's upgrade on screen
    const auto& returns = recorder_.returns();
    for (const PacingReturn& r : returns) {
        if (r.storageFull) {
            ++full;
            // A true flag adds 1 and a false one 0.
            fullWithSomething += r.somethingToBuy;
            fullWithUpgrade += r.somethingToBuy || r.floorUpgradeAffordable;
            // A return at the very moment the age ends still belongs to it. Without a completed
            // age these two counts stay 0 and are not printed.
            if (complete && r.wallSeconds <= complete->wallSeconds) {
                ++fullInAge;
                fullInAgeWithSomething += r.somethingToBuy;
            }
        }
        // Counted for every return, not just those after a full storage.
        changed += r.changed;
    }
    SessionTarget buy{SOMETHING_TO_BUY, {}, {}};
    buy.measured = full > 0 ? eng::format("{0} of {1} such returns", fullWithSomething, full)
                            : std::string("no return after a full storage");
    // Left out when every such return fell within the first age, since it would repeat the same
    // numbers.
    if (complete && fullInAge < full)
        buy.measured += eng::format(" ({0} of {1} up to the first age's end)",
                                    fullInAgeWithSomething, fullInAge);
    // The automatic player buys only some of what a player could: on a miss, say how many of
    // those returns had at least a floor's upgrade of the lot shown within reach.
    if (full > 0 && fullWithSomething < full)
        buy.measured += eng::format("; {0} of {1} with a floor's upgrade of the lot shown",
                                    fullWithUpgrade, full);
    // With no full storage the target stays "not checked" instead of passing on nothing; otherwise
    // a single return without anything to buy misses it.
    if (full > 0) buy.met = fullWithSomething == full;
    out.push_back(buy);

    SessionTarget change{SOMETHING_CHANGED, {}, {}};
    change.measured = returns.empty() ? std::string("no returns")
                                      : eng::format("{0} of {1} returns found something changed",
                                                    changed, returns.size());
    // Met only when every return found a change; a run without returns is not judged.
    if (!returns.empty()) change.met = changed == static_cast<int>(returns.size());
    out.push_back(change);
    return out;
}

std::string SessionReport::Table() const {
    std::ostringstream out;
    const std::string pattern = recorder_.sessionsLabel.empty()
                                    ? std::string("played throughout")
                                    : "sessions " + recorder_.sessionsLabel;
    out << "Pacing milestones (real days, " << pattern << ")\n";
    const auto milestones = Milestones();
    // The names' column is at least 10 wide and grows to the longest name. With a longest name of
    // 14, a name of 10 gets 4 spaces of padding and the 2 between the columns.
    std::size_t width = 10;
    for (const auto& m : milestones)
        width = std::max(width, m.name.size());
    for (const auto& m : milestones)
        out << "  " << m.name << std::string(width - m.name.size() + 2, ' ') << daysText(m.days)
            << "\n";

    const auto& returns = recorder_.returns();
    if (!returns.empty()) {
        double away = 0, collected = 0;
        int full = 0, welcomed = 0;
        for (const PacingReturn& r : returns) {
            away += r.awaySeconds;
            collected += r.collected;
            full += r.storageFull;
            welcomed += r.welcomeBack;
        }
        // The share divides by at least one second, so an empty run does not divide by zero. Six
        // hours away in a run of eight gives 75.0.
        out << eng::format(
            "Returns: {0}, {1} of them after a full storage, {2} with the welcome-back dialog "
            "(it collected {3}); {4} % of the time away\n",
            returns.size(), full, welcomed, eng::toText(collected),
            fixed(100 * away / std::max(recorder_.wallElapsed(), 1.0), 1));
    }
    out << "Targets\n";
    for (const SessionTarget& t : Targets())
        out << "  " << t.name << ": " << t.measured << ", " << verdict(t.met) << "\n";
    return out.str();
}

std::string SessionReport::MilestonesCsv() const {
    std::ostringstream out;
    // Four decimals of a day are steps of about 9 seconds, finer than the two decimals of the text
    // table.
    out << "milestone,days\n";
    for (const auto& m : Milestones())
        out << m.name << ',' << fixed(m.days, 4) << "\n";
    return out.str();
}

std::string SessionReport::ReturnsCsv() const {
    std::ostringstream out;
    out << "return,days,away_hours,storage_full,welcome_back,collected,something_to_buy,changed\n";
    // Raised before it is printed, so the first return is number 1. The flags come out as 1 and 0.
    int n = 0;
    for (const PacingReturn& r : recorder_.returns())
        out << ++n << ',' << fixed(r.wallSeconds / kDay, 4) << ',' << fixed(r.awaySeconds / 3600, 3)
            << ',' << r.storageFull << ',' << r.welcomeBack << ',' << eng::toText(r.collected)
            << ',' << r.somethingToBuy << ',' << r.changed << "\n";
    return out.str();
}

std::string SessionReport::Svg(const std::string& subtitle) const {
    constexpr double W = 1280, H = 720;
    constexpr double left = 90, right = W - 40, top = 70, bottom = H - 60;
    const auto& curve = recorder_.wallCurve();
    // A run shorter than an hour is drawn on an axis of one hour, which also keeps X from dividing
    // by zero.
    const double totalDays = std::max(recorder_.wallElapsed() / kDay, 1.0 / 24);
    // At least one decade, so a run that earned little or nothing still has a scale. Amounts under
    // 1 are raised to 1, because the logarithm of 0 is not finite.
    double maxDecade = 1;
    for (const auto& [t, earned] : curve)
        maxDecade = std::max(maxDecade, std::log10(std::max(earned, 1.0)));
    // Rounded up to whole decades: a peak of 2500 is about 3.4 and needs 4. The tiny amount taken
    // off keeps a rounding error at an exact power of ten from adding an empty decade.
    const int decades = std::max(1, static_cast<int>(std::ceil(maxDecade - 1e-9)));
    // Takes seconds, not days: in a run of two days, 86400 lands halfway, at 665.
    auto X = [&](double seconds) { return left + (right - left) * seconds / kDay / totalDays; };
    auto Y = [&](double earned) {
        // SVG's y grows downwards, hence the subtraction from the bottom. With 4 decades, 100 sits
        // two decades up, at 365, and anything up to 1 lies on the axis.
        return bottom - (bottom - top) * std::log10(std::max(earned, 1.0)) / decades;
    };
    auto num = [](double v) { return fixed(v, 1); };

    std::ostringstream svg;
    svg << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << W << "\" height=\"" << H
        << "\" viewBox=\"0 0 " << W << ' ' << H << "\" font-family=\"DejaVu Sans, sans-serif\">\n"
        << "<rect width=\"100%\" height=\"100%\" fill=\"#ffffff\"/>\n"
        << "<text x=\"" << left << "\" y=\"30\" font-size=\"20\" font-weight=\"bold\">"
        << "Money earned over real time</text>\n"
        << "<text x=\"" << left << "\" y=\"52\" font-size=\"13\" fill=\"#555\">"
        << report::xmlEscape(subtitle) << "</text>\n";

    // Spreads the labels out as the scale grows: 16 decades give 17 lines, 17 decades in steps of
    // 2 give 9, from 0 to 16.
    const int decadeStep = decades <= 16 ? 1 : decades <= 32 ? 2 : decades <= 80 ? 5 : 10;
    for (int d = 0; d <= decades; d += decadeStep) {
        const double y = bottom - (bottom - top) * d / decades;
        svg << "<line x1=\"" << left << "\" y1=\"" << num(y) << "\" x2=\"" << right << "\" y2=\""
            << num(y) << "\" stroke=\"#e6e6e6\"/>\n"
            << "<text x=\"" << left - 8 << "\" y=\"" << num(y + 4)
            << "\" font-size=\"12\" text-anchor=\"end\">10<tspan dy=\"-6\" font-size=\"9\">" << d
            << "</tspan></text>\n";
    }
    // Whole days, or hours in a short run.
    const bool hours = totalDays < 2;
    // Under two days the axis counts hours, so a run of a day and a half has a span of 36 units.
    const double unit = hours ? 1.0 / 24 : 1.0;
    const double span = totalDays / unit;
    double step = 1;
    // Stops at the first step that covers the span in twelve intervals or fewer: for 36 hours, 1
    // and 2 fall short and 3 fits. The assignment inside the test keeps the last step tried, so a
    // span over 576 units uses 48.
    for (double s : {1.0, 2.0, 3.0, 6.0, 12.0, 24.0, 48.0})
        if ((step = s) * 12 >= span) break;
    // The small allowance keeps the last grid line when dividing by 1/24 leaves the span a hair
    // short of a whole number.
    for (double v = 0; v <= span + 1e-9; v += step) {
        // Back from hours or days to the seconds X expects.
        const double x = X(v * unit * kDay);
        svg << "<line x1=\"" << num(x) << "\" y1=\"" << top << "\" x2=\"" << num(x) << "\" y2=\""
            << bottom << "\" stroke=\"#e6e6e6\"/>\n"
            << "<text x=\"" << num(x) << "\" y=\"" << bottom + 18
            << "\" font-size=\"12\" text-anchor=\"middle\">" << fixed(v, 0) << "</text>\n";
    }
    svg << "<rect x=\"" << left << "\" y=\"" << top << "\" width=\"" << right - left
        << "\" height=\"" << bottom - top << "\" fill=\"none\" stroke=\"#888\"/>\n"
        << "<text x=\"" << (left + right) / 2 << "\" y=\"" << H - 18
        << "\" font-size=\"13\" text-anchor=\"middle\">"
        << (hours ? "real time (hours)" : "real time (days)") << "</text>\n"
        << "<text transform=\"translate(24 " << (top + bottom) / 2
        << ") rotate(-90)\" font-size=\"13\" text-anchor=\"middle\">money earned (log scale)"
        << "</text>\n";

    // Each age's end and the next one's start (a row lower: on days they can lie close).
    for (const auto& e : recorder_.events()) {
        if (e.kind != Kind::AgeComplete && e.kind != Kind::NewAge) continue;
        const bool complete = e.kind == Kind::AgeComplete;
        const char* colour = complete ? "#e53935" : "#8e24aa";
        const double x = X(e.wallSeconds);
        // The end of an age is dashed with its label to the left of the line, the start of the
        // next is solid with its label to the right, so the two stay apart even at the same
        // moment.
        svg << "<line x1=\"" << num(x) << "\" y1=\"" << top << "\" x2=\"" << num(x) << "\" y2=\""
            << bottom << "\" stroke=\"" << colour << "\" stroke-width=\"2\""
            << (complete ? " stroke-dasharray=\"6 4\"" : "") << "/>\n"
            << "<text x=\"" << num(complete ? x - 4 : x + 4) << "\" y=\""
            << top + (complete ? 14 : 30) << "\" font-size=\"12\" text-anchor=\""
            << (complete ? "end" : "start") << "\" fill=\"" << colour << "\">"
            << report::xmlEscape(e.Name()) << "</text>\n";
    }

    // The curve, a line per age (the money earned starts again with an age).
    const char* line = "<polyline fill=\"none\" stroke=\"#263238\" stroke-width=\"2\" points=\"";
    // Opened before the loop and closed after it, so the markup is well formed even with no points
    // at all.
    svg << line;
    double previous = 0;
    for (const auto& [t, earned] : curve) {
        // A drop in the money closes the current line and opens another; otherwise a steep stroke
        // would join the two ages.
        if (earned < previous) svg << "\"/>\n" << line;
        previous = earned;
        // Zero has no place on a log scale, so the point is skipped, but it still counts as the
        // previous value: for 500, 0, 20 the line breaks at the 0 and the new one begins at 20.
        if (earned > 0) svg << num(X(t)) << ',' << num(Y(earned)) << ' ';
    }
    svg << "\"/>\n";
    // A tick under the axis at each return: green when something was there to buy.
    for (const PacingReturn& r : recorder_.returns()) {
        // Written after the curve, so a tick is painted over it where they meet.
        const double x = X(r.wallSeconds);
        svg << "<line x1=\"" << num(x) << "\" y1=\"" << bottom - 8 << "\" x2=\"" << num(x)
            << "\" y2=\"" << bottom << "\" stroke=\"" << (r.somethingToBuy ? "#43a047" : "#e53935")
            << "\" stroke-width=\"2\"/>\n";
    }
    svg << "</svg>\n";
    return svg.str();
}

bool SessionReport::Write(const std::filesystem::path& folder, const std::string& subtitle,
                          std::string& error) const {
    // The first failure stops the rest and leaves its message in `error`; files written before it
    // stay on disk.
    return report::writeFile(folder / "milestones-days.csv", MilestonesCsv(), error) &&
           report::writeFile(folder / "returns.csv", ReturnsCsv(), error) &&
           report::writeFile(folder / "pacing-days.svg", Svg(subtitle), error);
}

}  // namespace smokestack
