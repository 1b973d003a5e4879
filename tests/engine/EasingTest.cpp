/*
 * Checks the easing curves through their integer codes, enum values and names. Sweeps over the
 * codes cover what holds for all of them, such as exact ends and clamping, while tables of worked
 * points pin the shape of chosen curves. Further tests compare curves with each other by symmetry
 * and sample them for overshoot. The curves are called as plain functions of code and progress, so
 * the tests can run in any order.
 */
#include "engine/Easing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using eng::Ease;
using eng::ease;

TEST(EasingTest, EveryCodeStartsAtExactlyZeroAndEndsAtExactlyOne) {
    for (int code = 0; code < eng::kEaseCount; ++code) {
        SCOPED_TRACE(std::string(eng::easeName(code)));
        // Compared exactly, not within a tolerance: a finished tween has to land on its end value
        // with no rounding left over.
        EXPECT_EQ(ease(code, 0.0f), 0.0f);
        EXPECT_EQ(ease(code, 1.0f), 1.0f);
        // Progress outside the tween is clamped to its ends.
        EXPECT_EQ(ease(code, -0.5f), 0.0f);
        EXPECT_EQ(ease(code, 1.5f), 1.0f);
        // Inside, every curve stays finite and deterministic.
        for (float t = 0.05f; t < 1.0f; t += 0.05f) {
            float v = ease(code, t);
            EXPECT_TRUE(std::isfinite(v)) << "t=" << t;
            // A second call with the same progress must give the identical float, so no state may
            // carry over between calls.
            EXPECT_EQ(v, ease(code, t));
        }
    }
}

TEST(EasingTest, NamesAndCodesMatchTheStoredNumbering) {
    struct Case {
        const char* name;
        int code;
        Ease value;
    };
    // The rows are spread over the numbering. A curve inserted in the middle would shift the codes
    // after it and fail here, which matters because the codes are stored.
    const Case cases[] = {
        {"Unset", 0, Ease::Unset},
        {"Linear", 1, Ease::Linear},
        {"InSine", 2, Ease::InSine},
        {"OutQuad", 6, Ease::OutQuad},
        {"InOutCubic", 10, Ease::InOutCubic},
        {"InOutQuint", 16, Ease::InOutQuint},
        {"InExpo", 17, Ease::InExpo},
        {"OutCirc", 21, Ease::OutCirc},
        {"InOutElastic", 25, Ease::InOutElastic},
        {"OutBack", 27, Ease::OutBack},
        {"InBounce", 29, Ease::InBounce},
        {"Flash", 32, Ease::Flash},
        {"InOutFlash", 35, Ease::InOutFlash},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Ties the enum value, the lookup by name and the lookup by code to one number, so none of
        // the three can drift alone.
        EXPECT_EQ(static_cast<int>(c.value), c.code);
        EXPECT_EQ(eng::easeFromName(c.name), c.code);
        EXPECT_EQ(eng::easeName(c.code), c.name);
    }
    // Every name reads back to its own code.
    for (int code = 0; code < eng::kEaseCount; ++code)
        EXPECT_EQ(eng::easeFromName(eng::easeName(code)), code);

    // The lookup is case-sensitive and trims nothing; a name it does not know gives no value
    // instead of a default code.
    EXPECT_EQ(eng::easeFromName("outback"), std::nullopt);
    EXPECT_EQ(eng::easeFromName("OutBack "), std::nullopt);
    EXPECT_EQ(eng::easeFromName(""), std::nullopt);
}

TEST(EasingTest, KnownValuesOfTheStandardCurves) {
    struct Case {
        Ease code;
        float t;
        float expected;
    };
    // Sine of an eighth of a turn, about 0.7071. OutSine reaches it at the half, and InSine is its
    // complement, about 0.2929.
    const float halfSqrt2 = std::sqrt(2.0f) / 2.0f;
    // Most values follow by hand. InCirc at 0.6 is 1 - sqrt(1 - 0.36) = 0.2, InExpo at 0.5 is 2^-5
    // = 0.03125, and InOutQuad at 0.25 is 2 * 0.0625 = 0.125. InBounce is 1 minus OutBounce at the
    // mirrored point, so 1 - 0.765625 = 0.234375.
    const Case cases[] = {
        {Ease::Linear, 0.5f, 0.5f},
        {Ease::Linear, 0.3f, 0.3f},
        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InQuart, 0.5f, 0.0625f},
        {Ease::InQuint, 0.5f, 0.03125f},
        {Ease::InSine, 0.5f, 1.0f - halfSqrt2},
        {Ease::OutSine, 0.5f, halfSqrt2},
        {Ease::InExpo, 0.5f, 0.03125f},
        {Ease::OutExpo, 0.5f, 0.96875f},
        {Ease::InCirc, 0.6f, 0.2f},
        {Ease::OutCirc, 0.4f, 0.8f},
        {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::InBounce, 0.5f, 0.234375f},
        // Back overshoot 1.70158: t^2 * (2.70158 t - 1.70158).
        {Ease::InBack, 0.5f, 0.25f * (2.70158f * 0.5f - 1.70158f)},
        {Ease::OutBack, 0.5f, 1.0f - 0.25f * (2.70158f * 0.5f - 1.70158f)},
        // Elastic, amplitude 1 and period 0.3: the phase is a sixth of a turn at these points.
        {Ease::OutElastic, 0.1f, 1.25f},
        {Ease::InElastic, 0.9f, -0.25f},
        // InOut elastic has period 0.45: a quarter turn at u = 0.225 of the second half.
        {Ease::InOutElastic, 0.6125f, 1.0f + 0.5f * std::pow(2.0f, -2.25f)},
        // Flash: dark at 0.4, fully lit at 0.2.
        {Ease::Flash, 0.4f, 0.0f},
        {Ease::Flash, 0.2f, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(eng::easeName(static_cast<int>(c.code))) + " at " +
                     std::to_string(c.t));
        EXPECT_NEAR(ease(c.code, c.t), c.expected, 1e-5f);
    }
}

