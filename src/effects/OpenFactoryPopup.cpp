/*
 * Sets a factory on the lot that LotSelector currently reports; without a selector or a current
 * lot, neither the build nor the follow-up happens.
 */
#include "effects/OpenFactoryPopup.h"

#include "world/Lot.h"
#include "world/LotSelector.h"

namespace smokestack {

namespace {

Lot* currentLot() {
    LotSelector* selector = LotSelector::instance();
    return selector ? selector->CurrentLot() : nullptr;
}

}  // namespace

void OpenFactoryPopup::Apply() {
    if (Lot* lot = currentLot()) ChooseFactory(lot->lotIndex);
}

void OpenFactoryPopup::ChooseFactory(int index) {
    Lot* lot = currentLot();
    if (!lot) return;
    lot->SetFactory(index);
    // Runs after SetFactory, so the follow-up finds the choice already made on the lot.
    if (OnFactoryChosenEffect) OnFactoryChosenEffect->Apply();
}

}  // namespace smokestack
