#pragma once

#include <vector>

#include "engine/Math.h"

namespace eng {

// A colour ramp over 0..1: colour keys (alpha included) blended linearly between neighbours.
// Before the first key and after the last it holds the end colours; with no keys it is white.
class Gradient {
public:
    struct Key {
        float time = 0;
        Color color;
    };

    std::vector<Key> keys;  // in time order

    Gradient() = default;
    explicit Gradient(std::vector<Key> k) : keys(std::move(k)) {}

    Color Evaluate(float time) const;
};

}  // namespace eng
