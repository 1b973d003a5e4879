#include "progression/UpgradeMode.h"

#include <algorithm>
#include <cmath>

#include "engine/Format.h"
#include "values/IIncrementalStat.h"
#include "values/IncrementalStatCore.h"

namespace smokestack {

int UpgradeMode::GetUpgradeLevels(const IIncrementalStat& stat, double ownedCurrency) const {
    // Counting the affordable levels walks the prices level by level: only the modes that
    // use it pay for it (every upgrade button asks every frame).
    const auto maxAffordable = [&] {
        return std::max(1, stat.GetMaxAffordableLevels(ownedCurrency));
    };
    switch (upgradeCalc) {
        case UpgradeCalc::Absolute:
            return WholeNumber(value);
        case UpgradeCalc::Relative:
            return WholeNumber(
                std::ceil(static_cast<float>(value) * static_cast<float>(maxAffordable())));
        case UpgradeCalc::Next:
            return stat.LevelsToNextThreshold();
        case UpgradeCalc::Max:
            return maxAffordable();
    }
    return 1;
}

std::string UpgradeMode::Description() const {
    switch (upgradeCalc) {
        case UpgradeCalc::Absolute:
            return eng::format("x{0}", value);
        case UpgradeCalc::Relative:
            return eng::format("x{0}%", value * 100);
        case UpgradeCalc::Next:
            return "NEXT";
        case UpgradeCalc::Max:
            return "MAX";
    }
    return "error";
}

}  // namespace smokestack
