#pragma once

#include "engine/Component.h"
#include "input/InputManager.h"

namespace smokestack {

class LotSelector;

// Slides the camera between neighbouring lots with a horizontal drag and, on release, snaps it
// to the nearest lot (or to the time machine left of lot 0), carried on by the swipe's speed.
// A drag moves at most one lot; past the first or last one the camera gives a little and
// springs back. Sits on the camera.
class CameraDragBetweenLots : public eng::Component {
public:
    static constexpr float SPRING_DISTANCE = 0.9f;  // give past the row's ends

    // Camera travel per unit of finger travel; 1 keeps the lot under the finger.
    float multiplier = 1;
    // How far the swipe's mean speed carries the release point (seconds of that speed).
    float inertiaFactor = 0;
    DragState lastState = DragState::None;
    float initPosX = 0;
    double initTime = 0;  // real time at the drag's start
    float leftBound = 0;
    float rightBound = 0;

    // Index of the location nearest to x: a lot, or -1 for the time machine (lots first, the
    // first of equals wins). Without lots or a time machine: the selector's current index.
    static int NearestLocation(const LotSelector& selector, float x);

    void Update() override;

private:
    // Camera units per screen pixel at the depth of the lots.
    float unitsPerPixel() const;

    int startIndex_ = 0;  // the selector's lot when the drag began
};

}  // namespace smokestack
