/*
 * Names vibration kinds and records the requested ones in a bounded history, oldest first.
 */
#include "engine/Haptics.h"

#include "engine/Log.h"

namespace eng {

const char* hapticKindName(HapticKind kind) {
    switch (kind) {
        case HapticKind::None:
            return "none";
        case HapticKind::Selection:
            return "selection";
        case HapticKind::Success:
            return "success";
        case HapticKind::Warning:
            return "warning";
        case HapticKind::Failure:
            return "failure";
        case HapticKind::Light:
            return "light";
        case HapticKind::Medium:
            return "medium";
        case HapticKind::Heavy:
            return "heavy";
        case HapticKind::Rigid:
            return "rigid";
        case HapticKind::Soft:
            return "soft";
    }
    // Reached only by a value outside the enum, such as a cast integer; there is no default case,
    // so compilers can warn about a kind left out above.
    return "none";
}

void RecordingHaptics::play(HapticKind kind) {
    // None leaves neither a log line nor an entry.
    if (kind == HapticKind::None) return;
    log::debugf("Haptic {0}", hapticKindName(kind));
    // Dropping the oldest entry first keeps the list at kKept or fewer.
    if (played_.size() >= kKept) played_.erase(played_.begin());
    played_.push_back(kind);
}

}  // namespace eng
