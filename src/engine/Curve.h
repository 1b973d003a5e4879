#pragma once

#include <vector>

namespace eng {

struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;
};

// A keyframe curve: cubic Hermite segments between keys, using each key's out tangent and the
// next key's in tangent. Before the first key and after the last it holds the end values.
class AnimationCurve {
public:
    std::vector<Keyframe> keys;

    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> k) : keys(std::move(k)) {}
    // (0, 0) to (1, 1) with slope 1 at both ends: the identity on [0, 1].
    static AnimationCurve linear01() { return AnimationCurve({{0, 0, 1, 1}, {1, 1, 1, 1}}); }

    float Evaluate(float time) const;
};

}  // namespace eng
