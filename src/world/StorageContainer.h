#pragma once

#include "engine/Component.h"
#include "engine/Object.h"

namespace eng {
class Button;
}

namespace smokestack {

// The storage room view: the manual view (with the collect button) while the auto-collect
// switch is off, the conveyor view while it is on.
class StorageContainer : public eng::Component {
public:
    eng::Ref<eng::GameObject> manualCollect;
    eng::Ref<eng::GameObject> autoCollect;
    eng::Ref<eng::GameObject> finger;
    eng::Ref<eng::Button> collectMoneyBTN;
    eng::Ref<eng::GameObject> buttonImage;
    eng::Ref<eng::GameObject> buttonTxt;

    void Start() override;
    void Update() override;
};

}  // namespace smokestack
