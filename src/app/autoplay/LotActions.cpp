/*
 * Turns building on the lot in view and moving the camera into effects, reading the camera and the
 * lot row through their singletons. Without a current lot, as at the time machine, building and
 * going to the next lot are not ready.
 */
#include "app/autoplay/LotActions.h"

#include "world/FactoriesManager.h"
#include "world/Factory.h"
#include "world/Lot.h"
#include "world/LotSelector.h"
#include "world/LotsContainer.h"

namespace smokestack {

Lot* autoplayCurrentLot() {
    LotSelector* selector = LotSelector::instance();
    return selector ? selector->CurrentLot() : nullptr;
}

bool autoplayLotBought(int index) {
    LotsContainer* container = LotsContainer::instance();
    // LotCount is the length of the row and lotsCount the number bought, counted from the first
    // lot: with 3 of 5 bought, index 2 passes and index 3 does not.
    return container && index >= 0 && index < container->LotCount() &&
           index < container->lotsCount();
}

int BuildFirstFreeFactory::FirstFreeKind() {
    FactoriesManager* catalogue = FactoriesManager::instance();
    LotsContainer* container = LotsContainer::instance();
    if (!catalogue || !container) return -1;
    const int kinds = static_cast<int>(catalogue->factories().size());
    // Kinds are tried in catalogue order against the whole row: with kinds 0 and 2 built, the
    // result is 1.
    for (int kind = 0; kind < kinds; ++kind) {
        bool built = false;
        for (const auto& ref : container->lots)
            if (Lot* lot = ref.get(); lot && lot->FactoryIndex() == kind) built = true;
        if (!built) return kind;
    }
    return -1;
}

bool BuildFirstFreeFactory::IsReady() {
    Lot* lot = autoplayCurrentLot();
    return lot && !lot->hasFactory && autoplayLotBought(lot->lotIndex) && FirstFreeKind() >= 0;
}

void BuildFirstFreeFactory::Apply() {
    Lot* lot = autoplayCurrentLot();
    const int kind = FirstFreeKind();
    // That the lot is bought is tested in IsReady alone, so Apply relies on being called after it.
    if (lot && !lot->hasFactory && kind >= 0) lot->SetFactory(kind);
}

bool GoToNextLot::IsReady() {
    Lot* lot = autoplayCurrentLot();
    if (!lot || !lot->hasFactory) return false;
    Factory* factory = lot->factory.get();
    // The bought test also bounds the index, so this is not ready on the last lot.
    return factory && factory->IsComplete() && autoplayLotBought(lot->lotIndex + 1);
}

void GoToNextLot::Apply() {
    LotSelector* selector = LotSelector::instance();
    if (selector) selector->GoToIndex(selector->currentLotIndex + 1, false);
}

bool GoToLot::IsReady() {
    LotSelector* selector = LotSelector::instance();
    LotsContainer* container = LotsContainer::instance();
    return selector && container && selector->currentLotIndex != index && index >= -1 &&
           index < container->LotCount();
}

void GoToLot::Apply() {
    if (LotSelector* selector = LotSelector::instance()) selector->GoToIndex(index, false);
}

bool AtLot::IsReady() {
    LotSelector* selector = LotSelector::instance();
    return selector && selector->currentLotIndex == index;
}

}  // namespace smokestack
