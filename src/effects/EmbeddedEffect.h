#pragma once

#include <string>

#include "effects/IEffect.h"

namespace smokestack {

// Base of the inline effects: effects authored inside the asset or scene object that owns them.
// A subclass gives Apply and IsReady; the rest has defaults.
class EmbeddedEffect : public virtual IEffect {
public:
    bool IsUsed() override { return false; }
    // Applies in its first step, then waits one frame and ends.
    eng::Routine Apply_CR() override;
    std::string Condition() override { return {}; }
    std::string Description() override { return {}; }
};

}  // namespace smokestack
