#pragma once

#include <memory>

#include "progression/MissionDynamicTarget.h"

namespace smokestack {

// Earn an amount of a resource: every amount the resource reports earned counts.
class MissionEarnResource : public MissionDynamicTarget {
public:
    std::shared_ptr<Resource> resource;

    void Init() override;
    double GetCurrentSpeed() override { return EarningSpeed(); }
    const char* TypeName() const override { return "MissionEarnResource"; }
};

}  // namespace smokestack
