#include "input/CameraFollowNewFloor.h"

#include "input/CameraDragger.h"
#include "world/Factory.h"
#include "world/LotSelector.h"

namespace smokestack {

void CameraFollowNewFloor::Update() {
    LotSelector* selector = LotSelector::instance();
    const Factory* factory = selector ? selector->CurrentFactory() : nullptr;
    const int floors = factory ? factory->floorCount() : 0;
    // Only a floor added while the player looks at this factory: switching lots, or a factory
    // appearing, moves nothing.
    const bool grew = factory && factory == factory_ && floors > floors_;
    factory_ = factory;
    floors_ = floors;
    if (!grew) return;
    if (CameraDragger* dragger = gameObject().getComponent<CameraDragger>())
        dragger->ForceDragToTop(speed);
}

}  // namespace smokestack
