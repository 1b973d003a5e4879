/*
 * Paces frames to the target rate and returns the real time since the previous call.
 */
#include "engine/Backend.h"

#include <chrono>
#include <thread>

#include "engine/Engine.h"

namespace eng {

double Backend::waitForNextFrame(Engine& engine) {
    using clock = std::chrono::steady_clock;
    static clock::time_point last = clock::now();
    int fps = engine.time().targetFrameRate();
    if (fps > 0) {
        auto frame = std::chrono::duration<double>(1.0 / fps);
        // At 50 fps this is 20 ms after the last frame; a late frame skips the sleep, and its
        // delay is not made up later.
        auto next = last + std::chrono::duration_cast<clock::duration>(frame);
        if (next > clock::now()) std::this_thread::sleep_until(next);
    }
    auto now = clock::now();
    double dt = std::chrono::duration<double>(now - last).count();
    last = now;
    return dt;
}

}  // namespace eng
