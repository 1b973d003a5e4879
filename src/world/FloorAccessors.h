#pragma once

#include <string>

#include "engine/Prefab.h"
#include "values/IIncrementalStat.h"
#include "world/AccessorBases.h"

namespace smokestack {

// Numbers and objects of one floor for formulas, effects and views. The floor context is any
// accessor of a floor: "@$floor" inside a floor definition, FactoryLastUnlockedFloor,
// InfoPopupFloorAccessor.

class FloorStat : public IAccessor<IIncrementalStat*> {
public:
    IAccessorPtr<Floor*> floor;
    IIncrementalStat* Value() const override;
};

// Base of the values whose change list is the floor stat's.
class FloorStatEventValue : public IValue {
public:
    IAccessorPtr<Floor*> floor;
    Handlers& OnValueChanged() override;

private:
    Handlers own_;
};

// Earnings per second of the floor. `addedLevels` is kept for the data but not read.
class FloorEarningsValue : public FloorStatEventValue {
public:
    IValuePtr addedLevels;
    bool includingSpeeders = false;
    double Value() const override;
};

class FloorLevel : public FloorStatEventValue {
public:
    double Value() const override;
};

// Products per second; its change list is the speed value's.
class FloorCurrentSpeed : public IValue {
public:
    IAccessorPtr<Floor*> floor;
    double Value() const override;
    Handlers& OnValueChanged() override;

private:
    Handlers own_;
};

// The speed the floor's press last ran at (Floor::LastPressSpeed); change list as above. For
// the worker's animation, not for rules: it may be a frame behind.
class FloorPressSpeed : public FloorCurrentSpeed {
public:
    double Value() const override;
};

class FloorIndex : public NoEventValue {
public:
    IAccessorPtr<Floor*> floor;
    double Value() const override;
};

class FloorOverallIndex : public NoEventValue {
public:
    IAccessorPtr<Floor*> floor;
    double Value() const override;
};

// The number the floor's formulas use in place of its overall index.
class FloorOverallGrindRate : public NoEventValue {
public:
    IAccessorPtr<Floor*> floor;
    double Value() const override;
};

class FloorFactory : public IAccessor<Factory*> {
public:
    IAccessorPtr<Floor*> floor;
    Factory* Value() const override;
};

// The floor's product template.
class FloorProduct : public IAccessor<const eng::Prefab*> {
public:
    IAccessorPtr<Floor*> floor;
    const eng::Prefab* Value() const override;
};

// The floor's worker price (reading it also hands the price to its buy-worker button).
class FloorWorkerPrice : public NoEventValue {
public:
    IAccessorPtr<Floor*> floor;
    double Value() const override;
};

}  // namespace smokestack
