#pragma once

#include "engine/Asset.h"
#include "engine/Math.h"

namespace smokestack {

class EffectButtonStateColor;

// Authored colours for the three effect states (a price white while payable, grey while not,
// green once bought), put on colour feedback by the code that builds a button.
class EffectStateColors : public Asset {
public:
    eng::Color ready;
    eng::Color notReady;
    eng::Color used;

    // Gives the feedback's own graphic these colours.
    void applyTo(EffectButtonStateColor& feedback) const;
};

}  // namespace smokestack
