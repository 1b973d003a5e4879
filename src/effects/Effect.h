#pragma once

#include "engine/Asset.h"
#include "engine/Routine.h"

namespace smokestack {

// Base of effect assets that are read by views only. It is not an IEffect, so it cannot stand
// where an effect is expected.
class Effect : public Asset {
public:
    virtual void Apply() = 0;
    virtual bool IsReady() = 0;
    virtual bool IsUsed() { return false; }
    // Applies in its first step, then waits one frame and ends.
    virtual eng::Routine Apply_CR();
};

}  // namespace smokestack
