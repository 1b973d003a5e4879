#pragma once

#include <filesystem>
#include <string>

namespace eng {

struct WindowOptions {
    // Window size in logical pixels (portrait phone shape); shrunk to fit a smaller display.
    int width = 540;
    int height = 960;
    // Off: the size is kept even when the display is smaller (screenshots at phone sizes).
    bool fitToDisplay = true;
    std::string title = "Smokestack";
    bool resizable = true;
    bool vsync = true;
    int maxFps = 60;
    // Frame rate while nothing moves on screen and no input arrives.
    int idleFps = 10;
    // Losing the focus pauses the game like going to the background does.
    bool pauseOnFocusLoss = true;
    // The window's own events (hidden, shown, minimised, focus) pause and resume the game. Off in
    // a web page, whose lifecycle comes from the page itself (SdlBackend::setPageHidden).
    bool pauseOnWindowEvents = true;
    bool audio = true;
    // With `frames` > 0: stop after that many drawn frames; with a screenshot file, the last
    // of them is saved there as a PNG.
    std::filesystem::path screenshot;
    int frames = 0;
    // On exit, print the frame times (the work of each frame, waits left out) and the time to
    // the first drawn frame.
    bool frameTimes = false;
};

}  // namespace eng
