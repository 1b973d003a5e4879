/*
 * Applies a profit boost either as a new timed multiplier or by extending one that came through a
 * restart as a plain multiplier. restoredBoost tells these cases apart, and both IsReady and Apply
 * ask it, so they agree on when the boost is blocked.
 */
#include "rewards/ProfitBoostEffect.h"

#include "values/Multiplier.h"
#include "values/Variable.h"

namespace smokestack {

TemporaryMultiplier* ProfitBoostEffect::restoredBoost(bool& plainWithoutBoost) const {
    plainWithoutBoost = false;
    Variable* target = value ? value->Value() : nullptr;
    MultiplierPtr held = target ? target->GetMultiplier(key) : nullptr;
    // Null with the flag still false means the ordinary path: Apply leaves the work to
    // MultiplyTemporary.
    if (!held || dynamic_cast<TemporaryMultiplier*>(held.get())) return nullptr;
    TemporaryMultiplier* kept = ProfitBoostStatus::profit ? ProfitBoostStatus::profit() : nullptr;
    if (kept && kept->IsSameId(key) && !kept->IsFinished()) return kept;
    plainWithoutBoost = true;
    return nullptr;
}

bool ProfitBoostEffect::IsReady() {
    bool plainWithoutBoost = false;
    restoredBoost(plainWithoutBoost);
    return !plainWithoutBoost;
}

void ProfitBoostEffect::Apply() {
    bool plainWithoutBoost = false;
    TemporaryMultiplier* kept = restoredBoost(plainWithoutBoost);
    if (plainWithoutBoost) return;
    if (!kept) {
        MultiplyTemporary::Apply();
        return;
    }
    // A kept boost is returned only if the variable was found, so value needs no null check here.
    const double factor = multiplier ? multiplier->Value() : kept->value;
    value->Value()->SetMultiplier(key, factor);
    kept->value = factor;
    kept->AddTime(valueOr(duration, 0));
    if (ProfitBoostStatus::updateStatus) ProfitBoostStatus::updateStatus(kept->duration);
}

}  // namespace smokestack
