#pragma once

#include <functional>
#include <memory>

#include "engine/Authored.h"
#include "values/IIncrementalStat.h"
#include "values/IValue.h"

namespace smokestack {

// Base of the values that show one number of a stat. Their handler list is the stat's, so a
// subscriber hears every level change of the stat.
class IncrementalStatAccessorValue : public IValue {
public:
    IAccessorPtr<IIncrementalStat*> incrementalStat;

    Handlers& OnValueChanged() override {
        IIncrementalStat* s = stat();
        return s ? s->OnValueChanged() : own_;
    }

protected:
    IIncrementalStat* stat() const { return incrementalStat ? incrementalStat->Value() : nullptr; }

private:
    Handlers own_;  // used only while there is no stat
};

// The stat's level.
class IncrementalStatLevel : public IncrementalStatAccessorValue {
public:
    double Value() const override;
};

// The stat's main value, or the value it will have `addedLevels` levels later.
class IncrementalStatValue : public IncrementalStatAccessorValue {
public:
    IValuePtr addedLevels;  // optional; taken as a whole number

    double Value() const override;
};

// One secondary value of the stat, at its level or `addedLevels` levels later.
class IncrementalStatSecondaryValue : public IncrementalStatAccessorValue {
public:
    int secondaryValueIndex = 0;
    IValuePtr addedLevels;  // optional; taken as a whole number

    double Value() const override;
};

// The price of the stat's next levels (from its level, or from `level`).
class IncrementalStatCost : public IncrementalStatAccessorValue {
public:
    // How many levels the upgrade mode buys for a stat with a currency amount; empty until the
    // upgrade mode is there.
    static inline std::function<int(IIncrementalStat&, double currencyAmount)> upgradeLevels;

    bool useUpgradeModeManager = false;
    // The consumable whose amount the upgrade mode reads (any authored object whose value is
    // that amount).
    std::shared_ptr<Authored> currency;
    IValuePtr level;   // optional first level to price; taken as a whole number
    IValuePtr amount;  // optional number of levels; taken as a whole number

    // How many levels are priced: the upgrade mode's choice when it is used, else `amount`,
    // else 1.
    int LevelAmount() const;
    double Value() const override;

private:
    double currencyAmount() const;
};

// Progress of the stat from its last milestone to the next, from 0 to 1.
class IncrementalStatRatioToNextThreshold : public IncrementalStatAccessorValue {
public:
    double Value() const override;
};

// The stat's band number: how many milestones it has reached.
class IncrementalStatThreshold : public IncrementalStatAccessorValue {
public:
    double Value() const override;
};

}  // namespace smokestack
