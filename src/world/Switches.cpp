/*
 * Answers the new-features question from a value cached for the current frame.
 */
#include "world/Switches.h"

#include <cstdint>

#include "core/GameManager.h"
#include "engine/Engine.h"
#include "engine/PrefsStore.h"

namespace smokestack::world_switches {

bool newFeatures() {
    static const void* store = nullptr;
    static std::uint64_t epoch = 0;
    static int frame = -1;
    static bool value = false;
    // Without a running engine the answer is false and the cache stays untouched.
    if (!eng::Engine::hasCurrent()) return false;
    eng::Engine& engine = eng::engine();
    const int now = engine.time().frameCount();
    // A different store or a new epoch also forces a fresh read, even within the same frame. The
    // starting frame of -1 matches no real frame.
    if (store != &engine.prefs() || epoch != engine.prefs().epoch() || frame != now) {
        store = &engine.prefs();
        epoch = engine.prefs().epoch();
        frame = now;
        value = GameManager::newFeatures();
    }
    return value;
}

}  // namespace smokestack::world_switches
