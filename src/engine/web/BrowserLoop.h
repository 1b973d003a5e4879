#pragma once

#include <memory>

#include "engine/sdl/WindowOptions.h"

namespace eng {

class Engine;

// The game in a web page. From here the browser runs it: each animation frame runs one frame of
// the engine (no frames while the page is hidden), the page's lifecycle pauses and resumes it
// (see smokestack_page_visibility), and what the game stores reaches the browser's storage after
// each write (the page's smokestackSyncStorage). Returns at once; the engine and `keep` stay
// alive for the life of the page. With options.frames and options.frameTimes, the frame times
// are printed (to the console) once that many frames were drawn.
void runInBrowser(std::unique_ptr<Engine> engine, const WindowOptions& options,
                  std::shared_ptr<void> keep = {});

// The engine runInBrowser runs (null before).
Engine* browserEngine();

}  // namespace eng

// Called by the page: 1 when it is hidden (another tab, the phone's home screen, the tab closing),
// 0 when it is shown again. Hidden pauses the game and writes everything to the browser's
// storage at once; shown resumes it, which replays the time away.
extern "C" void smokestack_page_visibility(int hidden);

// The work of each frame drawn since the start or the last restart (ms, the wait for the next
// animation frame left out) as "COUNT MEDIAN P90 WORST", or "" before any; restart != 0 starts
// counting anew (the browser tests measure a scene with this).
extern "C" const char* smokestack_frame_times(int restart);
