/*
 * Draws a mission's target and reward from a single random number and supplies the earning speed
 * that scales the target.
 */
#include "progression/MissionDynamicTarget.h"

#include "core/MinMax.h"
#include "engine/Engine.h"
#include "values/Rounding.h"
#include "world/WorldAccessors.h"

namespace smokestack {

void MissionDynamicTarget::Start() {
    currentValue = 0;
    const float r = eng::random().value();
    if (targetRounder <= 0) targetRounder = 1;
    const double speed = GetCurrentSpeed();
    const double duration = targetTimeMinMax ? targetTimeMinMax->GetInterValue(r) : 0;
    // With speed 12, duration 60 and rounder 50: 720 / 50 = 14.4 rounds to 14, so the target is
    // 700.
    target = RoundHalfToEven(speed * duration / targetRounder) * targetRounder;
    rewardAmount = RoundHalfToEven(rewardAmountMinMax ? rewardAmountMinMax->GetInterValue(r) : 0);
}

double MissionDynamicTarget::EarningSpeed() {
    const double speed = GlobalEarningsCalculatedValue(true).Value();
    // A speed of 0 would give a target of 0 whatever the duration.
    return speed == 0 ? 1 : speed;
}

}  // namespace smokestack
