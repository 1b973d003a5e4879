#pragma once

#include "engine/Component.h"

namespace smokestack {

// Fits a grid authored for a tall phone to the screen's proportions: when created it scales
// the cell size of the grid on its object, and its own size, by (width / height) x 2 of the
// screen.
class GridLayoutScaler : public eng::Component {
public:
    void Awake() override;
};

}  // namespace smokestack
