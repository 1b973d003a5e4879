#pragma once

#include <memory>
#include <string>

#include "values/IIncrementalStat.h"
#include "world/AccessorBases.h"

namespace eng {
class GameObject;
}

namespace smokestack {

class CEO;
class FactoryIncrementalStat;
class SettableValue;
class TemporaryValue;
class Variable;

// Numbers and objects of one factory for formulas, effects and views. The factory context is
// any accessor of a factory: "@$factory" inside a factory template, CurrentFactory, FloorFactory.

// Base of the values whose change list is the factory's own (every floor upgrade and every
// change of its joined copies reaches it).
class FactoryEventValue : public IValue {
public:
    IAccessorPtr<Factory*> factory;
    Handlers& OnValueChanged() override;

private:
    Handlers own_;
};

// Earnings per second.
class FactoryEarnings : public FactoryEventValue {
public:
    bool overrideFullStorage = false;
    bool includingSpeeders = false;
    double Value() const override;
};

// What a sale pays: 100 s of earnings plus 1000, at most what the floors cost.
class FactoryValue : public FactoryEventValue {
public:
    double Value() const override;
};

// The floor-count stat's value (not truncated); its change list is the stat's.
class FactoryFloorCountValue : public IValue {
public:
    IAccessorPtr<Factory*> factory;
    double Value() const override;
    Handlers& OnValueChanged() override;

private:
    Handlers own_;
};

// The floor-count stat of the accessor's factory when it yields one, else of `factory`.
class FactoryFloorCount : public IAccessor<IIncrementalStat*> {
public:
    IAccessorPtr<Factory*> factory;
    IAccessorPtr<Factory*> factoryAccessor;
    IIncrementalStat* Value() const override;
};

// The storage value; its change list is the storage value's.
class FactoryStorageValue : public IValue {
public:
    IAccessorPtr<Factory*> factory;
    double Value() const override;
    Handlers& OnValueChanged() override;

private:
    Handlers own_;
};

class FactoryStorageSettableValue : public IAccessor<SettableValue*> {
public:
    IAccessorPtr<Factory*> factory;
    SettableValue* Value() const override;
};

class FactoryStorageFilling : public IAccessor<TemporaryValue*> {
public:
    IAccessorPtr<Factory*> factory;
    TemporaryValue* Value() const override;
};

class FactoryStorageFillingMaxTime : public IAccessor<IValue*> {
public:
    IAccessorPtr<Factory*> factory;
    IValue* Value() const override;
};

class FactoryStorageCollectStat : public IAccessor<IIncrementalStat*> {
public:
    IAccessorPtr<Factory*> factory;
    IIncrementalStat* Value() const override;
};

// Money per second the conveyor can take out; its change list is the collector stat's.
class FactoryStorageCollectRate : public IValue {
public:
    IAccessorPtr<Factory*> factory;
    double Value() const override;
    Handlers& OnValueChanged() override;

private:
    Handlers own_;
};

class FactoryGlobalMultiplierStat : public IAccessor<IIncrementalStat*> {
public:
    IAccessorPtr<Factory*> factory;
    IIncrementalStat* Value() const override;
};

class FactoryZoningStat : public IAccessor<IIncrementalStat*> {
public:
    IAccessorPtr<Factory*> factory;
    IIncrementalStat* Value() const override;
};

class FactoryZoningWaiting : public IAccessor<TemporaryValue*> {
public:
    IAccessorPtr<Factory*> factory;
    TemporaryValue* Value() const override;
};

class FactoryZoningLevelsRequested : public IAccessor<SettableValue*> {
public:
    IAccessorPtr<Factory*> factory;
    SettableValue* Value() const override;
};

// The manager assigned to the factory (null without one).
class FactoryCEO : public IAccessor<CEO*> {
public:
    IAccessorPtr<Factory*> factory;
    CEO* Value() const override;
};

// The factory's own multiplier variables (null without a factory).
class FactorySpeedMultiplier : public IAccessor<Variable*> {
public:
    IAccessorPtr<Factory*> factory;
    Variable* Value() const override;
};

class FactoryPricesMultiplier : public IAccessor<Variable*> {
public:
    IAccessorPtr<Factory*> factory;
    Variable* Value() const override;
};

class FactoryCostsMultiplier : public IAccessor<Variable*> {
public:
    IAccessorPtr<Factory*> factory;
    Variable* Value() const override;
};

// The lot multipliers and positions of the factory (0 without a factory).
class FactoryLotValuesMultiplier : public OwnEventValue {
public:
    IAccessorPtr<Factory*> factory;
    double Value() const override;
};

class FactoryLotCostsMultiplier : public OwnEventValue {
public:
    IAccessorPtr<Factory*> factory;
    double Value() const override;
};

class FactoryLotIndex : public OwnEventValue {
public:
    IAccessorPtr<Factory*> factory;
    double Value() const override;
};

class FactoryOverallLotIndex : public OwnEventValue {
public:
    IAccessorPtr<Factory*> factory;
    double Value() const override;
};

// Floors counted before the factory's lot (the catalogue's offset of its overall lot index).
class FactoryFloorOffset : public OwnEventValue {
public:
    IAccessorPtr<Factory*> factory;
    double Value() const override;
};

class FactoryLastUnlockedFloor : public IAccessor<Floor*> {
public:
    IAccessorPtr<Factory*> factory;
    Floor* Value() const override;
};

// The factory's collect button (reward bits of a collection start there); null when missing.
class FactoryCollectButton : public IAccessor<eng::GameObject*> {
public:
    IAccessorPtr<Factory*> factory;
    eng::GameObject* Value() const override;
};

// Name of the factory's kind; empty when a link is missing.
class FactoryName : public IAccessor<std::string> {
public:
    IAccessorPtr<Factory*> factoryData;
    std::string Value() const override;
};

// The factory of a factory-aware stat (its per-lot copy knows it). The stat is held weakly: a
// stat's own formulas commonly name the stat itself.
class FactoryIncrementalStatFactory : public IAccessor<Factory*> {
public:
    std::weak_ptr<FactoryIncrementalStat> stat;
    Factory* Value() const override;
};

}  // namespace smokestack
