#pragma once

#include <string>

#include "values/IVariable.h"

namespace smokestack {

class IncrementalStatCore;

// An upgradable number with a persisted level: the level sets its price (a cost curve rounded
// to a step) and its main value (a value curve times the stat's multipliers). A stat may carry
// named secondary values (further curves of the level) and milestone levels that split the
// levels into bands.
class IIncrementalStat : public virtual IVariable {
public:
    // The stored level, or the initial level while none is stored.
    virtual int Level() const = 0;
    // Stores the level (no clamping to the maximum), then raises OnLevelUpdated and the change
    // handlers.
    virtual void SetLevel(int level) = 0;
    // Price of going from `level` to `level` + 1.
    virtual double GetCostAtLevel(int level) const = 0;
    virtual double GetCostForNextLevels(int count) const = 0;
    // Sum of the prices of `count` levels from `levelStart`; 0 when count <= 0.
    virtual double GetCostForLevels(int levelStart, int count) const = 0;
    // Price of the next level.
    virtual double Cost() const = 0;
    // The variable's value times the main value curve at `level`.
    virtual double GetValueAtLevel(int level) const = 0;
    // Secondary values are curves of the level (or of the band) without the multipliers. An
    // index or name the stat does not have gives 0 (and one logged error).
    virtual double GetSecondaryValueAtLevel(int valueIndex, int level) const = 0;
    virtual double GetSecondaryValue(int valueIndex) const = 0;
    virtual double GetSecondaryValueAtLevel(const std::string& valueName, int level) const = 0;
    virtual double GetSecondaryValue(const std::string& valueName) const = 0;
    // How many milestones the current level has reached (the band number).
    virtual int ThresholdLevel() const = 0;
    virtual int ThresholdsCount() const = 0;
    // Progress from the last milestone reached to the next one, from 0 to 1.
    virtual float RatioToNextThreshold() const = 0;
    virtual int LevelsToNextThreshold() const = 0;
    // How many levels from the current one a budget pays for (at most 100).
    virtual int GetMaxAffordableLevels(double currencyAmount) const = 0;
    virtual bool HasReachedMaxLevel() const = 0;
    // The shared level and price machinery of the stats that have it (null for the others); a
    // virtual call where a cast would cross the hierarchy every frame.
    virtual const IncrementalStatCore* statCore() const { return nullptr; }
};

}  // namespace smokestack
