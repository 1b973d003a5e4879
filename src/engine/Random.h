#pragma once

#include <cstdint>

namespace eng {

// The game's one shared random generator: xorshift128 with our own seeding and float mapping,
// so the same seed gives the same numbers on every machine and compiler.
class Random {
public:
    explicit Random(std::int32_t seed = 0) { initState(seed); }

    void initState(std::int32_t seed);
    std::uint32_t nextUInt();
    // Uniform in [0, 1], both ends possible.
    float value();
    // Uniform in [min, max], both ends possible.
    float range(float min, float max);
    // Uniform integer in [min, max); min when max <= min.
    int range(int min, int max);

    struct State {
        std::uint32_t x, y, z, w;
    };
    State state() const { return {x_, y_, z_, w_}; }
    void setState(State s) { x_ = s.x, y_ = s.y, z_ = s.z, w_ = s.w; }

private:
    std::uint32_t x_ = 0, y_ = 0, z_ = 0, w_ = 0;
};

}  // namespace eng
