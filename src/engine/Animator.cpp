/*
 * Advances the current state's normalized time by scaled or unscaled frame time, and stores named
 * parameters that read as zero or false until set.
 */
#include "engine/Animator.h"

#include <algorithm>

#include "engine/Engine.h"

namespace eng {

void Animator::Play(const std::string& name) {
    current_ = name;
    auto it = states_.find(name);
    // This is a copy, so a later addState under the same name takes effect at the next Play.
    currentState_ = it != states_.end() ? it->second : State{};
    normalizedTime_ = 0;
}

int Animator::GetInteger(const std::string& name) const {
    auto it = ints_.find(name);
    return it == ints_.end() ? 0 : it->second;
}

bool Animator::GetBool(const std::string& name) const {
    auto it = bools_.find(name);
    return it != bools_.end() && it->second;
}

float Animator::GetFloat(const std::string& name) const {
    auto it = floats_.find(name);
    return it == floats_.end() ? 0 : it->second;
}

void Animator::Update() {
    if (current_.empty()) return;
    const Time& t = engine().time();
    float dt = useUnscaledTime ? t.unscaledDeltaTime() : t.deltaTime();
    // The floor prevents division by zero. With length 2, speed 1 and a 0.5 second frame, the time
    // grows by 0.25.
    float length = currentState_.length > 1e-4f ? currentState_.length : 1e-4f;
    normalizedTime_ += dt * speed / length;
    if (!currentState_.loop) normalizedTime_ = std::min(normalizedTime_, 1.0f);
}

}  // namespace eng
