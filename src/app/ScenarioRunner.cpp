/*
 * Plays a scripted session against a live engine and stops at the first line that fails. runFile
 * loads the text for runText, which cuts comments, skips blank lines and gives the others to
 * runLine; there the line is split into words, checked against a table of step forms and then
 * carried out by the branch for its first word. Steps share the engine, so each one starts from
 * the state the earlier ones left. Failures travel back as results, and runText adds the line
 * number to them.
 */
#include "app/ScenarioRunner.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

#include "engine/content/Content.h"
#include "economy/Resource.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/PrefsStore.h"
#include "engine/UtcClock.h"
#include "engine/ui/UiTestDriver.h"
#include "persistence/PreferencesUtils.h"
#include "values/IValue.h"

namespace smokestack {

namespace {

// Splits a step into words; a "quoted text" is one word without its quotes.
std::vector<std::string> words(const std::string& line) {
    // Quotes count only at the start of a word: a"b c" gives the two words a"b and c", while "a b"
    // gives the single word a b. An empty pair of quotes still yields a word, so it counts towards
    // a step's word count.
    std::vector<std::string> out;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && std::isspace(static_cast<unsigned char>(line[i])))
            ++i;
        if (i >= line.size()) break;
        if (line[i] == '"') {
            std::size_t end = line.find('"', i + 1);
            // An unclosed quote takes the rest of the line as its word. The index then ends up one
            // past the size, which the bounds tests of the loops tolerate.
            if (end == std::string::npos) end = line.size();
            out.push_back(line.substr(i + 1, end - i - 1));
            i = end + 1;
        } else {
            std::size_t end = i;
            while (end < line.size() && !std::isspace(static_cast<unsigned char>(line[end])))
                ++end;
            out.push_back(line.substr(i, end - i));
            i = end;
        }
    }
    return out;
}

// A finite number written in full (no "nan" or "inf").
bool toNumber(const std::string& text, double& out) {
    // The end pointer must reach the end of the text, so "5s" is refused although its 5 parses. A
    // leading "+" or space is refused too. The output may already have been written when the
    // result is false, so callers use it only on success.
    auto r = std::from_chars(text.data(), text.data() + text.size(), out);
    return r.ec == std::errc{} && r.ptr == text.data() + text.size() && std::isfinite(out);
}

// Both bounds are included. The range is tested only after a successful parse, so an unset number
// is never compared.
bool toNumberWithin(const std::string& text, double lowest, double highest, double& out) {
    return toNumber(text, out) && out >= lowest && out <= highest;
}

// Limits of the steps that run the game: far beyond any test, and within what the engine can
// count (frames as an integer, the clock in 100-ns ticks, pointer positions as floats).
constexpr long kMaxFrames = 10'000'000;   // about 46 hours at 60 frames a second
constexpr long kMaxSeconds = 10'000'000;  // about 116 days of game time
constexpr long kMaxPixels = 1'000'000;
// Used for the wording of the fault only; the test itself is made by UtcClock::isShiftInRange.
constexpr auto kMaxShift = static_cast<long long>(eng::UtcClock::kMaxShiftSeconds);

// How each step is written: its words (the step included), and its form for faults.
struct StepForm {
    const char* step;
    std::size_t fewestWords;
    std::size_t mostWords;
    const char* usage;
};
// The largest size_t, so the upper word limit can never be exceeded.
constexpr std::size_t kRestOfLine = static_cast<std::size_t>(-1);
// runLine indexes its words without further size checks wherever these counts guarantee them, so a
// count lowered here can make it read past the end. A new step needs a row here and a branch in
// runLine: with a row alone it would pass without doing anything.
constexpr StepForm kSteps[] = {
    {"frames", 2, 2, "frames N"},
    {"seconds", 2, 2, "seconds S"},
    {"press", 2, 2, "press PATH"},
    {"drag", 4, 4, "drag PATH DX DY"},
    {"drag-screen", 5, 5, "drag-screen X1 Y1 X2 Y2"},
    {"background", 2, 2, "background S"},
    {"pause", 1, 1, "pause"},
    {"resume", 1, 1, "resume"},
    {"expect-pref", 3, 4, "expect-pref KEY exists|missing|OP VALUE"},
    {"expect-value", 4, 4, "expect-value NAME OP NUMBER"},
    {"expect-resource", 4, 4, "expect-resource NAME OP NUMBER"},
    {"expect-label", 4, 4, "expect-label PATH =|contains \"TEXT\""},
    {"expect-visible", 2, 2, "expect-visible PATH"},
    {"expect-hidden", 2, 2, "expect-hidden PATH"},
    {"screenshot", 2, 2, "screenshot FILE"},
    {"log", 1, kRestOfLine, "log TEXT"},
};

// Matches the whole word, case included. The result points into the constant table, so it stays
// valid; null means an unknown step.
const StepForm* formOf(const std::string& step) {
    for (const StepForm& form : kSteps)
        if (step == form.step) return &form;
    return nullptr;
}

