#pragma once

#include <limits>

#include "engine/Component.h"

namespace smokestack {

// Widens the camera's field of view on screens taller than 16:9, so that the same width of the
// world stays in view: fov = max(height / width x referenceFov / referenceRatio, minFOV). The
// authored field of view is the one for a 16:9 portrait screen. Adapts again when the window
// changes shape.
class CameraWidthAdapter : public eng::Component {
public:
    float referenceRatio = 16.0f / 9.0f;
    float minFOV = std::numeric_limits<float>::lowest();  // no floor
    float referenceFov = 0;                               // taken from the camera when created

    // The field of view for a screen of that size.
    float FieldOfViewFor(int width, int height) const;

    void Awake() override;
    void Update() override;

private:
    void adapt();

    int lastWidth_ = 0;
    int lastHeight_ = 0;
};

}  // namespace smokestack
