/*
 * Works the dragger's top limit out anew on each refresh, so a change of lot or of factory height
 * needs no event to reach it.
 */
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
        // Keeps the top limit from dropping under the bottom one: with minPosY at -8, a sum of -9
        // still gives -8.
        dragger->maxPosY = std::max(dragger->minPosY, factory->TotalHeight() + offset);
    } else {
        dragger->maxPosY = dragger->minPosY + noFactoryOffset;
    }
}

}  // namespace smokestack
