#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Asset.h"
#include "rewards/SpinWheelRewardData.h"

namespace smokestack {

class IEffect;
class TemporaryValue;

// The authored spin wheel: its segments in angular order (the first under the pointer at rest,
// the next ones anticlockwise), the spin's range and speed, the art of the wheel, and the spin
// button's effect (what gates a spin and the spin itself).
class SpinWheelSettings : public Asset {
public:
    std::vector<SpinWheelRewardData> rewards;
    float minRotation = 1000;  // degrees
    float maxRotation = 2000;  // degrees
    float rotationSpeed = 1;   // degrees per second
    std::string face;          // the wheel's sprite, drawn with as many segments as rewards
    std::string pointer;       // the pointer's sprite
    std::shared_ptr<IEffect> spinEffect;
    // The wait between two spins, counted down in play and while away; shown on the spin
    // button (optional).
    std::shared_ptr<TemporaryValue> cooldown;
};

// The authored free gift: the diamonds it gives.
class FreeGiftSettings : public Asset {
public:
    int reward = 20;
};

}  // namespace smokestack
