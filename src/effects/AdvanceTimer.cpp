/*
 * Looks the timer up afresh on each call; without one, Apply does nothing and IsUsed answers
 * false.
 */
#include "effects/AdvanceTimer.h"

#include "values/TemporaryValue.h"

namespace smokestack {

void AdvanceTimer::Apply() {
    if (TemporaryValue* t = target()) t->Advance(valueOr(advancingDuration, 0), false);
}

bool AdvanceTimer::IsUsed() {
    TemporaryValue* t = target();
    return t && t->duration() == 0;
}

}  // namespace smokestack
