#pragma once

#include <memory>

#include "progression/MissionData.h"

namespace smokestack {

class MinMax;

// A mission whose target is the current speed times a drawn duration, so that it takes about as
// long at every stage of the game. One random draw sets both the target and the reward: a
// longer mission pays more.
class MissionDynamicTarget : public MissionData {
public:
    // The drawn duration (for value-reach missions: the drawn amount), and the reward.
    std::shared_ptr<MinMax> targetTimeMinMax;
    std::shared_ptr<MinMax> rewardAmountMinMax;
    double targetRounder = 1;  // the target is a multiple of it (0 or less counts as 1)

    // Progress 0; target = RoundHalfToEven(speed x duration at r / rounder) x rounder and
    // reward = RoundHalfToEven(reward at r), for one uniform r in [0, 1].
    void Start() override;
    virtual double GetCurrentSpeed() = 0;

    // Money per second of every factory, counted as if no storage were full; 1 when that is 0.
    static double EarningSpeed();
};

}  // namespace smokestack
