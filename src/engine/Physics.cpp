/*
 * Moves registered bodies by gravity and their own velocities in steps of fixed size. Frame time
 * gathers in an accumulator that is spent in whole steps, and the remainder waits for the next
 * frame. Bodies register in Awake and must unregister in OnDestroy, because the list holds bare
 * pointers.
 */
#include "engine/Physics.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/Time.h"

namespace eng {

void Rigidbody::Awake() {
    engine().physics().add(*this);
}
void Rigidbody::OnDestroy() {
    engine().physics().remove(*this);
}

void Physics::remove(Rigidbody& body) {
    auto it = std::find(bodies_.begin(), bodies_.end(), &body);
    if (it == bodies_.end()) return;
    *it = nullptr;
    ++removed_;
}

void Physics::step(const Time& time) {
    const double stepSize = time.fixedDeltaTime();
    accumulator_ += time.deltaTime();
    // Never more steps than the longest accepted frame needs, so a slow frame cannot snowball.
    int maxSteps =
        static_cast<int>(Time::kMaxDeltaTime * std::max(1.0f, time.timeScale()) / stepSize) + 1;
    int steps = 0;
    while (accumulator_ >= stepSize && steps < maxSteps) {
        simulate(static_cast<float>(stepSize));
        accumulator_ -= stepSize;
        ++steps;
    }
    // At the limit the unspent time is dropped, not carried over.
    if (steps == maxSteps) accumulator_ = 0;
}

void Physics::simulate(float dt) {
    if (removed_ > 0) {
        std::erase(bodies_, nullptr);
        removed_ = 0;
    }
    for (std::size_t i = 0; i < bodies_.size(); ++i) {
        Rigidbody* b = bodies_[i];
        if (!b || b->isKinematic || !b->isActiveAndEnabled()) continue;
        // Velocity changes before position: from rest with dt 0.02 it becomes -0.1962, so the body
        // already drops 0.003924 in this step.
        if (b->useGravity) b->velocity += kGravity * dt;
        Transform& t = b->transform();
        t.setPosition(t.position() + b->velocity * dt);
        if (b->angularVelocity.length() > 0)
            t.setLocalEulerAngles(t.localEulerAngles() + b->angularVelocity * dt);
    }
}

}  // namespace eng
