#pragma once

#include <unordered_map>

#include "tutorial/FocusManager.h"

namespace smokestack {

class Factory;
class Lot;

// Views inside a factory are in focus while that factory stands on the selected lot; views
// outside every factory always are. Each view's factory is looked up once and kept.
class ZevFocusManager : public FocusManager {
public:
    struct Owner {
        eng::Ref<eng::Component> view;  // to notice a view that is gone
        eng::Ref<Factory> factory;      // empty: no factory above the view
        const Lot* lot = nullptr;       // the factory's lot (identity only)
    };
    std::unordered_map<const eng::Component*, Owner> viewFactories;

protected:
    bool IsInFocus_Internal(const eng::Component& view) override;
    // A view's factory and lot stay; the answers change with the selected lot.
    std::uint64_t Generation_Internal() override;

private:
    const Owner& OwnerOf(const eng::Component& view);
    const Lot* SelectedLot();

    // The selected lot, looked up again when the selection changes (lots live as long as the
    // scene, and so does this manager).
    int selectedIndex_ = -2;
    const Lot* selectedLot_ = nullptr;
    const Lot* generationLot_ = nullptr;  // the selected lot when generation_ was drawn
    std::uint64_t generation_ = 0;
};

}  // namespace smokestack
