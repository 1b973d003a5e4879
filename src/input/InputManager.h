#pragma once

#include <memory>

#include "core/MonoSingleton.h"
#include "engine/Math.h"
#include "input/InputSystemControls.h"

namespace smokestack {

// What the current gesture is. A tap never leaves Undecided; a drag is decided once and stays
// so until the pointer goes up.
enum class DragState { None = 0, Undecided = 1, Horizontal = 2, Vertical = 3 };

const char* dragStateName(DragState state);

// Turns the one pointer into what the rest of the game reads each frame: where it is, where it
// went down and whether the gesture is undecided, a horizontal drag (between lots) or a
// vertical one (up and down a factory). It updates before every other component, but clicks
// are delivered before any update: a click that ends a drag still sees Horizontal or Vertical
// here, so its receiver can reject it.
class InputManager : public MonoSingleton<InputManager> {
public:
    static constexpr int EXECUTION_ORDER = -10000;

    float dragThreshold = 5;         // pointer travel (pixels) after which a gesture is a drag
    float followMouseLerp = 1;       // smoothing of followMousePos per frame
    float horizontalThreshold = 30;  // most degrees from the horizontal for a horizontal drag

    eng::Vec2 initMousePos() const { return initMousePos_; }
    DragState dragState() const { return dragState_; }
    eng::Vec2 followMousePos() const { return followMousePos_; }
    InputSystemControls* inputActions() const { return inputActions_.get(); }
    // The pointer now (screen pixels, y up).
    eng::Vec2 mousePosition() const;
    // Set by the action callbacks since the last update (cleared at its end).
    bool isMouseDown() const { return isMouseDown_; }
    bool isMouseUp() const { return isMouseUp_; }

    // A horizontal or vertical drag runs (taps are to be ignored).
    bool dragging() const {
        return dragState_ == DragState::Horizontal || dragState_ == DragState::Vertical;
    }
    // The same for the scene's manager (false without one).
    static bool DragInProgress();

    int executionOrder() const override { return EXECUTION_ORDER; }
    void OnAwake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnDestroy() override;

private:
    std::unique_ptr<InputSystemControls> inputActions_;
    eng::Vec2 initMousePos_{};
    eng::Vec2 followMousePos_{};
    DragState dragState_ = DragState::None;
    bool isMouseDown_ = false;
    bool isMouseUp_ = false;
};

}  // namespace smokestack
