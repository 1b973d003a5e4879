#pragma once

#include "effects/Composite.h"

namespace smokestack {

// Effects played one after another over frames: each member runs its own routine to the end
// before the next one starts, so plain members land on consecutive frames and a Wait member
// holds the rest back. Apply starts the run on the main loop's object and returns at once; the
// routine of the sequence itself (the default one) ends a frame later without waiting for the
// members. Readiness is asked of every member before Apply, not again while the run goes on.
// The sub-effect search stops at a sequence: its members are not found through it.
class Sequential : public EmbeddedEffect {
public:
    EffectList subActions;

    Sequential() = default;
    explicit Sequential(EffectList subActions) : subActions(std::move(subActions)) {}

    void Apply() override;
    bool IsReady() override;

private:
    bool nestingReported_ = false;
};

}  // namespace smokestack
