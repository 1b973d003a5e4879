#pragma once

#include "engine/Component.h"

namespace smokestack {

// Marks a world-space canvas (the signs and buttons standing in the world) as drawn and touched
// through the main camera. World canvases always use the main camera, so this only checks that
// the canvas on its object is a world one, and says so in the log when not.
class CanvasWorldMainCamera : public eng::Component {
public:
    void Awake() override;
};

}  // namespace smokestack
