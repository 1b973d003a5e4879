#include "effects/Wait.h"

#include <cmath>

namespace smokestack {

eng::Routine Wait::Apply_CR() {
    // The wait is timed in single precision; a duration that is not a number waits one frame
    // instead of for ever.
    float seconds = static_cast<float>(valueOr(duration, 0));
    if (std::isnan(seconds)) seconds = 0;
    co_await eng::wait::seconds(seconds);
}

}  // namespace smokestack
