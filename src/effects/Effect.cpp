/*
 * Lets an effect asset run as a routine through its own immediate Apply.
 */
#include "effects/Effect.h"

namespace smokestack {

eng::Routine Effect::Apply_CR() {
    Apply();
    co_await eng::wait::nextFrame();
}

}  // namespace smokestack
