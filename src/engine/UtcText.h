#pragma once

#include <cstdint>
#include <string>

namespace eng {

// A UTC tick count (see UtcClock) as ISO 8601 text with milliseconds:
// "2026-01-01T00:00:00.000Z".
std::string utcText(std::int64_t ticks);

// The same, reusing the date and time of the last call while the second is unchanged (the
// analytics logs write many lines within one second).
class UtcTextCache {
public:
    const std::string& text(std::int64_t ticks);

private:
    std::int64_t second_ = INT64_MIN;
    std::string text_;
};

}  // namespace eng
