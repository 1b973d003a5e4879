/*
 * Answers questions about the whole factory world by looking up the live managers at each call,
 * with no result cached. The totals walk the lots of LotsContainer. A lookup that finds no manager
 * or object ends in a neutral result: 0, null, an empty name or the unchanged input.
 */
#include "world/WorldAccessors.h"

#include "values/SettableValue.h"
#include "world/FactoriesManager.h"
#include "world/Factory.h"
#include "world/Lot.h"
#include "world/LotSelector.h"
#include "world/LotsContainer.h"
#include "world/WorldCalls.h"

namespace smokestack {

double GlobalEarningsCalculatedValue::Value() const {
    LotsContainer* container = LotsContainer::instance();
    if (!container) return 0;
    double sum = 0;
    // A lot has a factory object even before it is built, so hasFactory must be tested as well as
    // the pointer.
    for (const auto& ref : container->lots)
        if (Lot* lot = ref.get(); lot && lot->hasFactory)
            if (Factory* f = lot->factory.get())
                sum += f->CalculateEarnings(overrideFullStorage, false);
    return sum;
}

double TotalStorageValue::Value() const {
    LotsContainer* container = LotsContainer::instance();
    if (!container) return 0;
    double sum = 0;
    for (const auto& ref : container->lots)
        if (Lot* lot = ref.get(); lot && lot->hasFactory)
            if (Factory* f = lot->factory.get(); f && f->storageValue)
                sum += f->storageValue->Value();
    return sum;
}

double GrindRateForOverallFloorIndex::Value() const {
    // An unset index counts as 0. Without a catalogue the number passes through, so floor 12 has a
    // grind rate of 12.
    const double overall = valueOr(overallFloorIndex, 0);
    FactoriesManager* catalogue = FactoriesManager::instance();
    return catalogue ? catalogue->GetGrindRate(overall) : overall;
}

Handlers& GrindRateForOverallFloorIndex::OnValueChanged() {
    return overallFloorIndex ? overallFloorIndex->OnValueChanged() : own_;
}

Factory* CurrentFactory::Value() const {
    LotSelector* selector = LotSelector::instance();
    Lot* lot = selector ? selector->CurrentLot() : nullptr;
    return lot ? lot->factory.get() : nullptr;
}

Floor* InfoPopupFloorAccessor::Value() const {
    return world_calls::infoPopupFloor();
}

std::string ProductName::Value() const {
    const eng::Prefab* p = product ? product->Value() : nullptr;
    return p ? p->name : std::string();
}

}  // namespace smokestack
