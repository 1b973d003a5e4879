#pragma once

#include "engine/Haptics.h"

namespace eng {

// Vibration in the browser: each pattern as a short buzz through the page's vibration call,
// where the browser has one (phones' Chrome does; elsewhere nothing happens). Like the recording
// haptics it also writes the debug line and keeps the kinds played.
class WebHaptics : public RecordingHaptics {
public:
    void play(HapticKind kind) override;
};

}  // namespace eng