bool blank(const std::string& line) {
    return std::all_of(line.begin(), line.end(),
                       [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; });
}

// A NaN on either side fails each operator except "!=", which it satisfies.
bool compare(double actual, const std::string& op, double expected) {
    if (op == "=") return actual == expected;
    if (op == "!=") return actual != expected;
    if (op == "<") return actual < expected;
    if (op == "<=") return actual <= expected;
    if (op == ">") return actual > expected;
    if (op == ">=") return actual >= expected;
    // The tolerance is relative but never below 0.001: an expected 5000 accepts 4995 to 5005,
    // while an expected 0.2 accepts 0.199 to 0.201 instead of a much narrower band.
    if (op == "~") return std::fabs(actual - expected) <= 1e-3 * std::max(1.0, std::fabs(expected));
    return false;
}

// Keep this list in step with compare(), which returns false for an operator it doesn't know;
// without this check a mistyped operator would look like a failed expectation.
bool knownOp(const std::string& op) {
    return op == "=" || op == "!=" || op == "<" || op == "<=" || op == ">" || op == ">=" ||
           op == "~";
}

}  // namespace

ScenarioRunner::ScenarioRunner(eng::Engine& engine, const content::Content* content)
    : engine_(engine), content_(content) {}

std::string ScenarioRunner::Result::failure() const {
    return line > 0 ? "line " + std::to_string(line) + ": " + message : message;
}

ScenarioRunner::Result ScenarioRunner::runFile(const std::filesystem::path& file) {
    std::error_code ec;
    std::ifstream in;
    // The check comes first because some platforms let a stream open a directory. With the error
    // code argument, a missing or unreachable path gives false instead of an exception.
    if (std::filesystem::is_regular_file(file, ec)) in.open(file);
    if (!in.is_open()) return {false, 0, "cannot read the scenario file " + file.string()};
    std::stringstream text;
    text << in.rdbuf();
    return runText(text.str());
}

ScenarioRunner::Result ScenarioRunner::runText(const std::string& text) {
    std::istringstream in(text);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        // A "#" is cut only when it stands before the first quote, so log "a # b" keeps its text.
        // Without a quote, find returns npos, which is greater than any position, and the cut is
        // made.
        if (auto hash = line.find('#'); hash != std::string::npos && line.find('"') > hash)
            line.resize(hash);
        if (blank(line)) continue;
        Result r = runLine(line);
        if (!r.ok) {
            // runLine leaves the number at 0 because it sees just the text. The count includes
            // blank and comment lines, so it matches the file.
            r.line = number;
            return r;
        }
        // A game that asks to quit ends the run as a success, and the steps after it are not run.
        if (engine_.isQuitting()) break;
    }
    return {};
}

