#pragma once

#include "effects/EmbeddedEffect.h"

namespace smokestack {

// Moves the game on to the next age with the full transition (shake, fade to black, lots and
// factories cleared, fade back in on lot 0). In the last age it only opens the coming-soon
// popup. Always ready: when it may be offered (enough tokens) is up to the effects and buttons
// around it.
class UpgradeAge : public EmbeddedEffect {
public:
    void Apply() override;
    bool IsReady() override { return true; }
};

}  // namespace smokestack
