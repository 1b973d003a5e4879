#pragma once

#include <unordered_map>

#include "tutorial/FocusManager.h"

namespace smokestack {

class Factory;

// Views inside a factory are in focus while that factory stands on the selected lot; views
// outside every factory always are. Each view's factory is looked up once and kept.
class ZevFocusManager : public FocusManager {
public:
    struct Owner {
        eng::Ref<eng::Component> view;  // to notice a view that is gone
        eng::Ref<Factory> factory;      // empty: no factory above the view
    };
    std::unordered_map<const eng::Component*, Owner> viewFactories;

protected:
    bool IsInFocus_Internal(const eng::Component& view) override;

private:
    Factory* FactoryOf(const eng::Component& view);
};

}  // namespace smokestack
