#pragma once

#include <memory>
#include <vector>

#include "values/Adapters.h"
#include "values/IncrementalStatCore.h"
#include "values/Variable.h"

namespace smokestack {

// An upgradable number asset: a floor's production, a factory's floor count, a CEO's skill. Its
// level lives in the preferences store under LevelKey and is read at every use; the level sets
// the price of the next level and the main value, which the variable's multipliers scale.
class IncrementalStat : public Variable, public IncrementalStatOperations<IncrementalStat> {
public:
    IValuePtr initialLevel = std::make_shared<AbsoluteValue>(1);  // taken as a whole number
    std::vector<int> thresholds;                                  // milestone levels, ascending

    IncrementalStat() = default;
    IncrementalStat(const IncrementalStat& other);

    double Value() const override { return GetValueAtLevel(Level()); }
    // Forgets the level, then does the variable's reset (which raises the handlers).
    void Reset() override;
    // The level while none is stored.
    int initialLevelNumber() const { return WholeNumber(valueOr(initialLevel, 1)); }

private:
    friend class IncrementalStatOperations<IncrementalStat>;
};

}  // namespace smokestack
