#pragma once

#include "effects/EmbeddedEffect.h"

namespace smokestack {

// Spins the wheel of the spin wheel popup (nothing happens without one). Always ready: what
// gates a spin is authored around it.
class SpinWheel : public EmbeddedEffect {
public:
    void Apply() override;
    bool IsReady() override { return true; }
    std::string ToString() override { return "SpinWheel"; }
};

}  // namespace smokestack
