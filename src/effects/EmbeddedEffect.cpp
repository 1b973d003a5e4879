/*
 * Gives inline effects a default routine form built on their immediate Apply.
 */
#include "effects/EmbeddedEffect.h"

namespace smokestack {

eng::Routine EmbeddedEffect::Apply_CR() {
    Apply();
    co_await eng::wait::nextFrame();
}

}  // namespace smokestack
