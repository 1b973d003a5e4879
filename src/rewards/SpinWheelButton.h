#pragma once

#include "engine/Component.h"

namespace smokestack {

// Opens the spin wheel popup when the button on its object is clicked.
class SpinWheelButton : public eng::Component {
public:
    void Awake() override;
};

}  // namespace smokestack
