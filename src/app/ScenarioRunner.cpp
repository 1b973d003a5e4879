#include "app/ScenarioRunner.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

#include "core/content/Content.h"
#include "economy/Resource.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/PrefsStore.h"
#include "engine/ui/UiTestDriver.h"
#include "persistence/PreferencesUtils.h"
#include "values/IValue.h"

namespace smokestack {

namespace {

// Splits a step into words; a "quoted text" is one word without its quotes.
std::vector<std::string> words(const std::string& line) {
    std::vector<std::string> out;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && std::isspace(static_cast<unsigned char>(line[i])))
            ++i;
        if (i >= line.size()) break;
        if (line[i] == '"') {
            std::size_t end = line.find('"', i + 1);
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

bool toNumber(const std::string& text, double& out) {
    auto r = std::from_chars(text.data(), text.data() + text.size(), out);
    return r.ec == std::errc{} && r.ptr == text.data() + text.size();
}

bool compare(double actual, const std::string& op, double expected) {
    if (op == "=") return actual == expected;
    if (op == "!=") return actual != expected;
    if (op == "<") return actual < expected;
    if (op == "<=") return actual <= expected;
    if (op == ">") return actual > expected;
    if (op == ">=") return actual >= expected;
    if (op == "~") return std::fabs(actual - expected) <= 1e-3 * std::max(1.0, std::fabs(expected));
    return false;
}

bool knownOp(const std::string& op) {
    return op == "=" || op == "!=" || op == "<" || op == "<=" || op == ">" || op == ">=" ||
           op == "~";
}

}  // namespace

ScenarioRunner::ScenarioRunner(eng::Engine& engine, const content::Content* content)
    : engine_(engine), content_(content) {}

ScenarioRunner::Result ScenarioRunner::runFile(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) return {false, 0, "cannot read scenario " + file.string()};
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
        if (auto hash = line.find('#'); hash != std::string::npos && line.find('"') > hash)
            line.resize(hash);
        if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
        Result r = runLine(line);
        if (!r.ok) {
            r.line = number;
            return r;
        }
        if (engine_.isQuitting()) break;
    }
    return {};
}

ScenarioRunner::Result ScenarioRunner::runLine(const std::string& line) {
    auto w = words(line);
    const std::string& step = w[0];
    auto fail = [&](const std::string& why) { return Result{false, 0, line + ": " + why}; };
    auto need = [&](std::size_t n) { return w.size() >= n; };
    eng::UiTestDriver driver(engine_);

    if (step == "frames" && need(2)) {
        double n;
        if (!toNumber(w[1], n) || n < 0) return fail("expected a number of frames");
        driver.frames(static_cast<int>(n));
    } else if (step == "seconds" && need(2)) {
        double s;
        if (!toNumber(w[1], s) || s < 0) return fail("expected seconds");
        engine_.runFor(s);
    } else if (step == "press" && need(2)) {
        if (!driver.click(w[1])) return fail(driver.lastError());
    } else if (step == "drag" && need(4)) {
        double dx, dy;
        if (!toNumber(w[2], dx) || !toNumber(w[3], dy)) return fail("expected DX DY");
        if (!driver.drag(w[1], {static_cast<float>(dx), static_cast<float>(dy)}))
            return fail(driver.lastError());
    } else if (step == "drag-screen" && need(5)) {
        double v[4];
        for (int i = 0; i < 4; ++i)
            if (!toNumber(w[1 + i], v[i])) return fail("expected X1 Y1 X2 Y2");
        driver.drag(eng::Vec2{static_cast<float>(v[0]), static_cast<float>(v[1])},
                    eng::Vec2{static_cast<float>(v[2]), static_cast<float>(v[3])});
    } else if (step == "background" && need(2)) {
        double s;
        if (!toNumber(w[1], s)) return fail("expected seconds");
        engine_.simulatePause(s);
        driver.frames(1);
    } else if (step == "expect-pref" && need(3)) {
        auto& prefs = engine_.prefs();
        const std::string& key = w[1];
        if (w[2] == "exists") {
            if (!prefs.hasKey(key)) return fail("no entry " + key);
        } else if (w[2] == "missing") {
            if (prefs.hasKey(key)) return fail("entry " + key + " exists");
        } else if (need(4) && knownOp(w[2])) {
            if (!prefs.hasKey(key)) return fail("no entry " + key);
            double expected;
            auto kind = prefs.kindOf(key);
            if (toNumber(w[3], expected)) {
                double actual = kind == eng::PrefKind::Int ? prefs.getInt(key)
                                : kind == eng::PrefKind::Float
                                    ? prefs.getFloat(key)
                                    : PreferencesUtils::GetDouble(key, NAN);
                if (!compare(actual, w[2], expected))
                    return fail(eng::format("{0} is {1}", key, actual));
            } else {
                std::string actual = prefs.getString(key);
                bool equal = actual == w[3];
                if ((w[2] == "=") != equal) return fail(key + " is \"" + actual + "\"");
            }
        } else {
            return fail("expected exists, missing or OP VALUE");
        }
    } else if ((step == "expect-value" || step == "expect-resource") && need(4)) {
        if (!content_) return fail("no content loaded");
        double expected;
        if (!knownOp(w[2]) || !toNumber(w[3], expected)) return fail("expected OP NUMBER");
        std::string name = w[1];
        bool display = false;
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
        if (!compare(actual, w[2], expected)) return fail(eng::format("{0} is {1}", w[1], actual));
    } else if (step == "expect-label" && need(4)) {
        auto text = driver.labelText(w[1]);
        if (!text) return fail("no label at " + w[1]);
        bool ok = w[2] == "="          ? *text == w[3]
                  : w[2] == "contains" ? text->find(w[3]) != std::string::npos
                                       : false;
        if (!ok) return fail("label reads \"" + *text + "\"");
    } else if (step == "expect-visible" && need(2)) {
        if (!driver.isVisible(w[1])) return fail(w[1] + " is not visible");
    } else if (step == "expect-hidden" && need(2)) {
        if (driver.isVisible(w[1])) return fail(w[1] + " is visible");
    } else if (step == "screenshot" && need(2)) {
        // The picture is taken when the next frame is drawn: draw it, so a screenshot at the
        // end of a scenario is saved too.
        if (screenshot && screenshot(w[1])) driver.frames(1);
    } else if (step == "log") {
        eng::log::info(line.substr(line.find("log") + 3));
    } else {
        return fail("unknown step or missing arguments");
    }
    return {};
}

}  // namespace smokestack
