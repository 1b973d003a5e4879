/*
 * Finds the first key pair whose end is not before the time and blends within it, which relies on
 * keys sorted by time.
 */
#include "engine/Gradient.h"

namespace eng {

Color Gradient::Evaluate(float t) const {
    if (keys.empty()) return {};
    // The negated test also sends NaN to the first colour.
    if (!(t > keys.front().time)) return keys.front().color;
    for (std::size_t i = 0; i + 1 < keys.size(); ++i) {
        const Key& a = keys[i];
        const Key& b = keys[i + 1];
        if (t > b.time) continue;
        const float span = b.time - a.time;
        // Keys at 0.2 and 0.6 with t = 0.3 give a weight of 0.25.
        return span > 0 ? lerp(a.color, b.color, (t - a.time) / span) : b.color;
    }
    return keys.back().color;
}

}  // namespace eng
