/*
 * Runs the engine frame by frame on the window backend until the game quits or the wanted number
 * of frames is drawn. Each round waits for the window's pace, steps the engine and optionally
 * records how long the step took, which is summarised after the loop.
 */
#include "engine/sdl/WindowApp.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "engine/Log.h"

namespace eng {

void printFrameTimes(std::vector<double> ms, double firstFrameSeconds) {
    std::printf("first frame drawn %.1f ms after start\n", firstFrameSeconds * 1e3);
    if (ms.empty()) return;
    std::sort(ms.begin(), ms.end());
    // Of 10 sorted times, 0.5 picks index 5 and 0.9 index 9; the min keeps the index inside the
    // list.
    const auto at = [&](double q) {
        return ms[std::min(ms.size() - 1, static_cast<std::size_t>(q * ms.size()))];
    };
    std::printf(
        "frames: %zu computed and drawn in a median %.2f ms (90th percentile %.2f ms, "
        "worst %.2f ms)\n",
        ms.size(), at(0.5), at(0.9), ms.back());
    std::fflush(stdout);
}

int runWindowed(Engine& engine, const WindowOptions& options) {
    auto* window = dynamic_cast<SdlBackend*>(&engine.backend());
    if (!window || !window->ok()) {
        log::error("runWindowed needs an engine made with the window backend");
        return 1;
    }
    const auto wanted = static_cast<std::uint64_t>(options.frames > 0 ? options.frames : 0);
    bool shoot = wanted > 0 && !options.screenshot.empty();
    bool requested = false;
    std::vector<double> frameMs;
    while (!engine.isQuitting()) {
        // Asked for one frame ahead, before the step that draws it: with 3 wanted, once 2 are
        // drawn.
        if (shoot && !requested && window->framesDrawn() + 1 >= wanted) {
            window->requestScreenshot(options.screenshot);
            requested = true;
        }
        double dt = window->waitForNextFrame(engine);
        // Taken after the wait, so idle time is not measured.
        const auto start = std::chrono::steady_clock::now();
        engine.step(dt);
        // The first frame builds the scene and rasterises the sprites: it counts apart.
        if (options.frameTimes && window->framesDrawn() > 1)
            frameMs.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                    .count());
        if (wanted > 0 && window->framesDrawn() >= wanted) break;
    }
    engine.quit();
    if (options.frameTimes) printFrameTimes(std::move(frameMs), window->firstFrameSeconds());
    // A missing result counts as a failure.
    if (shoot) return window->screenshotResult().value_or(false) ? 0 : 1;
    return 0;
}

}  // namespace eng
