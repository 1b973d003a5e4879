/*
 * Decides focus by comparing the lot of a view's factory with the selected lot. OwnerOf and
 * SelectedLot cache the two sides of that comparison, and Generation_Internal draws a new number
 * when the selected lot changes, so answers kept under an older number can be told apart.
 */
#include "tutorial/ZevFocusManager.h"

#include "engine/GameObject.h"
#include "world/Factory.h"
#include "world/LotSelector.h"

namespace smokestack {

const ZevFocusManager::Owner& ZevFocusManager::OwnerOf(const eng::Component& view) {
    auto it = viewFactories.find(&view);
    // A new view may take the place of one that is gone: it is looked up again.
    if (it == viewFactories.end() || !it->second.view) {
        Owner owner;
        owner.view = eng::Ref<eng::Component>(const_cast<eng::Component*>(&view));
        Factory* factory = view.gameObject().getComponentInParent<Factory>(true);
        owner.factory = eng::Ref<Factory>(factory);
        owner.lot = factory ? factory->lot() : nullptr;
        it = viewFactories.insert_or_assign(&view, owner).first;
    }
    return it->second;
}

const Lot* ZevFocusManager::SelectedLot() {
    const LotSelector* selector = LotSelector::instance();
    if (!selector) return nullptr;
    // A null lot is not kept: it is looked up again even when the index is unchanged.
    if (selector->currentLotIndex != selectedIndex_ || !selectedLot_) {
        selectedIndex_ = selector->currentLotIndex;
        selectedLot_ = selector->CurrentLot();
    }
    return selectedLot_;
}

bool ZevFocusManager::IsInFocus_Internal(const eng::Component& view) {
    const Owner& owner = OwnerOf(view);
    if (!owner.factory.raw()) return true;
    // The null test keeps a factory without a lot out of focus when no lot is selected.
    return owner.lot && owner.lot == SelectedLot();
}

std::uint64_t ZevFocusManager::Generation_Internal() {
    const Lot* selected = SelectedLot();
    // Zero means no number was drawn yet; the lot test alone would miss a first call with nothing
    // selected, null being equal to null.
    if (generation_ == 0 || selected != generationLot_) {
        generationLot_ = selected;
        generation_ = NewGeneration();
    }
    return generation_;
}

}  // namespace smokestack
