/*
 * Turns the command line into an Options value by way of one table, which also yields the help
 * text. parse finds the entry for each argument, works out whether its value is inline, in the
 * next argument or absent, and passes it to the entry's apply function. The first unknown option,
 * lacking value or refused value ends parsing with a message. Options are judged one at a time;
 * whether they fit together is left to the code that uses them.
 */
#include "app/Options.h"

#include <charconv>
#include <cmath>
#include <functional>
#include <sstream>

#include "engine/UtcClock.h"

namespace smokestack {

namespace {

// One row of the table: parse matches the name and uses the argument's form, while usage prints
// the name, argument and help.
struct OptionSpec {
    const char* name;
    const char* argument;  // nullptr: a switch without argument; "[X]": an optional argument
    const char* help;
    // Stores the value and returns true, or returns false to refuse it; parse then words the error
    // message.
    std::function<bool(Options&, const std::string&)> apply;
};

// A finite number written in full ("nan" and "inf" are not numbers here).
bool parseDouble(const std::string& text, double& out) {
    // from_chars ignores the locale and stops at the first character that does not fit, so the end
    // pointer must be checked: "1.5x" would otherwise pass as 1.5. It does read "nan" and "inf",
    // hence the test for a finite number. The output may be written even when the text is refused.
    auto r = std::from_chars(text.data(), text.data() + text.size(), out);
    return r.ec == std::errc{} && r.ptr == text.data() + text.size() && std::isfinite(out);
}

// Both bounds are allowed. The local variable keeps the output untouched on refusal, because
// parseDouble may already have written a number by then.
bool parseDoubleWithin(const std::string& text, double lowest, double highest, double& out) {
    double v;
    if (!parseDouble(text, v) || v < lowest || v > highest) return false;
    out = v;
    return true;
}

constexpr double kMaxSimSeconds = 1e9;  // about 31 years of game time
constexpr double kMaxTimeScale = 10000;

bool parseInt(const std::string& text, std::int32_t& out) {
    // Decimal only, and the whole text must be used. A number outside 32 bits, such as 3000000000,
    // is reported as an error and refused rather than wrapped.
    auto r = std::from_chars(text.data(), text.data() + text.size(), out);
    return r.ec == std::errc{} && r.ptr == text.data() + text.size();
}

// "WxH" with both sides from 16 to 8192 pixels.
bool parseSize(const std::string& text, int& width, int& height) {
    // "1080x2400" splits at index 4 into 1080 and 2400. Only the first x splits, so "1080x2400x3"
    // leaves "2400x3" for the height, which parseInt refuses.
    const auto x = text.find('x');
    if (x == std::string::npos) return false;
    std::int32_t w = 0, h = 0;
    if (!parseInt(text.substr(0, x), w) || !parseInt(text.substr(x + 1), h)) return false;
    if (w < 16 || h < 16 || w > 8192 || h > 8192) return false;
    // Width and height are written together, once both have passed, so a refused size never leaves
    // one of them changed.
    width = w;
    height = h;
    return true;
}

// Built on first use and never changed, so parse can keep a pointer to an entry. The order here is
// the order of the help text.
const std::vector<OptionSpec>& specs() {
    // A switch returns the result of its assignment, which is true, so setting it also reports
    // success.
    static const std::vector<OptionSpec> list = {
        {"--help", nullptr, "Show this list of options and exit.",
         [](Options& o, const std::string&) { return o.help = true; }},
        {"--headless", nullptr, "Run without a window (no drawing, no input).",
         [](Options& o, const std::string&) { return o.headless = true; }},
        {"--sim-seconds", "S",
         "Headless: run S seconds of game time (at most 1e9) in steps of 1/60 s as fast as "
         "possible, then exit.",
         [](Options& o, const std::string& v) {
             double s;
             if (!parseDoubleWithin(v, 0, kMaxSimSeconds, s)) return false;
             o.simSeconds = s;
             return true;
         }},
        {"--data-dir", "DIR",
         "Keep the preferences, save files and log in DIR (default: the per-user data folder, "
         "or $SMOKESTACK_DATA_DIR).",
         [](Options& o, const std::string& v) {
             // Storing before the check does no harm: on false, parse gives up the whole Options
             // value.
             o.dataDir = v;
             return !v.empty();
         }},
        {"--content", "DIR", "Read the game's content from DIR (default: ./content).",
         [](Options& o, const std::string& v) {
             o.contentDir = v;
             return !v.empty();
         }},
        {"--clock-offset", "SECONDS",
         "Shift the UTC clock by SECONDS (positive: the future; at most 1e10 either way), to try "
         "offline progress.",
         [](Options& o, const std::string& v) {
             return parseDoubleWithin(v, -eng::UtcClock::kMaxShiftSeconds,
                                      eng::UtcClock::kMaxShiftSeconds, o.clockOffsetSeconds);
         }},
        {"--seed", "N", "Seed the shared random generator with the integer N.",
         [](Options& o, const std::string& v) {
             std::int32_t n;
             if (!parseInt(v, n)) return false;
             // The seed is optional, so a seed of 0 can be told from no seed at all.
             o.seed = n;
             return true;
         }},
        {"--check-content", "[DIR]",
         "Check the content folder DIR (default: the game's content) and exit: 0 when it is "
         "sound, 1 with every fault listed otherwise.",
         [](Options& o, const std::string& v) {
             // An empty path is accepted, unlike for the other folders, because DIR may be left
             // out.
             o.checkContent = std::filesystem::path(v);
             return true;
         }},
        {"--scenario", "FILE",
         "Run the scripted session in FILE (see the README for its steps) and exit: 0 when every "
         "expectation held, 1 otherwise, naming the failing line.",
         [](Options& o, const std::string& v) {
             o.scenario = v;
             return !v.empty();
         }},
        {"--screenshot", "FILE",
         "Draw the game in the window, save the last frame as a PNG and exit.",
         [](Options& o, const std::string& v) {
             o.screenshot = v;
             // 0 means that no frame count was given yet. The order of the options does not
             // matter: an earlier --frames 10 is kept, and a later one replaces the 60.
             if (o.frames == 0) o.frames = 60;
             return !v.empty();
         }},
        {"--frames", "N",
         "In a window: draw N frames, then exit (with --screenshot the default is 60, and the last "
         "frame is saved).",
         [](Options& o, const std::string& v) {
             std::int32_t n;
             // At least 1, since 0 is the mark for a count not given.
             if (!parseInt(v, n) || n < 1) return false;
             o.frames = n;
             return true;
         }},
        {"--frame-times", nullptr,
         "In a window: on exit, print how long the frames took to compute and draw (median, 90th "
         "percentile, worst) and the time from start to the first drawn frame.",
         [](Options& o, const std::string&) { return o.frameTimes = true; }},
        {"--window-size", "WxH",
         "Open the window at W by H pixels (a phone's screen, e.g. 1080x2400), not shrunk to "
         "the display; headless, the screen's size for layout.",
         [](Options& o, const std::string& v) {
             return parseSize(v, o.windowWidth, o.windowHeight);
         }},
        {"--infinite-money", nullptr,
         "Test switch: every price is affordable and nothing is spent.",
         [](Options& o, const std::string&) { return o.infiniteMoney = true; }},
        {"--tutorial-done", nullptr,
         "Test switch: start as a player who has finished the introduction (its steps are "
         "written as done, without analytics), for tests of later play.",
         [](Options& o, const std::string&) { return o.tutorialDone = true; }},
        {"--time-scale", "X", "Run the game clock X times faster (0 freezes it; at most 10000).",
         [](Options& o, const std::string& v) {
             // 0 passes here as a frozen clock, but runAutoplay refuses it.
             return parseDoubleWithin(v, 0, kMaxTimeScale, o.timeScale);
         }},
        {"--verbose", nullptr,
         "Print the log's information lines on the console too (it always shows warnings and "
         "errors; the log file keeps every line).",
         [](Options& o, const std::string&) { return o.verbose = true; }},
        {"--autoplay", nullptr,
         "Headless: the automatic player plays a fresh game (a new data folder unless "
         "--data-dir is given) for --sim-seconds of game time (default 6 h), in frames of 1/60 s "
         "at --time-scale, as fast as the machine allows; then prints the milestone table.",
         [](Options& o, const std::string&) { return o.autoplay = true; }},
        {"--report", "DIR",
         "With --autoplay: write pacing.csv, pacing.svg and milestones.csv into DIR, and with "
         "--sessions milestones-days.csv, returns.csv and pacing-days.svg (the real clock).",
         [](Options& o, const std::string& v) {
             o.reportDir = v;
             return !v.empty();
         }},
        {"--ads", "MODE",
         "How the ads behave (there is no ad network here): house (our own ads, drawn with the "
         "game's art; the default in a window), instant (ready at once, a video pays at once; "
         "the default headless and for --autoplay), none (never ready) or flaky (loads fail in "
         "a pattern drawn from --seed, to see the retries; shown at once headless).",
         [](Options& o, const std::string& v) {
             // An unknown mode name leaves this empty, and the value is refused.
             o.ads = eng::adModeFromName(v);
             return o.ads.has_value();
         }},
        {"--export-save", "FILE",
         "Write the whole game of the data folder (its preferences and both records) into the "
         "save file FILE and exit (0 when written).",
         [](Options& o, const std::string& v) {
             o.exportSave = v;
             return !v.empty();
         }},
        {"--import-save", "FILE",
         "Replace the game of the data folder by the one in the save file FILE and exit: 0 when "
         "imported (the replaced game is kept in backups/), 1 when the file is damaged, foreign "
         "or from a newer version (then nothing changes). Run it while the game is closed.",
         [](Options& o, const std::string& v) {
             o.importSave = v;
             return !v.empty();
         }},
        {"--strategy", "NAME",
         "With --autoplay: play by the AutoPlayStrategy asset NAME (default: AutoPlay).",
         [](Options& o, const std::string& v) {
             o.strategy = v;
             return !v.empty();
         }},
        {"--sessions", "NAME",
         "With --autoplay: play in the sessions of the SessionPattern labelled NAME (active, "
         "casual, idle), in the background between them; --sim-seconds then counts real time, "
         "play and absences (default 14 days).",
         [](Options& o, const std::string& v) {
             o.sessions = v;
             return !v.empty();
         }},
    };
    return list;
}

}  // namespace

// An explicit --ads always wins. Otherwise the default depends on whether somebody is there to
// close an ad card: house ads in a window, instant ones when headless or on autoplay.
eng::AdMode Options::adMode() const {
    if (ads) return *ads;
    return headless || autoplay ? eng::AdMode::Instant : eng::AdMode::HouseAds;
}

// The list must not contain the program's name, since each element is read as an option or its
// value. On failure the result is empty and the error is set; on success the error is left as it
// was.
std::optional<Options> Options::parse(const std::vector<std::string>& args, std::string& error) {
    Options o;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string arg = args[i];
        std::string value;
        bool inlineValue = false;
        // Only the first equals sign splits, so "--data-dir=a=b" gives the value "a=b". The flag
        // tells an empty inline value from none: "--data-dir=" is refused as empty and does not
        // take the next argument.
        if (auto eq = arg.find('='); arg.rfind("--", 0) == 0 && eq != std::string::npos) {
            value = arg.substr(eq + 1);
            arg = arg.substr(0, eq);
            inlineValue = true;
        }
        const OptionSpec* spec = nullptr;
        for (const auto& s : specs())
            if (arg == s.name) spec = &s;
        if (!spec) {
            // Quotes the argument as typed, including any inline value already cut off from arg.
            error = "unknown option: " + args[i];
            return std::nullopt;
        }
        bool optionalArgument = spec->argument && spec->argument[0] == '[';
        if (optionalArgument && !inlineValue) {
            // The next argument is taken unless it starts with two dashes, so "--check-content
            // --verbose" checks the default folder and still sees the second option.
            if (i + 1 < args.size() && args[i + 1].rfind("--", 0) != 0) value = args[++i];
        } else if (spec->argument && !inlineValue) {
            // The next option is not a value: "--frames --headless" lacks the N.
            if (i + 1 >= args.size() || args[i + 1].rfind("--", 0) == 0) {
                error = std::string("option ") + spec->name + " needs " + spec->argument;
                return std::nullopt;
            }
            // Advancing the index keeps the loop from reading the value as an option. A single
            // dash is no obstacle, so "--clock-offset -3600" works; a value that starts with two
            // dashes has to be given inline.
            value = args[++i];
        }
        if (!spec->apply(o, value)) {
            error = std::string("bad value for ") + spec->name + ": " + value;
            return std::nullopt;
        }
    }
    return o;
}

std::string Options::usage() {
    std::ostringstream out;
    out << "Usage: smokestack [options]\n\nOptions:\n";
    for (const auto& s : specs()) {
        // The help starts at column 26: "  --seed N" takes 10 characters and gets 16 spaces. A
        // left part of 26 or more characters puts the help on a line of its own.
        std::string left =
            std::string("  ") + s.name + (s.argument ? std::string(" ") + s.argument : "");
        out << left;
        if (left.size() < 26)
            out << std::string(26 - left.size(), ' ');
        else
            out << "\n" << std::string(26, ' ');
        out << s.help << "\n";
    }
    return out.str();
}

}  // namespace smokestack
