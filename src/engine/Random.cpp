#include "engine/Random.h"

namespace eng {

void Random::initState(std::int32_t seed) {
    // Spread the seed over the four state words with a multiplicative linear recurrence.
    x_ = static_cast<std::uint32_t>(seed);
    y_ = x_ * 1812433253u + 1u;
    z_ = y_ * 1812433253u + 1u;
    w_ = z_ * 1812433253u + 1u;
    if ((x_ | y_ | z_ | w_) == 0) w_ = 1;
}

std::uint32_t Random::nextUInt() {
    std::uint32_t t = x_ ^ (x_ << 11);
    x_ = y_;
    y_ = z_;
    z_ = w_;
    w_ = w_ ^ (w_ >> 19) ^ t ^ (t >> 8);
    return w_;
}

float Random::value() {
    // 23 random bits mapped onto [0, 1] with both ends reachable.
    return static_cast<float>(nextUInt() & 0x7FFFFFu) / 8388607.0f;
}

float Random::range(float min, float max) {
    return min + (max - min) * value();
}

int Random::range(int min, int max) {
    if (max <= min) return min;
    std::uint32_t span = static_cast<std::uint32_t>(static_cast<std::int64_t>(max) - min);
    return min + static_cast<int>(nextUInt() % span);
}

}  // namespace eng
