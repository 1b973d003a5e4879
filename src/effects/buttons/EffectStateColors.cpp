/*
 * Hands the three authored state colours to a feedback component, each to the member of the same
 * state.
 */
#include "effects/buttons/EffectStateColors.h"

#include "effects/buttons/EffectButtonStateColor.h"

namespace smokestack {

void EffectStateColors::applyTo(EffectButtonStateColor& feedback) const {
    feedback.ready = ready;
    feedback.notReady = notReady;
    feedback.used = used;
}

}  // namespace smokestack
