#pragma once

#include <memory>
#include <vector>

#include "values/IValue.h"

namespace smokestack {

// The age change as the player sees it: the camera shakes harder and harder while the screen
// fades to black; at full black the lots and their factories are cleared and rebuilt, the
// shaking stops, the camera goes back to lot 0 and the picture fades back in. The same play
// serves the move to the next age and the restart of the last age, which only differ in what
// is reset at full black.
class AgeTransition {
public:
    static constexpr float SHAKE_START_AMPLITUDE = 0.005f;
    static constexpr float SHAKE_END_AMPLITUDE = 0.1f;
    static constexpr float SHAKE_RAMP_SECONDS = 2.0f;
    static constexpr float FADE_OUT_SECONDS = 2.5f;
    static constexpr float FADE_IN_DELAY = 0.5f;
    static constexpr float FADE_IN_SECONDS = 1.0f;

    // True from the start of a transition until its fade-in ends. A transition asked for
    // meanwhile is ignored: applying it twice would skip an age.
    static bool Running();

    // Plays the move to the next age (the caller has checked that there is one).
    static void PlayNextAge();
    // Plays the restart of the current age: `valuesToReset` are reset, in order, at full black.
    static void PlayRestart(std::vector<std::shared_ptr<IResettable>> valuesToReset);

    // What happens at full black when moving on to the next age, then the start of the fade-in.
    static void ResetToNextAge();
    // What happens at full black when the current age restarts, then the start of the fade-in.
    static void ResetCurrentAge(const std::vector<std::shared_ptr<IResettable>>& valuesToReset);
};

}  // namespace smokestack
