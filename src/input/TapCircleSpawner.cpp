/*
 * Turns each press of the pointer into a new circle, through its own action set, which Awake
 * creates, OnEnable and OnDisable switch, and OnDestroy disposes.
 */
#include "input/TapCircleSpawner.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "input/TapCircle.h"

namespace smokestack {

void TapCircleSpawner::Awake() {
    controls_ = std::make_unique<InputSystemControls>();
    controls_->Touch.IsDown().started.add([this](const CallbackContext&) { mouseDown(); });
}

void TapCircleSpawner::OnEnable() {
    if (controls_) controls_->Enable();
}

void TapCircleSpawner::OnDisable() {
    // A set that no longer has its asset is left alone.
    if (controls_ && controls_->asset()) controls_->Disable();
}

void TapCircleSpawner::OnDestroy() {
    if (controls_) controls_->Dispose();
}

void TapCircleSpawner::mouseDown() {
    // The fallback is stored in the field, so later presses reuse it.
    if (!tapCircle) tapCircle = TapCircle::Template();
    eng::Vec2 p = eng::engine().input().position();
    eng::GameObject& circle = eng::scene().instantiate(*tapCircle, &gameObject());
    eng::Vec3 at = circle.transform().position();
    circle.transform().setPosition({p.x, p.y, at.z});
    eng::log::info("spawn circle");
}

}  // namespace smokestack
