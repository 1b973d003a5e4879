#pragma once

#include "engine/Component.h"

namespace smokestack {

// Opens the boost shop at a fixed scroll position when its button is clicked.
class BoostShopPopupButton : public eng::Component {
public:
    float yPosOfScrollContainer = 0;

    void Awake() override;
};

}  // namespace smokestack
