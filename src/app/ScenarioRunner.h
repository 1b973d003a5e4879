#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace eng {
class Engine;
}

namespace smokestack {

namespace content {
class Content;
}

// Runs a scripted session from a small text file: one step per line, "#" starts a comment.
//
//   frames N                      run N frames of 1/60 s
//   seconds S                     run S seconds of game time
//   press PATH                    press and release the object at PATH (screen element or world
//                                 object with a collider), e.g. Canvas/HUD/SettingsButton
//   drag PATH DX DY               drag from the object's centre by DX, DY pixels (y up)
//   drag-screen X1 Y1 X2 Y2       drag between two screen points
//   background S                  go to the background for S seconds and come back
//   expect-pref KEY exists|missing|OP NUMBER|= "TEXT"
//   expect-value NAME OP NUMBER   the number of the value asset NAME
//   expect-resource NAME OP NUMBER  the value of the resource NAME (display value: NAME.display)
//   expect-label PATH = "TEXT"    the text of the label at PATH (or contains "TEXT")
//   expect-visible PATH | expect-hidden PATH
//   screenshot FILE               save the frame (in a window), skipped headless
//   log TEXT                      write TEXT to the log
//
// OP is one of = != < <= > >= ~ (~ is equal within 0.1 %). Numbers are finite and within the
// step's limits (frames and seconds from 0 to 10^7, background seconds either way up to 10^10,
// pixels up to 10^6); a line that is not one of these steps, fully written, is a fault. The run
// stops at the first fault or failed expectation; the result names the line.
class ScenarioRunner {
public:
    struct Result {
        bool ok = true;
        int line = 0;  // 0: no line (the file could not be read)
        std::string message;

        // "line N: message", or the message alone when no line is at fault.
        std::string failure() const;
    };

    ScenarioRunner(eng::Engine& engine, const content::Content* content);
    Result runFile(const std::filesystem::path& file);
    Result runText(const std::string& text);
    // Saves a screenshot; empty when running headless.
    std::function<bool(const std::filesystem::path&)> screenshot;

private:
    Result runLine(const std::string& line);

    eng::Engine& engine_;
    const content::Content* content_;
};

}  // namespace smokestack