ScenarioRunner::Result ScenarioRunner::runLine(const std::string& line) {
    auto w = words(line);
    auto fail = [&](const std::string& why) { return Result{false, 0, line + ": " + why}; };
    if (w.empty()) return {};
    const std::string& step = w[0];
    const StepForm* form = formOf(step);
    if (!form) return fail("unknown step '" + step + "'");
    // Must stay ahead of the branches, since they read w[1] and beyond on the strength of it.
    if (w.size() < form->fewestWords || w.size() > form->mostWords)
        return fail(std::string("expected ") + form->usage);
    // Made afresh for each line, so lastError() can only concern the current step.
    eng::UiTestDriver driver(engine_);

    if (step == "frames") {
        double n;
        // A fraction such as 2.5 is refused, not rounded. The upper limit also keeps the cast to
        // int below in range.
        if (!toNumberWithin(w[1], 0, kMaxFrames, n) || n != std::floor(n))
            return fail(eng::format("expected a whole number of frames from 0 to {0}", kMaxFrames));
        driver.frames(static_cast<int>(n));
    } else if (step == "seconds") {
        double s;
        if (!toNumberWithin(w[1], 0, kMaxSeconds, s))
            return fail(eng::format("expected seconds from 0 to {0}", kMaxSeconds));
        engine_.runFor(s);
    } else if (step == "press") {
        if (!driver.click(w[1])) return fail(driver.lastError());
    } else if (step == "drag") {
        double dx, dy;
        if (!toNumberWithin(w[2], -kMaxPixels, kMaxPixels, dx) ||
            !toNumberWithin(w[3], -kMaxPixels, kMaxPixels, dy))
            return fail(eng::format("expected DX DY, pixels from -{0} to {0}", kMaxPixels));
        if (!driver.drag(w[1], {static_cast<float>(dx), static_cast<float>(dy)}))
            return fail(driver.lastError());
    } else if (step == "drag-screen") {
        double v[4];
        // The four numbers are read in the order X1 Y1 X2 Y2, and nothing is dragged unless all of
        // them are valid.
        for (int i = 0; i < 4; ++i)
            if (!toNumberWithin(w[1 + i], -kMaxPixels, kMaxPixels, v[i]))
                return fail(
                    eng::format("expected X1 Y1 X2 Y2, pixels from -{0} to {0}", kMaxPixels));
        driver.drag(eng::Vec2{static_cast<float>(v[0]), static_cast<float>(v[1])},
                    eng::Vec2{static_cast<float>(v[2]), static_cast<float>(v[3])});
    } else if (step == "background") {
        double s;
        if (!toNumber(w[1], s) || !eng::UtcClock::isShiftInRange(s))
            return fail(eng::format("expected seconds from -{0} to {0}", kMaxShift));
        // A negative S is accepted, within the clock's range. The frame drawn after the return
        // gives the game a turn before the next step inspects it.
        engine_.simulatePause(s);
        driver.frames(1);
    } else if (step == "pause") {
        engine_.pause();
    } else if (step == "resume") {
        engine_.resume();
        driver.frames(1);
    } else if (step == "expect-pref") {
        auto& prefs = engine_.prefs();
        const std::string& key = w[1];
        // The word count takes part in the choice, so "KEY exists 5" falls through to the fault at
        // the end, and "KEY =" without a value does too.
        if (w[2] == "exists" && w.size() == 3) {
            if (!prefs.hasKey(key)) return fail("no entry " + key);
        } else if (w[2] == "missing" && w.size() == 3) {
            if (prefs.hasKey(key)) return fail("entry " + key + " exists");
        } else if (w.size() == 4 && knownOp(w[2])) {
            double expected;
            // The form of the expected text picks the comparison. Quotes are already gone here, so
            // = 5 and = "5" are both numeric.
            const bool number = toNumber(w[3], expected);
            if (!number && w[2] != "=" && w[2] != "!=")
                return fail("texts compare with = or != only");
            if (!prefs.hasKey(key)) return fail("no entry " + key);
            auto kind = prefs.kindOf(key);
            if (number) {
                // Ints and floats are read by their own getters; other kinds go through GetDouble
                // with NaN as the fallback, and a NaN then fails each operator except "!=".
                double actual = kind == eng::PrefKind::Int ? prefs.getInt(key)
                                : kind == eng::PrefKind::Float
                                    ? prefs.getFloat(key)
                                    : PreferencesUtils::GetDouble(key, NAN);
                if (!compare(actual, w[2], expected))
                    return fail(eng::format("{0} is {1}", key, actual));
            } else {
                std::string actual = prefs.getString(key);
                bool equal = actual == w[3];
                // Fails in two cases: "=" with different texts and "!=" with equal ones.
                if ((w[2] == "=") != equal) return fail(key + " is \"" + actual + "\"");
            }
        } else {
            return fail("expected exists, missing or OP VALUE");
        }
    } else if (step == "expect-value" || step == "expect-resource") {
        double expected;
        if (!knownOp(w[2]) || !toNumber(w[3], expected)) return fail("expected OP NUMBER");
        // Content is needed by these two steps alone; a runner built with a null content can still
        // run the others.
        if (!content_) return fail("no content loaded");
        std::string name = w[1];
        bool display = false;
        // For expect-resource, Money.display reads the displayed value of Money. The length must
        // exceed 8, so a bare ".display" is kept as a name and never becomes an empty one.
        if (name.size() > 8 && name.compare(name.size() - 8, 8, ".display") == 0) {
            display = true;
            name.resize(name.size() - 8);
        }
        double actual;
        if (step == "expect-resource") {
            auto resource = content_->get<Resource>(name);
            if (!resource) return fail("no resource " + name);
            actual = display ? resource->displayValue() : resource->value();
        } else {
            auto value = content_->get<IValue>(name);
            if (!value) return fail("no value " + name);
            actual = value->Value();
        }
        // Reports w[1] and not the shortened name, so the message shows whether the display value
        // was compared.
        if (!compare(actual, w[2], expected)) return fail(eng::format("{0} is {1}", w[1], actual));
    } else if (step == "expect-label") {
        if (w[2] != "=" && w[2] != "contains") return fail(std::string("expected ") + form->usage);
        auto text = driver.labelText(w[1]);
        if (!text) return fail("no label at " + w[1]);
        // An empty "" after contains matches whatever the label reads.
        bool ok = w[2] == "=" ? *text == w[3] : text->find(w[3]) != std::string::npos;
        if (!ok) return fail("label reads \"" + *text + "\"");
    } else if (step == "expect-visible") {
        if (!driver.isVisible(w[1])) return fail(w[1] + " is not visible");
    } else if (step == "expect-hidden") {
        if (driver.isVisible(w[1])) return fail(w[1] + " is visible");
    } else if (step == "screenshot") {
        // The picture is taken when the next frame is drawn: draw it, so a screenshot at the
        // end of a scenario is saved too.
        if (screenshot && screenshot(w[1])) driver.frames(1);
    } else if (step == "log") {
        // Taken from the raw line, not from the words, so quotes and repeated spaces survive, as
        // does the space after the step's name.
        eng::log::info(line.substr(line.find("log") + 3));
    }
    return {};
}

}  // namespace smokestack
