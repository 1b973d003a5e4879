#pragma once

#include "engine/Component.h"

namespace smokestack {

// Opens the video-boost popup when the button on its own object is clicked.
class RVBoostPopupButton : public eng::Component {
public:
    void Awake() override;
};

}  // namespace smokestack
