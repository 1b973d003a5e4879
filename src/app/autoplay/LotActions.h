#pragma once

#include "effects/EmbeddedEffect.h"

namespace smokestack {

class Lot;

// Actions on the lot the camera shows that the automatic player takes as effects (the screen
// has them as controls, not effects). Measurement helpers: the game itself does not use them.

// Builds a factory on the current lot when that lot is bought and still empty, choosing the
// first kind of the age's catalogue that no lot has yet (the first choice the factory popup
// offers). Not ready at the time machine, on a lot not bought, on a built lot, or when every
// kind is built.
class BuildFirstFreeFactory : public EmbeddedEffect {
public:
    void Apply() override;
    bool IsReady() override;

    // The catalogue index the build would use, -1 when none is free.
    static int FirstFreeKind();
};

// Moves the camera to the next lot once the current lot's factory is complete and the next lot
// is bought.
class GoToNextLot : public EmbeddedEffect {
public:
    void Apply() override;
    bool IsReady() override;
};

// Moves the camera to lot `index` (-1: the time machine), ready when the camera is elsewhere.
class GoToLot : public EmbeddedEffect {
public:
    int index = 0;

    void Apply() override;
    bool IsReady() override;
};

// A gate: ready while the camera shows lot `index` (-1: the time machine). Applying it does
// nothing.
class AtLot : public EmbeddedEffect {
public:
    int index = 0;

    void Apply() override {}
    bool IsReady() override;
};

// The current lot (null at the time machine or without a lot row), and whether lot `index` is
// bought.
Lot* autoplayCurrentLot();
bool autoplayLotBought(int index);

}  // namespace smokestack
