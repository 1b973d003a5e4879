#pragma once

#include "effects/EmbeddedEffect.h"

namespace smokestack {

// Unlocks a random CEO (the managers' seeded order). Always ready; used once every CEO is
// unlocked, so a button shows it used and does not apply it.
class UnlockRandomCEO : public EmbeddedEffect {
public:
    void Apply() override;
    bool IsReady() override { return true; }
    bool IsUsed() override;
};

}  // namespace smokestack
