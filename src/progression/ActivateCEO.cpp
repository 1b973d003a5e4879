/*
 * Forwards an effect's calls to a CEO looked up afresh each time through `ceo`, so one effect
 * follows whichever CEO the accessor currently gives. Starting and the ready and used states go to
 * the CEO itself; texts and sub-effect searches go to its active effect. With no CEO, calls do
 * nothing or give false, null or empty text.
 */
#include "progression/ActivateCEO.h"

#include "progression/CEO.h"
#include "values/TemporaryValue.h"

namespace smokestack {

IEffect* ActivateCEO::active() const {
    CEO* c = target();
    return c ? c->effectActive.get() : nullptr;
}

void ActivateCEO::Apply() {
    if (CEO* c = target()) c->ActivateActive();
}

bool ActivateCEO::IsReady() {
    CEO* c = target();
    // A CEO without a cooldown value is never ready, rather than always ready.
    return c && c->cooldown && c->cooldown->Value() == 0;
}

bool ActivateCEO::IsUsed() {
    CEO* c = target();
    return c && c->timer && c->timer->Value() > 0;
}

eng::Routine ActivateCEO::Apply_CR() {
    // The phase starts before the first suspension, so the wait only delays what follows this
    // routine.
    Apply();
    co_await eng::wait::nextFrame();
}

std::string ActivateCEO::Condition() {
    IEffect* effect = active();
    return effect ? effect->Condition() : std::string();
}

std::string ActivateCEO::Description() {
    IEffect* effect = active();
    return effect ? effect->Description() : std::string();
}

IEffect* ActivateCEO::FindSubEffect(SubEffectMatch match) {
    IEffect* effect = active();
    return effect ? effect->FindSubEffect(match) : nullptr;
}

void ActivateCEO::FindSubEffects(SubEffectMatch match, std::vector<IEffect*>& out) {
    if (IEffect* effect = active()) effect->FindSubEffects(match, out);
}

}  // namespace smokestack
