/*
 * Applies the state to its own target, then to the listed ones.
 */
#include "effects/buttons/EffectButtonStateActive.h"

namespace smokestack {

void EffectButtonStateActive::ApplyState(bool isReady, bool isUsed) {
    ApplyState(target, Choose(ready, notReady, used, isReady, isUsed));
    // The base class walks the list and calls the overload below for each entry.
    Base::ApplyState(isReady, isUsed);
}

void EffectButtonStateActive::ApplyState(const eng::Ref<eng::GameObject>& object,
                                         const bool& feedback) {
    if (eng::GameObject* o = object.get()) o->setActive(feedback);
}

}  // namespace smokestack
