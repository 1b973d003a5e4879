#pragma once

#include <memory>
#include <vector>

#include "engine/Engine.h"
#include "engine/sdl/SdlBackend.h"
#include "engine/sdl/WindowOptions.h"

namespace eng {

// The windowed main loop: frames at the window's pace until the game quits (the window is
// closed). With options.frames > 0 it stops after that many drawn frames, saving the last
// one to options.screenshot when given. Returns the process exit code: 0, or 1 when the engine
// has no window backend or the screenshot could not be saved.
int runWindowed(Engine& engine, const WindowOptions& options);

// "first frame drawn X ms after start" and "frames: N computed and drawn in a median X ms (90th
// percentile Y ms, worst Z ms)" on standard output.
void printFrameTimes(std::vector<double> ms, double firstFrameSeconds);

}  // namespace eng
