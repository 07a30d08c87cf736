/*
 * Checks where MakeTween and MakeTweenBetween get their start value, which ease is the default and
 * what a zero duration does, and that glm vectors and quaternions pass through the right middle
 * and land exactly on the end.
 */
#include "engine/tween/ValueTween.h"

#include <gtest/gtest.h>

#include <glm/gtc/constants.hpp>

namespace engine {
namespace {

TEST(ValueTweenTest, StartIsReadWhenTheDelayEnds) {
    float value = 1.0f;
    int reads = 0;
    const auto tween = MakeTween(
        [&] {
            ++reads;
            return value;
        },
        [&](float v) { value = v; }, 11.0f, 1.0f, Ease::Linear, {.delay = 1.0f});
    tween->Advance(0.5f);
    value = 3.0f;  // something else moved it while the tween waited
    // Half a second completes the delay and half moves the tween from the 3 found at that moment
    // towards 11: 3 + 8 * 0.5 = 7. Starting from 1 would give 6.
    tween->Advance(1.0f);
    EXPECT_NEAR(value, 7.0f, 1e-5f);
    EXPECT_EQ(tween->StartValue(), 3.0f);
    tween->Advance(0.25f);
    EXPECT_EQ(reads, 1);
}

TEST(ValueTweenTest, ExplicitStartIgnoresTheCurrentValue) {
    float value = 100.0f;
    const auto tween = MakeTweenBetween([&](float v) { value = v; }, 2.0f, 4.0f, 1.0f, Ease::Linear);
    tween->Advance(0.5f);
    EXPECT_NEAR(value, 3.0f, 1e-5f);
}

TEST(ValueTweenTest, DefaultEaseIsOutQuad) {
    float value = 0.0f;
    const auto tween = MakeTween([&] { return value; }, [&](float v) { value = v; }, 10.0f, 1.0f);
    // Halfway in time OutQuad has covered 0.75 of the way, where a linear ease would give 5.
    tween->Advance(0.5f);
    EXPECT_NEAR(value, 7.5f, 1e-5f);
}

TEST(ValueTweenTest, ZeroDurationJumpsToTheEndOnTheFirstStep) {
    float value = 0.0f;
    const auto tween = MakeTween([&] { return value; }, [&](float v) { value = v; }, 10.0f, 0.0f);
    // Even a step of 0 s has to finish a tween that has no length.
    tween->Advance(0.0f);
    EXPECT_EQ(value, 10.0f);
    EXPECT_TRUE(tween->IsFinished());
}

template <typename V>
class ValueTweenVectorTest : public ::testing::Test {};
using VectorTypes = ::testing::Types<glm::vec2, glm::vec3, glm::vec4>;
TYPED_TEST_SUITE(ValueTweenVectorTest, VectorTypes);

TYPED_TEST(ValueTweenVectorTest, EveryComponentMovesAndEndsExactly) {
    TypeParam value(0.1f);
    TypeParam end(0.7f);
    // One component falls while the others rise, so mixed-up components show: halfway is (0.1 -
    // 0.3) / 2 = -0.1 here and 0.4 elsewhere.
    end[0] = -0.3f;
    const auto tween =
        MakeTween([&] { return value; }, [&](const TypeParam& v) { value = v; }, end, 1.0f, Ease::Linear);
    tween->Advance(0.5f);
    for (int i = 0; i < TypeParam::length(); ++i) EXPECT_NEAR(value[i], (0.1f + end[i]) / 2.0f, 1e-5f) << i;
    tween->Advance(0.5f);
    EXPECT_EQ(value, end);
}

TEST(ValueTweenTest, RotationTurnsAlongTheShortArc) {
    glm::quat value(1.0f, 0.0f, 0.0f, 0.0f);
    const glm::vec3 up(0.0f, 1.0f, 0.0f);
    const glm::quat end = glm::angleAxis(glm::half_pi<float>(), up);
    const auto tween =
        MakeTween([&] { return value; }, [&](const glm::quat& q) { value = q; }, end, 1.0f, Ease::Linear);
    tween->Advance(0.5f);
    EXPECT_NEAR(glm::angle(value), glm::quarter_pi<float>(), 1e-4f);
    // Blending the four numbers alone would shorten the quaternion, so its length is checked along
    // with the angle.
    EXPECT_NEAR(glm::length(value), 1.0f, 1e-5f);
    tween->Advance(0.5f);
    EXPECT_EQ(value, end);
}

}  // namespace
}  // namespace engine
