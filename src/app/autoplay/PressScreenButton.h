#pragma once

#include <string>

#include "effects/EmbeddedEffect.h"

namespace smokestack {

// A button of the game's screens pressed as a player would (the store's review dialog's "Not
// now", say): ready while the button at `path` is shown and can be pressed, once each time it
// is shown (a dialog closing with an animation keeps its button up a moment). Free. A
// measurement helper: the game itself does not use it.
class PressScreenButton : public EmbeddedEffect {
public:
    std::string path;  // from the scene's root, as scenarios name objects

    void Apply() override;
    bool IsReady() override;

private:
    bool pressed_ = false;  // pressed while shown; ready again once it has been hidden
};

}  // namespace smokestack
