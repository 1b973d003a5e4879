#pragma once

#include <string>

#include "engine/Prefab.h"
#include "world/AccessorBases.h"

namespace smokestack {

// Earnings per second of every built factory together. With overrideFullStorage a full
// storage counts at its full rate; otherwise it counts as 0.
class GlobalEarningsCalculatedValue : public OwnEventValue {
public:
    GlobalEarningsCalculatedValue() = default;
    explicit GlobalEarningsCalculatedValue(bool override) : overrideFullStorage(override) {}
    bool overrideFullStorage = false;
    double Value() const override;
};

// Sum of the storage values of every lot with a factory.
class TotalStorageValue : public OwnEventValue {
public:
    double Value() const override;
};

// The grind rate of an overall floor number; its change list is the input's.
class GrindRateForOverallFloorIndex : public IValue {
public:
    IValuePtr overallFloorIndex;
    double Value() const override;
    Handlers& OnValueChanged() override;

private:
    Handlers own_;
};

// The factory object of the lot the camera shows, built or not; null at the time machine.
class CurrentFactory : public IAccessor<Factory*> {
public:
    Factory* Value() const override;
};

// The floor the floor info popup shows.
class InfoPopupFloorAccessor : public IAccessor<Floor*> {
public:
    Floor* Value() const override;
};

// The name of a product template.
class ProductName : public IAccessor<std::string> {
public:
    IAccessorPtr<const eng::Prefab*> product;
    std::string Value() const override;
};

}  // namespace smokestack
