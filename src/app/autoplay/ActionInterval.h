#pragma once

#include <limits>

#include "effects/EmbeddedEffect.h"
#include "values/IValue.h"

namespace smokestack {

// A pacing gate for the automatic player: ready once `seconds` of game time have passed since
// it was last applied (ready at first). Put in a composite with an action, it keeps that action
// to a human cadence: a free action that is ready nearly every frame (collecting a busy
// storage) would otherwise take every frame, as the cheapest action always goes first.
// A measurement helper: the game does not use it.
class ActionInterval : public EmbeddedEffect {
public:
    IValuePtr seconds;  // absent: 0

    void Apply() override;
    bool IsReady() override;

private:
    double lastApplied_ = -std::numeric_limits<double>::infinity();
};

}  // namespace smokestack
