/*
 * Computes the numbers shown for a stat: level, values, price, progress and band. Each Value()
 * fetches the stat afresh through the accessor and gives 0 when there is none.
 */
#include "values/IncrementalStatValues.h"

#include "values/IncrementalStatCore.h"

namespace smokestack {

double IncrementalStatLevel::Value() const {
    IIncrementalStat* s = stat();
    return s ? s->Level() : 0;
}

double IncrementalStatValue::Value() const {
    IIncrementalStat* s = stat();
    if (!s) return 0;
    if (!addedLevels) return s->Value();
    // With the stat at level 10 and addedLevels giving 5, this is the value at level 15.
    return s->GetValueAtLevel(s->Level() + WholeNumber(addedLevels->Value()));
}

double IncrementalStatSecondaryValue::Value() const {
    IIncrementalStat* s = stat();
    if (!s) return 0;
    return s->GetSecondaryValueAtLevel(secondaryValueIndex,
                                       s->Level() + WholeNumber(valueOr(addedLevels, 0)));
}

double IncrementalStatCost::currencyAmount() const {
    // A null currency, or an object that is no accessor of a double, fails the cast and counts as
    // 0.
    auto* amountOf = dynamic_cast<const IAccessor<double>*>(currency.get());
    return amountOf ? amountOf->Value() : 0;
}

int IncrementalStatCost::LevelAmount() const {
    IIncrementalStat* s = stat();
    // The hook is tested before the call, since calling an empty std::function throws; without it
    // or a stat, the plain amount applies.
    if (useUpgradeModeManager && upgradeLevels && s) return upgradeLevels(*s, currencyAmount());
    return amount ? WholeNumber(amount->Value()) : 1;
}

double IncrementalStatCost::Value() const {
    IIncrementalStat* s = stat();
    if (!s) return 0;
    if (!level) return s->GetCostForNextLevels(LevelAmount());
    return s->GetCostForLevels(WholeNumber(level->Value()), LevelAmount());
}

double IncrementalStatRatioToNextThreshold::Value() const {
    IIncrementalStat* s = stat();
    return s ? s->RatioToNextThreshold() : 0;
}

double IncrementalStatThreshold::Value() const {
    IIncrementalStat* s = stat();
    return s ? s->ThresholdLevel() : 0;
}

}  // namespace smokestack
