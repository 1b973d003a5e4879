/*
 * Turns an easing code and a progress value into eased progress, and maps codes to names and back.
 * ease() settles both ends first, so the formulas in its switch handle just the open range between
 * 0 and 1. Most two-sided curves double t and treat the halves separately, each scaled to half the
 * height so that they meet at 0.5. The helpers hold the formulas that several cases share. Nothing
 * here keeps state.
 */
#include "engine/Easing.h"

#include <array>
#include <cmath>

#include "engine/Math.h"

namespace eng {

namespace {

// Indexed by code, so the order must match the Ease enum. A missing entry would still compile and
// leave an empty name at the end.
constexpr std::array<std::string_view, kEaseCount> kNames = {
    "Unset",      "Linear",       "InSine",  "OutSine",  "InOutSine",  "InQuad",
    "OutQuad",    "InOutQuad",    "InCubic", "OutCubic", "InOutCubic", "InQuart",
    "OutQuart",   "InOutQuart",   "InQuint", "OutQuint", "InOutQuint", "InExpo",
    "OutExpo",    "InOutExpo",    "InCirc",  "OutCirc",  "InOutCirc",  "InElastic",
    "OutElastic", "InOutElastic", "InBack",  "OutBack",  "InOutBack",  "InBounce",
    "OutBounce",  "InOutBounce",  "Flash",   "InFlash",  "OutFlash",   "InOutFlash",
};

constexpr float kBack = 1.70158f;
// Halving each side of the two-sided curve would also halve its overshoot. The larger constant
// makes up for that: both variants dip to about -0.1.
constexpr float kBackInOut = kBack * 1.525f;
constexpr float kTwoPi = 2.0f * kPi;

float inQuad(float t) {
    return t * t;
}
float outQuad(float t) {
    return -t * (t - 2.0f);
}
float inOutQuad(float t) {
    t *= 2.0f;
    if (t < 1.0f) return 0.5f * t * t;
    t -= 1.0f;
    // Here t has been moved to 0..1 within the second half. For an original t of 0.75 it is 0.5,
    // giving -0.5 * (-0.75 - 1) = 0.875.
    return -0.5f * (t * (t - 2.0f) - 1.0f);
}

// Penner's elastic curves with amplitude 1, so the phase shift is period / 4.
float inElastic(float t, float period) {
    // With a quarter period of shift the sine is -1 when the shifted t reaches 0, so the negated
    // product ends at 1.
    float s = period / 4.0f;
    t -= 1.0f;
    return -(std::pow(2.0f, 10.0f * t) * std::sin((t - s) * kTwoPi / period));
}
float outElastic(float t, float period) {
    float s = period / 4.0f;
    return std::pow(2.0f, -10.0f * t) * std::sin((t - s) * kTwoPi / period) + 1.0f;
}

// Four parabolas of the same steepness, each moved to its own low point and raised so that
// neighbours meet at 1. For t = 0.5 the second applies: 7.5625 * (0.5 - 0.54545)^2 + 0.75 is about
// 0.7656.
float outBounce(float t) {
    if (t < 1.0f / 2.75f) return 7.5625f * t * t;
    if (t < 2.0f / 2.75f) {
        t -= 1.5f / 2.75f;
        return 7.5625f * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return 7.5625f * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return 7.5625f * t * t + 0.984375f;
}
float inBounce(float t) {
    // The same bounce mirrored in both time and height.
    return 1.0f - outBounce(1.0f - t);
}

float flash(float t) {
    float s = std::sin(2.5f * kPi * t);
    // Squaring folds the negative half-waves upwards, which keeps the result within 0 and 1. At t
    // = 0.1 the sine is about 0.707 and the result 0.5.
    return s * s;
}

}  // namespace

float ease(int code, float t) {
    if (!(t > 0.0f)) return 0.0f;  // also catches NaN
    // The end values cannot be left to the formulas: InExpo would start at 2^-10, about 0.001, and
    // OutExpo would stop as far short of 1.
    if (t >= 1.0f) return 1.0f;
    switch (static_cast<Ease>(code)) {
        case Ease::Unset:  // our tween default
        case Ease::OutQuad:
            return outQuad(t);
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1.0f - std::cos(t * kPi * 0.5f);
        case Ease::OutSine:
            return std::sin(t * kPi * 0.5f);
        case Ease::InOutSine:
            return -0.5f * (std::cos(kPi * t) - 1.0f);
        case Ease::InQuad:
            return inQuad(t);
        case Ease::InOutQuad:
            return inOutQuad(t);
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic:
            t -= 1.0f;
            return t * t * t + 1.0f;
        case Ease::InOutCubic:
            t *= 2.0f;
            if (t < 1.0f) return 0.5f * t * t * t;
            t -= 2.0f;
            return 0.5f * (t * t * t + 2.0f);
        case Ease::InQuart:
            return t * t * t * t;
        case Ease::OutQuart:
            t -= 1.0f;
            // An even power of the negative t - 1 is positive, so it is taken away from 1, where
            // the odd powers of OutCubic and OutQuint are added. At 0.5 this gives 1 - 0.0625 =
            // 0.9375.
            return -(t * t * t * t - 1.0f);
        case Ease::InOutQuart:
            t *= 2.0f;
            if (t < 1.0f) return 0.5f * t * t * t * t;
            t -= 2.0f;
            return -0.5f * (t * t * t * t - 2.0f);
        case Ease::InQuint:
            return t * t * t * t * t;
        case Ease::OutQuint:
            t -= 1.0f;
            return t * t * t * t * t + 1.0f;
        case Ease::InOutQuint:
            t *= 2.0f;
            if (t < 1.0f) return 0.5f * t * t * t * t * t;
            t -= 2.0f;
            return 0.5f * (t * t * t * t * t + 2.0f);
        case Ease::InExpo:
            return std::pow(2.0f, 10.0f * (t - 1.0f));
        case Ease::OutExpo:
            return 1.0f - std::pow(2.0f, -10.0f * t);
        case Ease::InOutExpo:
            t *= 2.0f;
            // At an original t of 0.25 this is 0.5 * 2^-5 = 0.015625.
            if (t < 1.0f) return 0.5f * std::pow(2.0f, 10.0f * (t - 1.0f));
            return 0.5f * (2.0f - std::pow(2.0f, -10.0f * (t - 1.0f)));
        case Ease::InCirc:
            return -(std::sqrt(1.0f - t * t) - 1.0f);
        case Ease::OutCirc:
            t -= 1.0f;
            return std::sqrt(1.0f - t * t);
        case Ease::InOutCirc:
            t *= 2.0f;
            if (t < 1.0f) return -0.5f * (std::sqrt(1.0f - t * t) - 1.0f);
            // Shifts the second half to -1..0, so the root grows from 0 to 1 and the result from
            // 0.5 to 1.
            t -= 2.0f;
            return 0.5f * (std::sqrt(1.0f - t * t) + 1.0f);
        case Ease::InElastic:
            return inElastic(t, 0.3f);
        case Ease::OutElastic:
            return outElastic(t, 0.3f);
        case Ease::InOutElastic:
            // Each half is an elastic curve squeezed into half the time.
            t *= 2.0f;
            if (t < 1.0f) return 0.5f * inElastic(t, 0.45f);
            return 0.5f * outElastic(t - 1.0f, 0.45f) + 0.5f;
        case Ease::InBack:
            // Negative while t is below kBack / (kBack + 1), about 0.63, which is the pull back
            // before the move.
            return t * t * ((kBack + 1.0f) * t - kBack);
        case Ease::OutBack:
            t -= 1.0f;
            return t * t * ((kBack + 1.0f) * t + kBack) + 1.0f;
        case Ease::InOutBack:
            t *= 2.0f;
            if (t < 1.0f) return 0.5f * (t * t * ((kBackInOut + 1.0f) * t - kBackInOut));
            t -= 2.0f;
            return 0.5f * (t * t * ((kBackInOut + 1.0f) * t + kBackInOut) + 2.0f);
        case Ease::InBounce:
            return inBounce(t);
        case Ease::OutBounce:
            return outBounce(t);
        case Ease::InOutBounce:
            if (t < 0.5f) return inBounce(t * 2.0f) * 0.5f;
            return outBounce(t * 2.0f - 1.0f) * 0.5f + 0.5f;
        case Ease::Flash:
            return flash(t);
        case Ease::InFlash:
            return inQuad(t) * flash(t);
        case Ease::OutFlash:
            return outQuad(t) * flash(t);
        case Ease::InOutFlash:
            return inOutQuad(t) * flash(t);
    }
    // Reached for codes outside the enum, which thus ease linearly.
    return t;
}

std::optional<int> easeFromName(std::string_view name) {
    for (int i = 0; i < kEaseCount; ++i)
        if (kNames[i] == name) return i;
    return std::nullopt;
}

std::string_view easeName(int code) {
    // The range check comes before the lookup because codes can be any int.
    return code >= 0 && code < kEaseCount ? kNames[code] : kNames[static_cast<int>(Ease::Linear)];
}

}  // namespace eng
