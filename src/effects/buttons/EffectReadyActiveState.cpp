/*
 * Turns an effect's readiness into the target's active flag each frame, inverted for the
 * InactiveWhenReady type.
 */
#include "effects/buttons/EffectReadyActiveState.h"

namespace smokestack {

void EffectReadyActiveState::Update() {
    const bool ready = !effect || effect->IsReady();
    const bool shown = ready == (type == Type::ActiveWhenReady);
    if (eng::GameObject* o = target.get()) o->setActive(shown);
}

}  // namespace smokestack
