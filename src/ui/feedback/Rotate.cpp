/*
 * Adds a running angle to the recorded starting turn instead of reading the transform back.
 */
#include "ui/feedback/Rotate.h"

#include <cmath>

#include "engine/Engine.h"

namespace smokestack {

void Rotate::Awake() {
    initial_ = transform().localEulerAngles();
}

void Rotate::Update() {
    // Wrapped to stay small: 359 plus 2 becomes 1.
    angle_ = std::fmod(angle_ + DEGREES_PER_SECOND * eng::time().deltaTime(), 360.0f);
    transform().setLocalEulerAngles({initial_.x, initial_.y + angle_, initial_.z});
}

}  // namespace smokestack
