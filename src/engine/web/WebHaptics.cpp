#include "engine/web/WebHaptics.h"

#include <emscripten.h>

namespace eng {

namespace {

// Buzz, pause, buzz... in milliseconds; at most three buzzes. A phone's motor gives no
// strengths, so a stronger impact is a longer buzz and the outcomes have a rhythm of their own.
struct Pattern {
    int on1, off1, on2, off2, on3;
};

Pattern patternOf(HapticKind kind) {
    switch (kind) {
        case HapticKind::Selection:
            return {6, 0, 0, 0, 0};
        case HapticKind::Light:
            return {10, 0, 0, 0, 0};
        case HapticKind::Soft:
            return {12, 0, 0, 0, 0};
        case HapticKind::Rigid:
            return {16, 0, 0, 0, 0};
        case HapticKind::Medium:
            return {20, 0, 0, 0, 0};
        case HapticKind::Heavy:
            return {32, 0, 0, 0, 0};
        case HapticKind::Success:
            return {14, 60, 24, 0, 0};
        case HapticKind::Warning:
            return {24, 80, 24, 0, 0};
        case HapticKind::Failure:
            return {30, 60, 30, 60, 30};
        case HapticKind::None:
            break;
    }
    return {0, 0, 0, 0, 0};
}

// Browsers ignore the call until the player has touched the page, and some have none. Trailing
// zeros are left out of the pattern.
EM_JS(void, vibrate, (int on1, int off1, int on2, int off2, int on3), {
    if (typeof navigator == "undefined" || typeof navigator.vibrate != "function") return;
    var pattern = [ on1, off1, on2, off2, on3 ];
    while (pattern.length > 1 && pattern[pattern.length - 1] <= 0)
        pattern.pop();
    try {
        navigator.vibrate(pattern);
    } catch (e) {
    }
});

}  // namespace

void WebHaptics::play(HapticKind kind) {
    RecordingHaptics::play(kind);
    const Pattern p = patternOf(kind);
    if (p.on1 <= 0) return;
    vibrate(p.on1, p.off1, p.on2, p.off2, p.on3);
}

}  // namespace eng
