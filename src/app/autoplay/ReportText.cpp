/*
 * Turns numbers, times and events into the text the pacing reports share, and writes that text to
 * disk.
 */
#include "app/autoplay/ReportText.h"

#include <cmath>
#include <cstdio>

#include "app/autoplay/PacingRecorder.h"
#include "engine/Files.h"
#include "engine/Format.h"

namespace smokestack::report {

std::string fixed(double value, int decimals) {
    char buf[64];
    // The size limit cuts a longer number to 63 characters instead of running over the buffer.
    std::snprintf(buf, sizeof buf, "%.*f", decimals, value);
    return buf;
}

std::string xmlEscape(const std::string& text) {
    std::string out;
    // One pass over the input keeps the inserted entities from being escaped again: "<" gives
    // "&lt;", not "&amp;lt;".
    for (char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            default:
                out.push_back(c);
        }
    }
    return out;
}

std::string clockText(double minutes) {
    // Rounded before the split, so the minutes part never reaches 60: 119.7 becomes 120 and gives
    // "2:00", not "1:60".
    const long total = std::lround(minutes);
    return eng::format("{0}:{1}{2}", total / 60, total % 60 < 10 ? "0" : "", total % 60);
}

bool inTable(const PacingEvent& e) {
    using Kind = PacingEvent::Kind;
    // For these repeated kinds only the event numbered 1 gets a line.
    if (e.kind == Kind::MissionClaimed || e.kind == Kind::Interstitial ||
        e.kind == Kind::RewardedVideo)
        return e.number == 1;
    return e.kind != Kind::NewAge;
}

bool writeFile(const std::filesystem::path& file, const std::string& text, std::string& error) {
    return eng::files::writeAllTextAtomic(file, text, &error);
}

}  // namespace smokestack::report
