/*
 * Effects that pass their work on to the earner or resource they refer to. Without one, Apply()
 * does nothing and the queries defined here answer false.
 */
#include "economy/EarnerEffects.h"

#include "economy/Earner.h"
#include "economy/Resource.h"

namespace smokestack {

void EarnerAuto::Apply() {
    if (earner) earner->SetAuto();
}

bool EarnerAuto::IsUsed() {
    return earner && earner->IsAuto();
}

void ActivateEarner::Apply() {
    if (earner) earner->Activate();
}

bool ActivateEarner::IsUsed() {
    return earner && earner->IsActive();
}

void TriggerEarner::Apply() {
    if (earner) earner->Trigger();
}

bool TriggerEarner::IsReady() {
    return earner && earner->IsActive();
}

void EarnResource::Apply() {
    // The flag is inverted, since Increment takes whether to show the amount at once.
    if (resource) resource->Increment(valueOr(amount, 0), !delayedDisplay);
}

void ResetResource::Apply() {
    if (resource) resource->Reset();
}

bool ResetResource::IsReady() {
    // A missing minimum counts as 0.
    return resource && resource->HasEnough(valueOr(minimum, 0));
}

}  // namespace smokestack
