#pragma once

#include "effects/EmbeddedEffect.h"
#include "engine/Haptics.h"

namespace smokestack {

// Plays a vibration pattern through the vibration manager while the player's haptics are on:
// the haptics switch and the settings' vibration switch.
class TriggerHaptic : public EmbeddedEffect {
public:
    eng::HapticKind hapticType = eng::HapticKind::None;

    void Apply() override;
    bool IsReady() override { return true; }
};

}  // namespace smokestack
