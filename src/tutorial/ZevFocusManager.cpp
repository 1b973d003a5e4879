#include "tutorial/ZevFocusManager.h"

#include "engine/GameObject.h"
#include "world/Factory.h"
#include "world/LotSelector.h"

namespace smokestack {

Factory* ZevFocusManager::FactoryOf(const eng::Component& view) {
    auto it = viewFactories.find(&view);
    // A new view may take the place of one that is gone: it is looked up again.
    if (it == viewFactories.end() || it->second.view.raw() != &view || !it->second.view) {
        Owner owner;
        owner.view = eng::Ref<eng::Component>(const_cast<eng::Component*>(&view));
        owner.factory = eng::Ref<Factory>(view.gameObject().getComponentInParent<Factory>(true));
        it = viewFactories.insert_or_assign(&view, owner).first;
    }
    return it->second.factory.get();
}

bool ZevFocusManager::IsInFocus_Internal(const eng::Component& view) {
    Factory* factory = FactoryOf(view);
    if (!factory) return true;
    const LotSelector* selector = LotSelector::instance();
    return selector && factory->lot() == selector->CurrentLot();
}

}  // namespace smokestack
