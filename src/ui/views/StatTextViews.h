#pragma once

#include <memory>

#include "ui/views/ValueTextView.h"
#include "values/IIncrementalStat.h"
#include "values/IValue.h"

namespace smokestack {

class Cost;

// The price of the next `amount` levels of a stat (amount taken as a whole number; one level
// without an amount; 0 without a stat).
class StatCostTextView : public ValueTextView<double> {
public:
    std::shared_ptr<IIncrementalStat> stat;
    IValuePtr amount;

    double GetValue() override;
};

// The level of a stat (0 without a stat).
class StatLevelTextView : public ValueTextView<int> {
public:
    std::shared_ptr<IIncrementalStat> stat;

    int GetValue() override { return stat ? stat->Level() : 0; }
};

// The price of a cost effect (0 without one).
class CostPriceTextView : public ValueTextView<double> {
public:
    std::shared_ptr<Cost> cost;

    double GetValue() override;
};

}  // namespace smokestack
