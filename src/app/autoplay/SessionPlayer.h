#pragma once

#include <cstdint>

#include "app/autoplay/SessionScheduler.h"

namespace eng {
class Engine;
}

namespace smokestack {

class PacingRecorder;

// Plays sessions of a pattern, frame after frame: when a session is over the game goes to the
// background (the engine's own pause, as when a phone app is left) until the next session
// begins, then comes back through the offline catch-up, and the welcome-back dialog's collect
// button is pressed when the dialog shows. Every return goes to the recorder. A measurement
// helper: the game itself does not use it.
class SessionPlayer {
public:
    SessionPlayer(eng::Engine& engine, SessionScheduler scheduler,
                  PacingRecorder* recorder = nullptr);

    // Real seconds since the player was made, on the engine's UTC clock.
    double wallSeconds() const;
    const SessionScheduler& scheduler() const { return scheduler_; }

    // After a frame: at a session's end, the absence until the next one. Returns the seconds
    // spent away (0 while the session goes on).
    double AfterFrame();

private:
    eng::Engine& engine_;
    SessionScheduler scheduler_;
    PacingRecorder* recorder_;
    std::int64_t startTicks_;
};

}  // namespace smokestack
