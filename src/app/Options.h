#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/ads/LocalAdService.h"

namespace smokestack {

// Command-line options of the smokestack executable.
struct Options {
    bool help = false;
    bool headless = false;
    std::optional<double> simSeconds;  // headless: game seconds to run, then exit
    std::filesystem::path dataDir;     // empty: the per-user default
    std::filesystem::path contentDir;  // empty: ./content
    double clockOffsetSeconds = 0;     // shifts the UTC clock (try offline progress by hand)
    std::optional<std::int32_t> seed;  // the shared random generator's seed
    double timeScale = 1;
    std::optional<std::filesystem::path> checkContent;  // validate a content folder and exit
    std::filesystem::path scenario;                     // run a scripted session and exit
    std::filesystem::path screenshot;                   // save the last drawn frame and exit
    int frames = 0;                                     // with screenshot: frames to draw first
    bool tutorialDone = false;                          // the introduction counts as done
    bool infiniteMoney = false;                         // the test switch: nothing costs money
    bool frameTimes = false;                            // in a window: print the frame times
    int windowWidth = 0;    // with windowHeight: the window's (or headless screen's) size in
    int windowHeight = 0;   // pixels; 0: the default phone shape
    bool verbose = false;   // the console shows information lines too, not only warnings/errors
    bool autoplay = false;  // headless: the automatic player plays a fresh game
    std::filesystem::path reportDir;  // with autoplay: where the pacing report goes
    std::string strategy;             // with autoplay: the strategy asset; empty: AutoPlay
    std::string sessions;  // with autoplay: the session pattern's label; empty: play throughout
    // The ad service's behaviour; unset: house ads in a window, instant headless and autoplay.
    std::optional<eng::AdMode> ads;
    // Save export and import on the data folder, without playing; then exit.
    std::filesystem::path exportSave;
    std::filesystem::path importSave;

    // The ad behaviour this run uses.
    eng::AdMode adMode() const;

    // Parses argv; on a bad option returns nullopt and fills `error`.
    static std::optional<Options> parse(const std::vector<std::string>& args, std::string& error);
    static std::string usage();
};

}  // namespace smokestack