TEST(EasingTest, UnsetBehavesAsOutQuadAndUnknownCodesAreLinear) {
    // Steps of an eighth are exact in binary, so the sum reaches 1.0 without error and the loop
    // covers both ends.
    for (float t = 0.0f; t <= 1.0f; t += 0.125f) {
        EXPECT_EQ(ease(Ease::Unset, t), ease(Ease::OutQuad, t));
        // Codes past the table and negative ones return the progress unchanged, so a bad stored
        // code still gives a tween that runs from start to end.
        EXPECT_EQ(ease(36, t), t);
        EXPECT_EQ(ease(-1, t), t);
        EXPECT_EQ(ease(1000, t), t);
    }
}

TEST(EasingTest, InCurvesMirrorTheirOutCurvesAndInOutCurvesPassTheMiddle) {
    const Ease mirrored[][2] = {
        {Ease::InSine, Ease::OutSine},     {Ease::InQuad, Ease::OutQuad},
        {Ease::InCubic, Ease::OutCubic},   {Ease::InQuart, Ease::OutQuart},
        {Ease::InQuint, Ease::OutQuint},   {Ease::InExpo, Ease::OutExpo},
        {Ease::InCirc, Ease::OutCirc},     {Ease::InBack, Ease::OutBack},
        {Ease::InBounce, Ease::OutBounce},
    };
    // Turning an Out curve by half a turn gives its In curve: in(t) = 1 - out(1 - t). For the
    // quadratic pair at 0.5 that is 0.25 = 1 - 0.75.
    for (const auto& pair : mirrored) {
        SCOPED_TRACE(std::string(eng::easeName(static_cast<int>(pair[0]))));
        for (float t = 0.1f; t < 1.0f; t += 0.1f)
            EXPECT_NEAR(ease(pair[0], t), 1.0f - ease(pair[1], 1.0f - t), 1e-5f) << "t=" << t;
    }
    const Ease inOut[] = {Ease::InOutSine,  Ease::InOutQuad,  Ease::InOutCubic, Ease::InOutQuart,
                          Ease::InOutQuint, Ease::InOutExpo,  Ease::InOutCirc,  Ease::InOutElastic,
                          Ease::InOutBack,  Ease::InOutBounce};
    for (Ease e : inOut) {
        SCOPED_TRACE(std::string(eng::easeName(static_cast<int>(e))));
        EXPECT_NEAR(ease(e, 0.5f), 0.5f, 1e-5f);
        if (e == Ease::InOutElastic) continue;  // its two halves ring differently
        // Symmetric about the middle.
        for (float t = 0.1f; t < 0.5f; t += 0.1f)
            EXPECT_NEAR(ease(e, t), 1.0f - ease(e, 1.0f - t), 1e-4f) << "t=" << t;
    }
}

TEST(EasingTest, OvershootingCurvesLeaveTheRangeAndOthersStayInside) {
    auto extremes = [](Ease e) {
        // Starting from 0 and 1 means a curve that stays in range reports exactly these two, and
        // only an overshoot moves them. The ends are left out of the 199 samples, since another
        // test pins them.
        float lo = 0, hi = 1;
        for (int i = 1; i < 200; ++i) {
            float v = ease(e, static_cast<float>(i) / 200.0f);
            lo = std::min(lo, v);
            hi = std::max(hi, v);
        }
        return std::pair{lo, hi};
    };
    // The limits leave room for coarse sampling: InBack dips to about -0.1 near t = 0.42, twice as
    // far as asked for here.
    EXPECT_LT(extremes(Ease::InBack).first, -0.05f);
    EXPECT_GT(extremes(Ease::OutBack).second, 1.05f);
    EXPECT_LT(extremes(Ease::InOutBack).first, -0.05f);
    EXPECT_GT(extremes(Ease::OutElastic).second, 1.2f);
    EXPECT_LT(extremes(Ease::InElastic).first, -0.2f);

    const Ease inside[] = {Ease::Linear,      Ease::InOutSine, Ease::OutQuad, Ease::InOutCubic,
                           Ease::OutQuint,    Ease::InOutExpo, Ease::OutCirc, Ease::OutBounce,
                           Ease::InOutBounce, Ease::Flash,     Ease::InFlash, Ease::OutFlash,
                           Ease::InOutFlash};
    for (Ease e : inside) {
        SCOPED_TRACE(std::string(eng::easeName(static_cast<int>(e))));
        auto [lo, hi] = extremes(e);
        // No tolerance here: a sample that passes 1 by a rounding error already fails.
        EXPECT_GE(lo, 0.0f);
        EXPECT_LE(hi, 1.0f);
    }
}

}  // namespace
