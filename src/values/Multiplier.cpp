/*
 * Counts timed multipliers down; the time passed on may be below zero.
 */
#include "values/Multiplier.h"

namespace smokestack {

void TemporaryMultiplier::Update(double deltaTime) {
    duration -= deltaTime;
    if (ProfitBoostStatus::updateStatus) ProfitBoostStatus::updateStatus(duration);
}

}  // namespace smokestack
