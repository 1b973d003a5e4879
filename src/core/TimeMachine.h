#pragma once

#include "core/MonoSingleton.h"

namespace smokestack {

// The scene marker that stands left of the first lot.
class TimeMachine : public MonoSingleton<TimeMachine> {
public:
    static constexpr float kY = 1.344f;
    static constexpr float kZ = -7.076f;

    // Moves the marker to x (at its fixed height and depth) when it is not already there.
    void ChangePosition(float x);
};

}  // namespace smokestack
