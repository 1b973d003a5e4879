#pragma once

#include <functional>

namespace smokestack {

// Calls from the main loop into subsystems that register themselves when they exist. Each hook
// is empty (does nothing) until its subsystem fills it in.
struct GameHooks {
    // The factories' video-floor record is saved when the app pauses or quits.
    static inline std::function<void()> saveFactoriesVideoRecord;
    // Sum of the storage values of every lot that holds a factory (0 with no lot container).
    static inline std::function<double()> totalStorageValue;
};

}  // namespace smokestack
