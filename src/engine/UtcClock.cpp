/*
 * Turns the system clock's time since the Unix epoch into whole ticks since year 1, plus the
 * shift.
 */
#include "engine/UtcClock.h"

#include <chrono>

namespace eng {

std::int64_t SystemUtcClock::nowTicks() const {
    using namespace std::chrono;
    auto since = duration_cast<nanoseconds>(system_clock::now().time_since_epoch()).count();
    return kUnixEpochTicks + since / 100 +
           static_cast<std::int64_t>(offsetSeconds_ * kTicksPerSecond);
}

}  // namespace eng
