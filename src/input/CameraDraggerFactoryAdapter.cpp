#include "input/CameraDraggerFactoryAdapter.h"

#include <algorithm>

#include "input/CameraDragger.h"
#include "world/Factory.h"
#include "world/LotSelector.h"

namespace smokestack {

void CameraDraggerFactoryAdapter::Refresh() {
    if (!cameraDragger)
        cameraDragger = eng::Ref<CameraDragger>(gameObject().getComponent<CameraDragger>());
    CameraDragger* dragger = cameraDragger.get();
    if (!dragger) return;
    LotSelector* selector = LotSelector::instance();
    Factory* factory = selector ? selector->CurrentFactory() : nullptr;
    if (factory) {
        // The roof's height above the ground the factory stands on.
        const float base = factory->transform().position().y;
        dragger->maxPosY = std::max(dragger->minPosY, base + factory->TotalHeight() + offset);
    } else {
        dragger->maxPosY = dragger->minPosY + noFactoryOffset;
    }
}

}  // namespace smokestack
