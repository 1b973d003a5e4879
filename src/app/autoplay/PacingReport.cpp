/*
 * Turns a finished or running pacing record into text: aligned tables, CSV and an SVG chart. It
 * only reads the recorder, which it holds by reference, so the recorder must outlive the report.
 * Nothing is cached: each call rebuilds its text from the recorder's current state, and the
 * methods can be called in any order. Milestones feeds both the milestone table and its CSV, and
 * AdsPerHour feeds the foot of that table. Write gathers the three CSV texts and the chart into
 * files, while the two tables are only returned as text. The recorder counts in seconds; most
 * times are divided by 60 on the way out.
 */
#include "app/autoplay/PacingReport.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "app/autoplay/PacingRecorder.h"
#include "app/autoplay/ReportText.h"
#include "engine/Format.h"

namespace smokestack {

using Kind = PacingEvent::Kind;

namespace {

using report::clockText;
using report::fixed;
using report::inTable;
using report::writeFile;
using report::xmlEscape;

// A moment for a reader: seconds in the first minutes, then minutes, then hours and minutes.
std::string momentText(double minutes) {
    // 1.5 minutes reads "90 s", 45 reads "45.0 min", and from 120 on the clock form takes over.
    // The tests run upwards, so their order matters.
    if (minutes < 2) return fixed(minutes * 60, 0) + " s";
    if (minutes < 120) return fixed(minutes, 1) + " min";
    return clockText(minutes);
}

}  // namespace

// Copies the events that inTable lets through, in the recorder's order, then appends the summary
// rows. Those rows come last whatever their time, and not all of them are times: the minutes field
// also carries a count and a percentage.
std::vector<PacingMilestone> PacingReport::Milestones() const {
    std::vector<PacingMilestone> out;
    for (const auto& e : recorder_.events())
        if (inTable(e)) out.push_back({e.Name(), e.seconds / 60.0, {}});
    // The gap row is added even when no gap was measured, with 0 minutes and no note, so the table
    // and the CSV keep the row in every run.
    const PacingGap& gap = recorder_.longestGap();
    PacingMilestone longest{LONGEST_GAP, gap.seconds / 60.0, {}};
    if (gap.seconds > 0)
        longest.note = "between the actions at " + fixed(gap.from / 60.0, 2) + " and " +
                       fixed(gap.to / 60.0, 2) + ", waits aside";
    out.push_back(longest);
    if (recorder_.missionsPlayed()) {
        // Without a claim the row still carries the length of the wait, and the note says "no
        // mission claimed" in place of the two ends. In a game without missions these rows are
        // left out altogether, so a 0 here means missions were there but none was claimed.
        const PacingGap claims = recorder_.longestClaimGap();
        PacingMilestone claimWait{LONGEST_CLAIM_GAP, claims.seconds / 60.0, {}};
        claimWait.note =
            recorder_.missionsClaimed() > 0
                ? "between " + fixed(claims.from / 60.0, 2) + " and " + fixed(claims.to / 60.0, 2)
                : "no mission claimed";
        out.push_back(claimWait);
        // The minutes field holds a plain count here: 7 claims print as 7.00 in the table and
        // 7.000 in the CSV. The note that explains this reaches the table only.
        out.push_back({"missions claimed", static_cast<double>(recorder_.missionsClaimed()),
                       "a count, not minutes"});
    }
    if (recorder_.hasCEOs())
        out.push_back({CEO_UPTIME, recorder_.ceoActiveUptime() * 100,
                       "the share of the unlocked CEOs' time with their boost running, in %"});
    return out;
}

// Makes the empty hours first and then sorts the ads into them, so an hour without ads still shows
// as a row of zeros.
std::vector<PacingAdsHour> PacingReport::AdsPerHour() const {
    std::vector<PacingAdsHour> hours;
    // A run of 6 h ends a frame past 6 h: that frame begins no hour of its own.
    const int begun = static_cast<int>(std::ceil((recorder_.elapsed() - 1) / 3600.0));
    // Taking one second off before rounding up absorbs the overshoot: 21600.02 s gives 21599.02 /
    // 3600 = 5.9997, so 6 hours, where the bare quotient would give 7. At least one hour is made
    // even for an empty run, which also keeps hours.size() - 1 below from wrapping round.
    for (int h = 1; h <= std::max(1, begun); ++h)
        hours.push_back({h, 0, 0});
    for (const auto& e : recorder_.events()) {
        if (e.kind != Kind::Interstitial && e.kind != Kind::RewardedVideo) continue;
        // An ad at 4000 s has index 1, the second hour. One in the overshoot, say at 21600.01 s of
        // a 6 h run, would have index 6, past the end, and is counted in the last hour instead.
        const std::size_t index =
            std::min(hours.size() - 1, static_cast<std::size_t>(e.seconds / 3600));
        (e.kind == Kind::Interstitial ? hours[index].interstitials : hours[index].videos) += 1;
    }
    return hours;
}

// Lays the milestones out in two passes: the first finds the longest name, the second pads each
// line to it.
std::string PacingReport::MilestoneTable() const {
    const auto milestones = Milestones();
    std::size_t width = 10;
    for (const auto& m : milestones)
        width = std::max(width, m.name.size());
    std::ostringstream out;
    out << "Pacing milestones (game minutes)\n";
    for (const auto& m : milestones) {
        // The width is at least that of the longest name, so this unsigned subtraction cannot
        // wrap; the 2 keeps a space between the columns.
        out << "  " << m.name << std::string(width - m.name.size() + 2, ' ');
        const std::string value = m.minutes ? fixed(*m.minutes, 2) : "-";
        // Right-aligns the value in 9 characters: "12.50" gets 4 spaces before it. The test guards
        // the unsigned subtraction, and a longer value simply pushes the line out.
        out << std::string(value.size() < 9 ? 9 - value.size() : 0, ' ') << value;
        if (!m.note.empty()) out << "   (" << m.note << ")";
        out << "\n";
    }
    out << "Ads per game hour\n";
    for (const PacingAdsHour& h : AdsPerHour())
        out << eng::format("  hour {0}: {1} interstitials, {2} rewarded videos\n", h.hour,
                           h.interstitials, h.videos);
    return out.str();
}

// The header and the rows are written by separate statements, so a new column has to go into both
// at the same place.
std::string PacingReport::Csv() const {
    std::ostringstream out;
    std::size_t columns = 0;
    // The number of lot columns is that of the widest sample; rows with fewer lots are filled up
    // with 0, so that every row has as many fields as the header.
    for (const auto& s : recorder_.samples())
        columns = std::max(columns, s.floors.size());
    out << "minute,money,money_earned,diamonds";
    for (std::size_t i = 0; i < columns; ++i)
        out << ",floors_lot" << i;
    out << ",lots_bought,factories_complete,age,diamonds_earned,diamonds_spent,missions_claimed"
        << ",interstitials,videos";
    // Asked once for the header and the rows alike, so that the two CEO columns are in both or in
    // neither.
    const bool ceos = recorder_.hasCEOs();
    if (ceos) out << ",ceos_unlocked,ceos_active";
    out << "\n";
    for (const auto& s : recorder_.samples()) {
        out << s.minute << ',' << eng::toText(s.money) << ',' << eng::toText(s.moneyEarned) << ','
            << eng::toText(s.diamonds);
        for (std::size_t i = 0; i < columns; ++i)
            out << ',' << (i < s.floors.size() ? s.floors[i] : 0);
        out << ',' << s.lotsBought << ',' << s.factoriesComplete << ',' << s.age << ','
            << eng::toText(s.diamondsEarned) << ',' << eng::toText(s.diamondsSpent) << ','
            << s.missionsClaimed << ',' << s.interstitials << ',' << s.videos;
        if (ceos) out << ',' << s.ceosUnlocked << ',' << s.ceosActive;
        out << "\n";
    }
    return out.str();
}

// Names are written without quotes, so a milestone name must hold no comma. An empty minutes value
// leaves the field blank, and the notes are dropped.
std::string PacingReport::MilestonesCsv() const {
    std::ostringstream out;
    out << "milestone,minutes\n";
    for (const auto& m : Milestones())
        out << m.name << ',' << (m.minutes ? fixed(*m.minutes, 3) : "") << "\n";
    return out.str();
}

std::string PacingReport::RewardsTable() const {
    std::ostringstream out;
    out << "Diamonds by source and sink\n";
    if (recorder_.diamondFlows().empty()) out << "  none moved\n";
    for (const auto& f : recorder_.diamondFlows())
        out << "  " << f.label << std::string(f.label.size() < 12 ? 12 - f.label.size() : 0, ' ')
            << "+" << fixed(f.earned, 0) << "  -" << fixed(f.spent, 0) << "\n";
    const double elapsed = recorder_.elapsed();
    // The share of game time, not of real time: 900 s of boost in a 3600 s run gives 25.0 % and
    // "15.0 min". A run of no length gives 0 rather than a division by zero.
    const double uptime = elapsed > 0 ? 100 * recorder_.boostSeconds() / elapsed : 0;
    out << "Profit boost uptime  " << fixed(uptime, 1) << " % ("
        << momentText(recorder_.boostSeconds() / 60.0) << ")\n";
    out << "Crates caught  " << recorder_.cratesCaught() << " of " << recorder_.cratesSpawned()
        << "\n";
    return out.str();
}

// Each label gives two rows, earned and spent, even when one of them is 0. The totals below leave
// the label field empty, which keeps three fields in each row.
std::string PacingReport::RewardsCsv() const {
    std::ostringstream out;
    out << "measure,label,value\n";
    for (const auto& f : recorder_.diamondFlows()) {
        out << "diamonds_earned," << f.label << ',' << eng::toText(f.earned) << "\n";
        out << "diamonds_spent," << f.label << ',' << eng::toText(f.spent) << "\n";
    }
    out << "boost_seconds,," << eng::toText(recorder_.boostSeconds()) << "\n";
    out << "crates_spawned,," << recorder_.cratesSpawned() << "\n";
    out << "crates_caught,," << recorder_.cratesCaught() << "\n";
    return out.str();
}

// Draws from back to front, as later SVG elements cover earlier ones: grid, age lines, curve,
// markers, then the legend in the margin. X and Y map minutes and money to the plot, and all that
// is placed in it goes through them.
std::string PacingReport::Svg(const std::string& subtitle) const {
    constexpr double W = 1280, H = 720;
    // The plot spans 940 by 590 units; the 250 kept free on the right hold the legend and the key
    // times.
    constexpr double left = 90, right = W - 250, top = 70, bottom = H - 60;

    const auto& curve = recorder_.curve();
    const auto& events = recorder_.events();
    // At least one minute, as X divides by it.
    double totalMinutes = std::max(1.0, recorder_.elapsed() / 60.0);
    // The highest point of the whole curve counts, not its last one, since the money earned starts
    // again with an age. Starting from 1 keeps at least one decade on the axis.
    double maxDecade = 1;
    for (const auto& [t, earned] : curve)
        maxDecade = std::max(maxDecade, std::log10(std::max(earned, 1.0)));
    // Rounds up to whole decades: a peak of 2.5 million has a log of 6.4 and gets 7. The small
    // subtraction keeps a peak on an exact power of ten from gaining an empty decade through
    // rounding error.
    const int decades = std::max(1, static_cast<int>(std::ceil(maxDecade - 1e-9)));

    auto X = [&](double minutes) { return left + (right - left) * minutes / totalMinutes; };
    // Amounts below 1 are raised to 1, so they sit on the bottom edge and the logarithm is defined
    // for 0. With 6 decades, 1000 lands at 660 - 590 * 3 / 6 = 365, half way up.
    auto Y = [&](double earned) {
        return bottom - (bottom - top) * std::log10(std::max(earned, 1.0)) / decades;
    };
    auto num = [](double v) { return fixed(v, 1); };

    std::ostringstream svg;
    svg << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << W << "\" height=\"" << H
        << "\" viewBox=\"0 0 " << W << ' ' << H << "\" font-family=\"DejaVu Sans, sans-serif\">\n";
    svg << "<rect width=\"100%\" height=\"100%\" fill=\"#ffffff\"/>\n";
    svg << "<text x=\"" << left << "\" y=\"30\" font-size=\"20\" font-weight=\"bold\">"
        << "Money earned over game time</text>\n";
    // The subtitle comes from the caller, so it is escaped; a bare "<" or "&" would make the chart
    // invalid XML.
    svg << "<text x=\"" << left << "\" y=\"52\" font-size=\"13\" fill=\"#555\">"
        << xmlEscape(subtitle) << "</text>\n";

    // Grid: a line per decade (or every few decades) and per round time step.
    const int decadeStep = decades <= 16 ? 1 : decades <= 32 ? 2 : decades <= 80 ? 5 : 10;
    for (int d = 0; d <= decades; d += decadeStep) {
        const double y = bottom - (bottom - top) * d / decades;
        svg << "<line x1=\"" << left << "\" y1=\"" << num(y) << "\" x2=\"" << right << "\" y2=\""
            << num(y) << "\" stroke=\"#e6e6e6\"/>\n";
        svg << "<text x=\"" << left - 8 << "\" y=\"" << num(y + 4)
            << "\" font-size=\"12\" text-anchor=\"end\">10<tspan dy=\"-6\" font-size=\"9\">" << d
            << "</tspan></text>\n";
    }
    const double steps[] = {1, 2, 5, 10, 15, 30, 60, 120, 240, 480, 960};
    // Takes the first step that cuts the run into at most 12 parts: 45 minutes gives 45, 22.5,
    // then 9, so 5 minutes; 6 hours gives exactly 12 with 30. When none is large enough, the last
    // one, 960, stays in force.
    double step = steps[0];
    for (double s : steps) {
        step = s;
        if (totalMinutes / s <= 12) break;
    }
    const bool hoursAxis = totalMinutes > 120;
    // The small allowance keeps the closing line when the run ends a rounding error short of a
    // whole step.
    for (double m = 0; m <= totalMinutes + 1e-9; m += step) {
        svg << "<line x1=\"" << num(X(m)) << "\" y1=\"" << top << "\" x2=\"" << num(X(m))
            << "\" y2=\"" << bottom << "\" stroke=\"#e6e6e6\"/>\n";
        svg << "<text x=\"" << num(X(m)) << "\" y=\"" << bottom + 18
            << "\" font-size=\"12\" text-anchor=\"middle\">"
            << (hoursAxis ? clockText(m) : fixed(m, 0)) << "</text>\n";
    }
    svg << "<rect x=\"" << left << "\" y=\"" << top << "\" width=\"" << right - left
        << "\" height=\"" << bottom - top << "\" fill=\"none\" stroke=\"#888\"/>\n";
    svg << "<text x=\"" << (left + right) / 2 << "\" y=\"" << H - 18
        << "\" font-size=\"13\" text-anchor=\"middle\">"
        << (hoursAxis ? "game time (h:mm)" : "game time (minutes)") << "</text>\n";
    svg << "<text transform=\"translate(24 " << (top + bottom) / 2
        << ") rotate(-90)\" font-size=\"13\" text-anchor=\"middle\">money earned (log scale)"
        << "</text>\n";

    // Ages: a line where each age is complete and where each new age starts.
    for (const auto& e : events) {
        if (e.kind != Kind::AgeComplete && e.kind != Kind::NewAge) continue;
        const bool complete = e.kind == Kind::AgeComplete;
        const char* colour = complete ? "#e53935" : "#8e24aa";
        const double x = X(e.seconds / 60.0);
        svg << "<line x1=\"" << num(x) << "\" y1=\"" << top << "\" x2=\"" << num(x) << "\" y2=\""
            << bottom << "\" stroke=\"" << colour << "\" stroke-width=\"2\""
            << (complete ? " stroke-dasharray=\"6 4\"" : "") << "/>\n";
        // The end of an age is written left of its line, the start of the next right of it.
        svg << "<text x=\"" << num(complete ? x - 4 : x + 4) << "\" y=\"" << top + 14
            << "\" font-size=\"12\" text-anchor=\"" << (complete ? "end" : "start") << "\" fill=\""
            << colour << "\">" << xmlEscape(e.Name()) << "</text>\n";
    }

    // The curve: one line per age, as the money earned starts again with the money.
    const char* line = "<polyline fill=\"none\" stroke=\"#263238\" stroke-width=\"2\" points=\"";
    svg << line;
    // Nothing earned yet has no place on a log scale: a line starts at its first earnings.
    double previous = 0;
    // A drop in the money earned closes the open line and starts another. Samples of 50, 900, 0,
    // 20 draw 50 to 900, break at the 0, which is itself skipped, and start again at 20. Without
    // the break a steep stroke would join two ages.
    for (const auto& [t, earned] : curve) {
        if (earned < previous) svg << "\"/>\n" << line;
        previous = earned;
        if (earned <= 0) continue;
        svg << num(X(t / 60.0)) << ',' << num(Y(earned)) << ' ';
    }
    svg << "\"/>\n";

    // Markers on the curve.
    auto marker = [&](Kind kind, double x, double y) {
        std::ostringstream m;
        switch (kind) {
            case Kind::FirstFloorUpgrade:
                m << "<circle cx=\"" << num(x) << "\" cy=\"" << num(y)
                  << "\" r=\"6\" fill=\"none\" stroke=\"#00897b\" stroke-width=\"2\"/>";
                break;
            case Kind::Floor:
                m << "<circle cx=\"" << num(x) << "\" cy=\"" << num(y)
                  << "\" r=\"3.5\" fill=\"#455a64\"/>";
                break;
            case Kind::Permit:
                m << "<path d=\"M" << num(x) << ' ' << num(y - 7) << " L" << num(x + 6) << ' '
                  << num(y + 4) << " L" << num(x - 6) << ' ' << num(y + 4)
                  << " Z\" fill=\"#fb8c00\"/>";
                break;
            case Kind::LotBought:
                m << "<rect x=\"" << num(x - 4) << "\" y=\"" << num(y - 4)
                  << "\" width=\"8\" height=\"8\" fill=\"#1e88e5\" stroke=\"#ffffff\"/>";
                break;
            case Kind::Interstitial:
                m << "<rect x=\"" << num(x - 5) << "\" y=\"" << num(y - 5)
                  << "\" width=\"10\" height=\"10\" fill=\"none\" stroke=\"#d81b60\" "
                     "stroke-width=\"2\"/>";
                break;
            case Kind::FactoryComplete:
                m << "<path d=\"M" << num(x) << ' ' << num(y - 11) << " L" << num(x + 9) << ' '
                  << num(y) << " L" << num(x) << ' ' << num(y + 11) << " L" << num(x - 9) << ' '
                  << num(y) << " Z\" fill=\"#43a047\" stroke=\"#1b5e20\"/>";
                break;
            case Kind::MissionClaimed:
                m << "<circle cx=\"" << num(x) << "\" cy=\"" << num(y + 14)
                  << "\" r=\"3\" fill=\"#4fd1f2\" stroke=\"#0277bd\"/>";
                break;
            case Kind::CEOUnlocked:
                m << "<circle cx=\"" << num(x) << "\" cy=\"" << num(y - 16) << "\" r=\"6\" "
                  << "fill=\"#8e24aa\" stroke=\"#ffffff\" stroke-width=\"1.5\"/>";
                break;
            default:
                break;
        }
        return m.str();
    };
    for (const auto& e : events) {
        if (e.kind == Kind::Interstitial && e.number != 1) continue;  // the first one only
        // The height comes from the money total stored in the event itself, so no point has to be
        // looked up on the sampled curve.
        const std::string m = marker(e.kind, X(e.seconds / 60.0), Y(e.moneyEarned));
        if (m.empty()) continue;
        svg << m << "\n";
        if (e.kind == Kind::FactoryComplete) {
            // Left of the marker, unless that runs into the axis.
            const double x = X(e.seconds / 60.0);
            // Reckons 6.5 units per character at this font size. A name of 20 characters needs 130
            // plus the 10 of distance, so it goes left only when x is beyond 230; nearer to the
            // axis it is written on the right.
            const bool leftSide = x - 10 - 6.5 * e.Name().size() > left;
            svg << "<text x=\"" << num(leftSide ? x - 10 : x + 10) << "\" y=\""
                << num(Y(e.moneyEarned) - 12) << "\" font-size=\"11\" text-anchor=\""
                << (leftSide ? "end" : "start") << "\" fill=\"#1b5e20\">" << xmlEscape(e.Name())
                << "</text>\n";
        }
        if (e.kind == Kind::Interstitial)
            svg << "<text x=\"" << num(X(e.seconds / 60.0) + 10) << "\" y=\""
                << num(Y(e.moneyEarned) - 10) << "\" font-size=\"11\" fill=\"#ad1457\">"
                << xmlEscape(e.Name()) << "</text>\n";
        // Lot labels go below their marker, while the factory and interstitial labels go above,
        // which keeps them apart when such events fall close together.
        if (e.kind == Kind::LotBought)
            svg << "<text x=\"" << num(X(e.seconds / 60.0) + 10) << "\" y=\""
                << num(Y(e.moneyEarned) + 18) << "\" font-size=\"11\" fill=\"#1565c0\">"
                << xmlEscape(e.Name()) << "</text>\n";
    }

    // Legend and the key times.
    double ly = top + 10;
    const double lx = right + 25;
    svg << "<text x=\"" << lx << "\" y=\"" << ly << "\" font-size=\"13\" font-weight=\"bold\">"
        << "Markers</text>\n";
    const std::pair<Kind, const char*> legend[] = {
        {Kind::FirstFloorUpgrade, "first floor upgrade"},
        {Kind::Floor, "new floor"},
        {Kind::Permit, "zoning permit"},
        {Kind::LotBought, "lot bought"},
        {Kind::FactoryComplete, "factory complete"},
        {Kind::MissionClaimed, "mission claimed (under the curve)"},
        {Kind::Interstitial, "first interstitial"},
        {Kind::CEOUnlocked, "CEO unlocked (above)"},
    };
    for (const auto& [kind, label] : legend) {
        ly += 22;
        svg << marker(kind, lx + 8, ly - 4) << "\n";
        svg << "<text x=\"" << lx + 24 << "\" y=\"" << ly << "\" font-size=\"12\">" << label
            << "</text>\n";
    }
    ly += 22;
    // The two age entries are drawn by hand, as ages are lines across the plot and marker has no
    // shape for them. Colours and dashes must match those of the age lines above.
    svg << "<line x1=\"" << lx << "\" y1=\"" << ly - 4 << "\" x2=\"" << lx + 16 << "\" y2=\""
        << ly - 4 << "\" stroke=\"#e53935\" stroke-width=\"2\" stroke-dasharray=\"6 4\"/>"
        << "<text x=\"" << lx + 24 << "\" y=\"" << ly
        << "\" font-size=\"12\">age complete</text>\n";
    ly += 22;
    svg << "<line x1=\"" << lx << "\" y1=\"" << ly - 4 << "\" x2=\"" << lx + 16 << "\" y2=\""
        << ly - 4 << "\" stroke=\"#8e24aa\" stroke-width=\"2\"/>"
        << "<text x=\"" << lx + 24 << "\" y=\"" << ly << "\" font-size=\"12\">new age</text>\n";

    ly += 40;
    svg << "<text x=\"" << lx << "\" y=\"" << ly << "\" font-size=\"13\" font-weight=\"bold\">"
        << "Key times</text>\n";
    // Takes the result of Find as it is: a null event prints "not reached". It moves ly itself,
    // through the reference capture.
    auto keyTime = [&](const std::string& label, const PacingEvent* e) {
        ly += 20;
        svg << "<text x=\"" << lx << "\" y=\"" << ly << "\" font-size=\"12\">" << xmlEscape(label)
            << ": " << (e ? momentText(e->seconds / 60.0) : std::string("not reached"))
            << "</text>\n";
    };
    keyTime("first floor upgrade", recorder_.Find(Kind::FirstFloorUpgrade));
    keyTime("lot 0 floor 2", recorder_.Find(Kind::Floor, 0, 2));
    keyTime("lot 0 complete", recorder_.Find(Kind::FactoryComplete, 0));
    keyTime("lot 1 bought", recorder_.Find(Kind::LotBought, 1));
    keyTime("age 0 complete", recorder_.Find(Kind::AgeComplete));
    // The -1 leaves the lot open, as a claim is looked up by its number alone. The line is left
    // out in a game without missions, where "not reached" would mislead.
    if (recorder_.missionsPlayed())
        keyTime("first mission claimed", recorder_.Find(Kind::MissionClaimed, -1, 1));
    keyTime("first interstitial", recorder_.Find(Kind::Interstitial));
    if (recorder_.hasCEOs()) keyTime("first CEO", recorder_.Find(Kind::CEOUnlocked, -1, 1));
    ly += 20;
    // The "1st h" is fixed text that fits the recorder's default gap window of 3600 s, as the "2
    // h" below fits the default claim window of 7200 s. A change of either window calls for a
    // change of its label.
    svg << "<text x=\"" << lx << "\" y=\"" << ly << "\" font-size=\"12\">longest gap (1st h): "
        << momentText(recorder_.longestGap().seconds / 60.0) << "</text>\n";
    if (recorder_.missionsPlayed()) {
        ly += 20;
        svg << "<text x=\"" << lx << "\" y=\"" << ly
            << "\" font-size=\"12\">longest mission wait (2 h): "
            << momentText(recorder_.longestClaimGap().seconds / 60.0) << "</text>\n";
        ly += 20;
        svg << "<text x=\"" << lx << "\" y=\"" << ly
            << "\" font-size=\"12\">missions claimed: " << recorder_.missionsClaimed()
            << "</text>\n";
    }
    if (recorder_.hasCEOs()) {
        ly += 20;
        svg << "<text x=\"" << lx << "\" y=\"" << ly << "\" font-size=\"12\">CEO boost uptime: "
            << fixed(recorder_.ceoActiveUptime() * 100, 0) << " %</text>\n";
    }
    // The totals are those of the latest sample row. The test is needed because back() on an empty
    // vector is undefined, as before the first sample is taken.
    if (!recorder_.samples().empty()) {
        const PacingSample& last = recorder_.samples().back();
        ly += 20;
        svg << "<text x=\"" << lx << "\" y=\"" << ly << "\" font-size=\"12\">diamonds earned "
            << eng::toText(last.diamondsEarned) << ", spent " << eng::toText(last.diamondsSpent)
            << "</text>\n";
    }
    svg << "</svg>\n";
    return svg.str();
}

// Stops at the first file that fails: the later texts are not even built, the files already
// written stay, and error is left as that writeFile call set it. The subtitle goes into the chart
// only.
bool PacingReport::Write(const std::filesystem::path& folder, const std::string& subtitle,
                         std::string& error) const {
    return writeFile(folder / "pacing.csv", Csv(), error) &&
           writeFile(folder / "pacing.svg", Svg(subtitle), error) &&
           writeFile(folder / "milestones.csv", MilestonesCsv(), error) &&
           writeFile(folder / "rewards.csv", RewardsCsv(), error);
}

}  // namespace smokestack
