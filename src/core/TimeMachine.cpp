/*
 * Slides a scene marker along x while its height and depth stay fixed.
 */
#include "core/TimeMachine.h"

#include "engine/Transform.h"

namespace smokestack {

void TimeMachine::ChangePosition(float x) {
    if (transform().position().x != x) transform().setPosition({x, kY, kZ});
}

}  // namespace smokestack
