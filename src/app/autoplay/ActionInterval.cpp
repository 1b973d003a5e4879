/*
 * Measures from the latest Apply; starting at minus infinity makes the first check pass.
 */
#include "app/autoplay/ActionInterval.h"

#include "engine/Engine.h"

namespace smokestack {

void ActionInterval::Apply() {
    lastApplied_ = eng::time().timeAsDouble();
}

bool ActionInterval::IsReady() {
    return eng::time().timeAsDouble() - lastApplied_ >= valueOr(seconds, 0);
}

}  // namespace smokestack
