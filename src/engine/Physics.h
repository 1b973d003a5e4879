#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace eng {

class Time;

// A body moved by gravity alone (the game needs falls, not collisions). Kinematic bodies are
// left where the game puts them.
class Rigidbody : public Component {
public:
    bool isKinematic = true;
    bool useGravity = true;
    Vec3 velocity{};
    Vec3 angularVelocity{};  // degrees per second about each axis

    void Awake() override;
    void OnDestroy() override;
};

class Physics {
public:
    static constexpr Vec3 kGravity{0, -9.81f, 0};

    // Runs whole fixed steps of the scaled frame time (the step follows the time scale).
    void step(const Time& time);
    void simulate(float dt);
    void add(Rigidbody& body) { bodies_.push_back(&body); }
    void remove(Rigidbody& body);
    std::size_t bodyCount() const { return bodies_.size() - removed_; }

private:
    // A removed body leaves an empty place, closed up (in order) before the next step: bodies
    // go one at a time, and closing up after each cost a shift of the whole list.
    std::vector<Rigidbody*> bodies_;
    std::size_t removed_ = 0;
    double accumulator_ = 0;
};

}  // namespace eng
