/*
 * Samples ApplyEase directly, with no tween involved. A table pins single values, and the other
 * tests loop over curves to check exact ends, clamping, continuity, range and symmetry. Failures
 * name a curve by its enum number.
 */
#include "engine/tween/Ease.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {
namespace {

// The end and continuity tests loop over this list, so a curve missing here is left out of both
// without any failure.
constexpr std::array kAllEases = {
    Ease::Linear,      Ease::InQuad,     Ease::OutQuad,    Ease::InOutQuad,    Ease::InCubic,
    Ease::OutCubic,    Ease::InOutCubic, Ease::InBack,     Ease::OutBack,      Ease::InOutBack,
    Ease::InSine,      Ease::OutSine,    Ease::InOutSine,  Ease::InBounce,     Ease::OutBounce,
    Ease::InOutBounce, Ease::InElastic,  Ease::OutElastic, Ease::InOutElastic,
};

// These curves must leave [0,1] somewhere, while for the others leaving it is an error. Bounce
// curves count as staying inside.
[[nodiscard]] bool Overshoots(Ease ease) {
    return ease == Ease::InBack || ease == Ease::OutBack || ease == Ease::InOutBack ||
           ease == Ease::InElastic || ease == Ease::OutElastic || ease == Ease::InOutElastic;
}

struct EasePoint {
    Ease ease;
    float t;
    float expected;
};

TEST(TweenEaseTest, KnownValues) {
    // Related rows support each other: OutQuad at 0.5 is 1 - 0.25 = 0.75, the mirror of InQuad,
    // and InOutQuad at 0.25 is half of InQuad at 0.5, 0.125.
    const EasePoint points[] = {
        {Ease::Linear, 0.3f, 0.3f},           {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},         {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InOutQuad, 0.75f, 0.875f},     {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},       {Ease::InOutCubic, 0.25f, 0.0625f},
        {Ease::InBack, 0.5f, -0.0876975f},    {Ease::OutBack, 0.5f, 1.0876975f},
        {Ease::InOutBack, 0.5f, 0.5f},        {Ease::InOutBack, 0.2f, -0.0925557f},
        {Ease::InSine, 0.5f, 0.2928932f},     {Ease::OutSine, 0.5f, 0.7071068f},
        {Ease::InOutSine, 0.25f, 0.1464466f}, {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::OutBounce, 0.9f, 0.988125f},   {Ease::InBounce, 0.5f, 0.234375f},
        {Ease::OutElastic, 0.5f, 1.015625f},  {Ease::InElastic, 0.5f, -0.015625f},
    };
    for (const auto& point : points) {
        EXPECT_NEAR(ApplyEase(point.ease, point.t), point.expected, 1e-5f)
            << "ease " << static_cast<int>(point.ease) << " at " << point.t;
    }
}

TEST(TweenEaseTest, EndsAreExactAndInputIsClamped) {
    for (const Ease ease : kAllEases) {
        SCOPED_TRACE(static_cast<int>(ease));
        // EXPECT_EQ allows no rounding error, so a curve whose formula only comes near 0 or 1 at
        // its ends fails.
        EXPECT_EQ(ApplyEase(ease, 0.0f), 0.0f);
        EXPECT_EQ(ApplyEase(ease, 1.0f), 1.0f);
        EXPECT_EQ(ApplyEase(ease, -0.5f), 0.0f);
        EXPECT_EQ(ApplyEase(ease, 1.5f), 1.0f);
    }
}

// Catches wrong offsets between the pieces of piecewise curves and wrong signs that leave [0,1].
TEST(TweenEaseTest, CurvesAreContinuousAndStayInRangeUnlessTheyOvershoot) {
    constexpr int samples = 2000;
    for (const Ease ease : kAllEases) {
        SCOPED_TRACE(static_cast<int>(ease));
        float previous = ApplyEase(ease, 0.0f);
        float lowest = previous;
        float highest = previous;
        for (int i = 1; i <= samples; ++i) {
            const float value = ApplyEase(ease, static_cast<float>(i) / samples);
            // Neighbouring samples are 1 / 2000 = 0.0005 apart, so the limit of 0.02 permits
            // slopes below 40, while a clear break between two pieces fails.
            EXPECT_LT(std::abs(value - previous), 0.02f) << "jump at sample " << i;
            lowest = std::min(lowest, value);
            highest = std::max(highest, value);
            previous = value;
        }
        if (Overshoots(ease)) {
            EXPECT_TRUE(lowest < 0.0f || highest > 1.0f);
        } else {
            EXPECT_GE(lowest, 0.0f);
            EXPECT_LE(highest, 1.0f);
        }
    }
}

TEST(TweenEaseTest, InOutCurvesArePointSymmetric) {
    for (const Ease ease : {Ease::InOutQuad, Ease::InOutCubic, Ease::InOutBack, Ease::InOutSine,
                            Ease::InOutBounce, Ease::InOutElastic}) {
        SCOPED_TRACE(static_cast<int>(ease));
        // Symmetry about (0.5, 0.5) means f(t) + f(1 - t) = 1, so 0.1 is paired with 0.9 and the
        // second half is tested against the first.
        for (const float t : {0.1f, 0.3f, 0.45f})
            EXPECT_NEAR(ApplyEase(ease, t) + ApplyEase(ease, 1.0f - t), 1.0f, 1e-5f);
    }
}

}  // namespace
}  // namespace engine
