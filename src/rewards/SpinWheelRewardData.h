#pragma once

#include <memory>
#include <string>

namespace smokestack {

class IEffect;

// What one segment of the spin wheel shows and pays.
struct SpinWheelRewardData {
    std::string icon;    // sprite path
    std::string amount;  // the label shown (a text, not a number)
    std::shared_ptr<IEffect> rewardEffect;
};

}  // namespace smokestack
