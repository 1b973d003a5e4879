#pragma once

#include <string>

namespace smokestack {

class IIncrementalStat;

// How an upgrade mode counts the levels one press buys.
enum class UpgradeCalc { Absolute = 0, Relative = 1, Next = 2, Max = 3 };

// One entry of the upgrade-amount switch: a fixed number of levels, a share of what the money
// affords, up to the stat's next threshold, or as many as affordable.
struct UpgradeMode {
    UpgradeCalc upgradeCalc = UpgradeCalc::Absolute;
    double value = 1;

    // Levels one press buys of `stat` with `ownedCurrency` to spend (at least one for the
    // share and the maximum, so their price is that of one level when nothing is affordable).
    int GetUpgradeLevels(const IIncrementalStat& stat, double ownedCurrency) const;
    // "x10", "x50%", "NEXT", "MAX".
    std::string Description() const;
};

}  // namespace smokestack
