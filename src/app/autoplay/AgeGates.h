#pragma once

#include "effects/EmbeddedEffect.h"

namespace smokestack {

// A gate for the automatic player: ready while there is an age after the current one and no
// age change is under way. Put in a composite with the next-age action, it keeps the player
// from pressing the time machine in the last age (where it only offers to replay the age).
// Applying it does nothing. A measurement helper: the game does not use it.
class NextAgeAvailable : public EmbeddedEffect {
public:
    void Apply() override {}
    bool IsReady() override;
};

// A gate: ready while no age change is under way (the screen fades out, the lots are cleared
// and it fades in again); nothing is played meanwhile. Applying it does nothing.
class NoAgeChange : public EmbeddedEffect {
public:
    void Apply() override {}
    bool IsReady() override;
};

}  // namespace smokestack
