#pragma once

#include "engine/Component.h"
#include "engine/Object.h"
#include "values/IValue.h"

namespace smokestack {

class Floor;
class MovingOffset;
class WorkerSpeeder;

// Keeps the belt's picture scrolling (its MovingOffset) with the products on it, faster while
// the floor is tapped. Runs before the scroll of the frame.
class BeltScroll : public eng::Component {
public:
    eng::Ref<MovingOffset> scroll;
    eng::Ref<WorkerSpeeder> speeder;
    float unitsPerTile = 1;

    int executionOrder() const override { return -1; }
    void Update() override;
};

// The tap gauge of a floor: 0 at rest, 1 at the full tapping multiplier.
class TapGaugeValue : public IValue {
public:
    eng::Ref<WorkerSpeeder> speeder;

    double Value() const override;
    Handlers& OnValueChanged() override;

private:
    Handlers own_;
};

// Shows the tap gauge's object only while the floor is sped up.
class TapGaugeVisibility : public eng::Component {
public:
    eng::Ref<WorkerSpeeder> speeder;
    eng::Ref<eng::GameObject> gauge;

    void Update() override;
};

}  // namespace smokestack
