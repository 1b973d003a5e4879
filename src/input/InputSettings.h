/*
 * Holds the gesture thresholds as an asset and copies them to a manager on request; the manager
 * keeps its own values, so a later change here needs another applyTo.
 */
#pragma once

#include "engine/Asset.h"
#include "input/InputManager.h"

namespace smokestack {

// Authored tuning of the gesture classification.
class InputSettings : public Asset {
public:
    float dragThreshold = 5;
    float horizontalThreshold = 30;
    float followMouseLerp = 1;

    void applyTo(InputManager& manager) const {
        manager.dragThreshold = dragThreshold;
        manager.horizontalThreshold = horizontalThreshold;
        manager.followMouseLerp = followMouseLerp;
    }
};

}  // namespace smokestack
