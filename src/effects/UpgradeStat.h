#pragma once

#include <memory>
#include <string>

#include "effects/EmbeddedEffect.h"
#include "values/IValue.h"

namespace smokestack {

class Consumable;
class IIncrementalStat;

// Buys levels of a stat with a currency: ready while the currency covers the price of the
// levels, used once the stat is at its highest level. A purchase never goes past the highest
// level: the levels (and so the price) stop there.
class UpgradeStat : public EmbeddedEffect, public IPricedEffect {
public:
    IAccessorPtr<IIncrementalStat*> stat;
    bool notConsumeCurrency = false;  // the price must be affordable but is not taken
    std::shared_ptr<Consumable> currency;
    IValuePtr amount;  // optional: levels per purchase, taken as a whole number
    bool useUpgradeModeManager = false;

    // Levels one purchase buys: the upgrade mode's choice when it is used (and there is one),
    // else `amount`, else 1; never past the stat's highest level or the integer range.
    int LevelAmount();
    // Price of the next LevelAmount levels, read afresh on every call.
    double Price() override;

    void Apply() override;
    bool IsReady() override;
    bool IsUsed() override;
    // The price in the Amount format.
    std::string Condition() override;
    // "UpgradeStat: {stat}, by: {levels} levels, for: {price} {currency}".
    std::string ToString() override;

private:
    IIncrementalStat* target() const { return stat ? stat->Value() : nullptr; }
    int RequestedLevels(IIncrementalStat& target) const;
};

}  // namespace smokestack
