#pragma once

#include "engine/Event.h"
#include "progression/MissionDynamicTarget.h"
#include "values/IValue.h"

namespace smokestack {

// Bring a value up to a level. The drawn "duration" is the amount itself (speed 1). Three
// modes:
//   targetAdditive off:                  progress is the value, target the drawn amount;
//   targetAdditive on, display off:      progress is the gain since the start, target the gain;
//   targetAdditive on, display on:       progress is the value, target start value + gain.
class MissionValueReach : public MissionDynamicTarget {
public:
    IValuePtr value;                 // the watched value
    bool updateContinually = false;  // also read it every frame (for values without events)
    bool targetAdditive = false;     // the drawn amount is a gain on top of the start value
    bool targetDisplayAdditive = false;
    IValuePtr targetAbsoluteMax;  // optional: the target never passes it
    IValuePtr currentValueMin;    // optional: not offered while the value is below it
    double initialValue = 0;      // the value when the mission started; saved

    ~MissionValueReach() override;
    void Start() override;
    void Init() override;
    void Update() override;
    void InitValues(const MissionData& saved) override;
    // Not while even the smallest gain would pass targetAbsoluteMax, nor while the value is
    // under currentValueMin.
    bool IsAccessible() override;
    double GetCurrentSpeed() override { return 1; }
    const char* TypeName() const override { return "MissionValueReach"; }

    // Reads the value; saves only when the progress really changed.
    void OnValueChanged();

private:
    bool gainOnly() const { return targetAdditive && !targetDisplayAdditive; }

    eng::EventId handler_ = 0;
};

}  // namespace smokestack
