/*
 * Moves a player through play sessions on the wall clock: ask ShouldLeave, then call Leave, which
 * advances the session and returns the gap.
 */
#include "app/autoplay/SessionScheduler.h"

#include <algorithm>

#include "app/autoplay/SessionPattern.h"

namespace smokestack {

SessionScheduler::SessionScheduler(double playSeconds, double everySeconds)
    : playSeconds_(playSeconds), everySeconds_(everySeconds) {}

SessionScheduler::SessionScheduler(const SessionPattern& pattern)
    : SessionScheduler(pattern.playSeconds, pattern.everySeconds) {}

bool SessionScheduler::ShouldLeave(double wallSeconds) const {
    return !continuous() && wallSeconds + 1e-9 >= sessionEnd();
}

double SessionScheduler::Leave(double wallSeconds) {
    if (continuous()) return 0;
    // A frame that ran past whole sessions (a very long one) skips them.
    ++session_;
    // Playing 300 of every 3600 seconds, leaving session 0 at 310 gives session 1 and a gap of
    // 3290.
    while (sessionEnd() <= wallSeconds + 1e-9)
        ++session_;
    return std::max(0.0, sessionStart() - wallSeconds);
}

}  // namespace smokestack
