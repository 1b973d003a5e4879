/*
 * Classifies the pointer's gesture from its travel and from two flags raised by the action
 * callbacks. The callbacks do nothing but raise the flags; the update acts on them, moves the drag
 * state on and clears them last. The drag query is also handed out through global hooks, so other
 * code can ask without knowing this class.
 */
#include "input/InputManager.h"

#include <cmath>

#include "core/GameHooks.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "ui/Popup.h"

namespace smokestack {

const char* dragStateName(DragState state) {
    switch (state) {
        case DragState::None:
            return "None";
        case DragState::Undecided:
            return "Undecided";
        case DragState::Horizontal:
            return "Horizontal";
        case DragState::Vertical:
            return "Vertical";
    }
    return "None";
}

bool InputManager::DragInProgress() {
    InputManager* manager = instance();
    return manager && manager->dragging();
}

eng::Vec2 InputManager::mousePosition() const {
    // Once the set is disposed, asking it for an action throws, so the asset is checked first and
    // the engine's own pointer serves as fallback.
    if (inputActions_ && inputActions_->asset()) return inputActions_->Touch.Position().ReadVec2();
    return eng::Engine::hasCurrent() ? eng::engine().input().position() : eng::Vec2{};
}

void InputManager::OnAwake() {
    inputActions_ = std::make_unique<InputSystemControls>();
    inputActions_->Touch.IsDown().started.add(
        [this](const CallbackContext&) { isMouseDown_ = true; });
    inputActions_->Touch.IsDown().canceled.add(
        [this](const CallbackContext&) { isMouseUp_ = true; });
    // The world's tap controls and the effect buttons ask whether a drag runs.
    GameHooks::dragInProgress = &InputManager::DragInProgress;
    WorldHooks::dragRunning = &InputManager::DragInProgress;
}

void InputManager::OnEnable() {
    if (inputActions_) inputActions_->Enable();
}

void InputManager::OnDisable() {
    if (inputActions_ && inputActions_->asset()) inputActions_->Disable();
}

void InputManager::Update() {
    eng::Vec2 pointer = mousePosition();
    if (isMouseDown_ || isMouseUp_) {
        eng::log::infof(
            "InputManager.Update isMouseDown={0} isMouseUp={1} Popup.isOneOpen={2} dragState={3}",
            isMouseDown_, isMouseUp_, Popup::isOneOpen(), dragStateName(dragState_));
        // A touch that starts while a popup is open does not start a gesture.
        if (isMouseDown_ && !Popup::isOneOpen()) {
            // Both start at the touch point, so the smoothed position does not trail over from the
            // previous touch.
            initMousePos_ = followMousePos_ = pointer;
            dragState_ = DragState::Undecided;
        }
    }
    // The release is tested first, so a press and release within one frame end in None and leave
    // no gesture open.
    if (isMouseUp_) {
        dragState_ = DragState::None;
    } else if (dragState_ == DragState::Undecided) {
        eng::Vec2 d = pointer - initMousePos_;
        if (d.length() > dragThreshold) {
            // Angle to the nearer of the right and left directions.
            float degrees = std::atan2(std::fabs(d.y), std::fabs(d.x)) * eng::kRad2Deg;
            // Travel of (10, 4) is 10.8 pixels at 21.8 degrees, which is horizontal with the
            // default thresholds; (4, 10) is at 68.2 degrees and so vertical. Once decided, the
            // state no longer enters this branch.
            dragState_ =
                degrees < horizontalThreshold ? DragState::Horizontal : DragState::Vertical;
        }
    }
    // The share is per frame and not scaled by time: 1 follows the pointer exactly, 0.5 halves the
    // gap each frame.
    followMousePos_ = eng::lerp(followMousePos_, pointer, followMouseLerp);
    isMouseDown_ = false;
    isMouseUp_ = false;
}

void InputManager::OnDestroy() {
    if (inputActions_) inputActions_->Dispose();
    MonoSingleton::OnDestroy();
}

}  // namespace smokestack
