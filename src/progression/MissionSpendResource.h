#pragma once

#include <memory>

#include "progression/MissionDynamicTarget.h"

namespace smokestack {

class Consumable;

// Spend an amount of a consumable: every amount it reports consumed counts.
class MissionSpendResource : public MissionDynamicTarget {
public:
    std::shared_ptr<Consumable> resource;

    void Init() override;
    double GetCurrentSpeed() override { return EarningSpeed(); }
    const char* TypeName() const override { return "MissionSpendResource"; }
};

}  // namespace smokestack
