/*
 * Lets number and reference assets read one fact about a factory without holding on to that fact.
 * Each call resolves its target again through factoryOf and then reads the factory's current
 * member, so a per-lot copy that Init puts in place is seen at the next read. Without a factory,
 * numbers read 0, pointers null and names empty, while change lists fall back to the accessor's
 * own list.
 */
#include "world/FactoryAccessors.h"

#include "engine/ui/Button.h"
#include "world/StorageContainer.h"

#include "values/IncrementalStat.h"
#include "values/SettableValue.h"
#include "values/TemporaryValue.h"
#include "values/Variable.h"
#include "world/FactoriesManager.h"
#include "world/Factory.h"
#include "world/FactoryData.h"
#include "world/FactoryIncrementalStat.h"
#include "world/WorldCalls.h"

namespace smokestack {

// A reference has to bind to something, hence own_ when no factory resolves. Nothing here moves
// listeners from own_ to the factory's list later, so the order of resolving and subscribing
// matters.
Handlers& FactoryEventValue::OnValueChanged() {
    Factory* f = factoryOf(factory);
    return f ? f->OnValueChanged : own_;
}

double FactoryEarnings::Value() const {
    Factory* f = factoryOf(factory);
    return f ? f->CalculateEarnings(overrideFullStorage, includingSpeeders) : 0;
}

// Reads the sale price, not CalculateValue. With earnings of 50 per second the value is 50 * 100 +
// 1000 = 6000, but floors that cost 4000 cap the result at 4000.
double FactoryValue::Value() const {
    Factory* f = factoryOf(factory);
    return f ? f->SaleValue() : 0;
}

double FactoryFloorCountValue::Value() const {
    Factory* f = factoryOf(factory);
    return f && f->floorCountStat ? f->floorCountStat->Value() : 0;
}

// Listeners join the list of the stat held at this moment, so they follow the floor count rather
// than everything that raises the factory's own OnValueChanged.
Handlers& FactoryFloorCountValue::OnValueChanged() {
    Factory* f = factoryOf(factory);
    return f && f->floorCountStat ? f->floorCountStat->OnValueChanged() : own_;
}

// factoryAccessor wins; factory is tried only when the first yields null. The result is a
// non-owning pointer into the factory's shared_ptr, so fetch it again after Init replaces the stat
// instead of storing it.
IIncrementalStat* FactoryFloorCount::Value() const {
    Factory* f = factoryOf(factoryAccessor);
    if (!f) f = factoryOf(factory);
    return f ? f->floorCountStat.get() : nullptr;
}

double FactoryStorageValue::Value() const {
    Factory* f = factoryOf(factory);
    return f && f->storageValue ? f->storageValue->Value() : 0;
}

Handlers& FactoryStorageValue::OnValueChanged() {
    Factory* f = factoryOf(factory);
    return f && f->storageValue ? f->storageValue->OnValueChanged() : own_;
}

SettableValue* FactoryStorageSettableValue::Value() const {
    Factory* f = factoryOf(factory);
    return f ? f->storageValue.get() : nullptr;
}

TemporaryValue* FactoryStorageFilling::Value() const {
    Factory* f = factoryOf(factory);
    return f ? f->storageFilling.get() : nullptr;
}

IValue* FactoryStorageFillingMaxTime::Value() const {
    Factory* f = factoryOf(factory);
    return f ? f->storageFillingMaxTime.get() : nullptr;
}

IIncrementalStat* FactoryStorageCollectStat::Value() const {
    Factory* f = factoryOf(factory);
    return f ? f->storageCollectStat.get() : nullptr;
}

double FactoryStorageCollectRate::Value() const {
    Factory* f = factoryOf(factory);
    return f ? f->GetStorageCollectRate() : 0;
}

// The rate has no list of its own; the collect stat's list stands in for it.
Handlers& FactoryStorageCollectRate::OnValueChanged() {
    Factory* f = factoryOf(factory);
    return f && f->storageCollectStat ? f->storageCollectStat->OnValueChanged() : own_;
}

IIncrementalStat* FactoryGlobalMultiplierStat::Value() const {
    Factory* f = factoryOf(factory);
    return f ? f->globalMultiplierStat.get() : nullptr;
}

// This stat is not copied per lot, so a change made through the pointer shows in every factory
// that shares it.
IIncrementalStat* FactoryZoningStat::Value() const {
    Factory* f = factoryOf(factory);
    return f ? f->zoningUnlockStat.get() : nullptr;
}

TemporaryValue* FactoryZoningWaiting::Value() const {
    Factory* f = factoryOf(factory);
    return f ? f->zoningWaiting.get() : nullptr;
}

SettableValue* FactoryZoningLevelsRequested::Value() const {
    Factory* f = factoryOf(factory);
    return f ? f->zoningLevelsRequested.get() : nullptr;
}

CEO* FactoryCEO::Value() const {
    Factory* f = factoryOf(factory);
    return f ? f->currentCEO() : nullptr;
}

// Null, not a neutral multiplier, means no factory; the caller must choose its own default.
Variable* FactorySpeedMultiplier::Value() const {
    Factory* f = factoryOf(factory);
    return f ? f->speedMultiplier.get() : nullptr;
}

Variable* FactoryPricesMultiplier::Value() const {
    Factory* f = factoryOf(factory);
    return f ? f->pricesMultiplier.get() : nullptr;
}

Variable* FactoryCostsMultiplier::Value() const {
    Factory* f = factoryOf(factory);
    return f ? f->costsMultiplier.get() : nullptr;
}

// A missing multiplier reads 0, not 1, so a product that includes it becomes 0.
double FactoryLotValuesMultiplier::Value() const {
    Factory* f = factoryOf(factory);
    return f ? valueOr(f->lotPricesMultiplier, 0) : 0;
}

double FactoryLotCostsMultiplier::Value() const {
    Factory* f = factoryOf(factory);
    return f ? valueOr(f->lotCostsMultiplier, 0) : 0;
}

double FactoryLotIndex::Value() const {
    Factory* f = factoryOf(factory);
    return f ? f->lotIndex() : 0;
}

double FactoryOverallLotIndex::Value() const {
    Factory* f = factoryOf(factory);
    return f ? f->overallLotIndex() : 0;
}

// Needs both the factory and the manager instance, and looks the offset up by overall lot index,
// not by lotIndex.
double FactoryFloorOffset::Value() const {
    Factory* f = factoryOf(factory);
    FactoriesManager* catalogue = FactoriesManager::instance();
    return f && catalogue ? catalogue->GetLotFloorOffset(f->overallLotIndex()) : 0;
}

Floor* FactoryLastUnlockedFloor::Value() const {
    Factory* f = factoryOf(factory);
    return f ? f->LastUnlockedFloor() : nullptr;
}

// Each link may be null, and the button must be checked before its gameObject reference is turned
// into a pointer.
eng::GameObject* FactoryCollectButton::Value() const {
    Factory* f = factoryOf(factory);
    StorageContainer* storage = f ? f->storageCont() : nullptr;
    eng::Button* button = storage ? storage->collectMoneyBTN.get() : nullptr;
    return button ? &button->gameObject() : nullptr;
}

// The factoryData member resolves to a Factory; the name then comes from that factory's own data,
// which may still be unset.
std::string FactoryName::Value() const {
    Factory* f = factoryOf(factoryData);
    return f && f->factoryData ? f->factoryData->factoryName() : std::string();
}

// Goes the other way, from a stat to its factory. The lock keeps the stat alive only for this
// read, and an expired stat gives null.
Factory* FactoryIncrementalStatFactory::Value() const {
    auto s = stat.lock();
    return s ? s->factory.get() : nullptr;
}

}  // namespace smokestack
