#pragma once

#include <array>
#include <string>

#include "core/GameHooks.h"

// The game's sound cues: what happened, named once. The sound layer plays the clip
// "audio/<cue>.wav" for each and may add a haptic; the game layer only names the moment.
namespace smokestack::sound_cues {

inline constexpr const char* TAP = "tap";                            // a button
inline constexpr const char* PRESS = "press";                        // the player taps a press
inline constexpr const char* COLLECT = "collect";                    // a storage collected
inline constexpr const char* COIN_LAND = "coin_land";                // a reward bit lands
inline constexpr const char* BUY = "buy";                            // a floor, factory or lot
inline constexpr const char* UPGRADE = "upgrade";                    // a floor upgraded
inline constexpr const char* PERMIT = "permit";                      // a zoning permit bought
inline constexpr const char* FACTORY_COMPLETE = "factory_complete";  // a factory's last floor
inline constexpr const char* POPUP_OPEN = "popup_open";              // a dialog opens
inline constexpr const char* POPUP_CLOSE = "popup_close";            // a dialog closes
inline constexpr const char* AGE_CHANGE = "age_change";              // on to the next age

inline constexpr std::array<const char*, 11> ALL = {
    TAP,        PRESS,       COLLECT,   COIN_LAND, BUY, UPGRADE, PERMIT, FACTORY_COMPLETE,
    POPUP_OPEN, POPUP_CLOSE, AGE_CHANGE};

}  // namespace smokestack::sound_cues

namespace smokestack {

// Plays a sound cue (nothing while no sound layer is there).
inline void playSound(const char* cue) {
    if (GameHooks::playSound) GameHooks::playSound(cue);
}

}  // namespace smokestack
