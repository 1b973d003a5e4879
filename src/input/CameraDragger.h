#pragma once

#include <limits>

#include "core/FixedSizedQueue.h"
#include "core/MonoSingleton.h"
#include "engine/Object.h"
#include "engine/Tween.h"
#include "input/InputManager.h"

namespace eng {
class Camera;
}

namespace smokestack {

// Scrolls the camera up and down the current factory with a vertical drag, glides on after the
// finger lets go, and keeps the view between a bottom and a top limit (the top one follows the
// factory's height, see CameraDraggerFactoryAdapter). Sits on the camera.
class CameraDragger : public MonoSingleton<CameraDragger> {
public:
    enum class StartPosition { Top = 0, Bottom = 1 };

    // One drag sample: real time and camera height.
    struct TimedPosition {
        double time = 0;
        float position = 0;
    };

    static constexpr int LAST_POSITIONS_COUNT = 10;

    // Camera travel per unit of finger travel. 1 keeps the world under the finger: a finger
    // moved by one screen height moves the camera by the height the view spans at
    // verticalEdgeDistance.
    float multiplier = 1;
    float refDPI = 326;  // reference screen density (kept for tuning, not read)
    float maxPosY = 5;   // top limit of the view's top edge
    float minPosY = -8;  // bottom limit of the view's bottom edge
    bool autoScroll = false;
    float autoScrollSpeed = -0.5f;  // units per second while autoScroll is on
    float momentumDrag = 1;         // how fast the glide after a release dies away
    // Distance to the plane the limits refer to; 0 or less: the camera's own distance |z|.
    float verticalEdgeDistance = -1;
    // Camera units per screen pixel in use (multiplier at verticalEdgeDistance).
    float adjustedMultiplier = 1;
    StartPosition startPosition = StartPosition::Top;
    float simulatedSafeAreaRatio = 1;  // kept for tuning, not read
    float lastSafeAreaRatio = std::numeric_limits<float>::quiet_NaN();
    float initPosY = 0;
    FixedSizedQueue<TimedPosition> lastPositions{LAST_POSITIONS_COUNT};
    DragState lastState = DragState::None;
    float momentum = 0;            // camera units per second after a release
    float verticalEdgeOffset = 0;  // half the view's height at verticalEdgeDistance
    eng::Ref<eng::Camera> camera;  // the camera on this object when not set

    float adjustedMaxPosY() const { return maxPosY - verticalEdgeOffset; }
    float adjustedMinPosY() const { return minPosY + verticalEdgeOffset; }

    // Moves the camera to a height at `speed` units per second (kept inside the limits).
    void ForceDrag(float targetY, float speed);
    void ForceDragToTop(float speed) { ForceDrag(adjustedMaxPosY(), speed); }
    void ForceDragToBottom(float speed) { ForceDrag(adjustedMinPosY(), speed); }
    // Mean speed over the kept drag samples (0 with fewer than two).
    float GetMomentum() const;
    // Recomputes the edge offset when the safe area's share of the screen (or the view) changed.
    void ApplySafeArea();
    // Where the camera's centre may go: the limits, or the pinned height when the factory is
    // lower than the view.
    float ClampY(float y) const;

    void OnAwake() override;
    // Places the camera at its start height (again in the first frame, once the lot selector
    // and the factory limits have settled).
    void Start() override;
    void Update() override;

private:
    eng::Camera* cam();
    void refreshMultiplier(const eng::Camera& c);
    float startY() const;
    void setY(float y);

    bool placeAtStart_ = false;

    float lastFieldOfView_ = std::numeric_limits<float>::quiet_NaN();
    float lastDistance_ = std::numeric_limits<float>::quiet_NaN();
    eng::TweenRef forceDrag_;
};

}  // namespace smokestack
