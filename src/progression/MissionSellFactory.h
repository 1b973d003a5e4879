#pragma once

#include "progression/MissionData.h"

namespace smokestack {

// Sell factories: every sale counts 1. The target and reward are the authored ones (or the
// restored ones); nothing is drawn.
class MissionSellFactory : public MissionData {
public:
    void Start() override { currentValue = 0; }
    void Init() override;
    const char* TypeName() const override { return "MissionSellFactory"; }
};

}  // namespace smokestack
