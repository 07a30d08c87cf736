/*
 * Settles times at or beyond the ends first, then picks a curve with a switch. Quad, cubic, back
 * and sine are written in their In form and mirrored for Out, while bounce and elastic start from
 * the Out form. InOut joins two half-size copies of a curve, except for back and sine, which have
 * formulas of their own.
 */
#include "engine/tween/Ease.h"

#include <cmath>
#include <numbers>

namespace engine {

namespace {

constexpr float kBack = 1.70158f;
constexpr float kBackInOut = kBack * 1.525f;
constexpr float kPi = std::numbers::pi_v<float>;

// Four parabolas that meet at 1: scale is width squared, so the first reaches 1 at t = 1 / width,
// and the second, centred on 1.5 / width, gives 0.25 + 0.75 = 1 at both its edges.
float OutBounce(float t) {
    constexpr float scale = 7.5625f;
    constexpr float width = 2.75f;
    if (t < 1.0f / width) return scale * t * t;
    if (t < 2.0f / width) {
        t -= 1.5f / width;
        return scale * t * t + 0.75f;
    }
    if (t < 2.5f / width) {
        t -= 2.25f / width;
        return scale * t * t + 0.9375f;
    }
    t -= 2.625f / width;
    return scale * t * t + 0.984375f;
}

// Starts at 1 - 1 = 0, but at t = 1 the wave still adds about 0.0005; the exact end comes from
// ApplyEase, which returns 1 without calling this.
float OutElastic(float t) {
    return std::exp2(-10.0f * t) * std::sin((10.0f * t - 0.75f) * (2.0f * kPi / 3.0f)) + 1.0f;
}

// Out curves are the In curves mirrored in time and value, so each family is written once.
float Mirror(float (*in)(float), float t) {
    return 1.0f - in(1.0f - t);
}

float InQuad(float t) {
    return t * t;
}
float InCubic(float t) {
    return t * t * t;
}
float InBack(float t) {
    return (kBack + 1.0f) * t * t * t - kBack * t * t;
}
float InSine(float t) {
    return 1.0f - std::cos(t * kPi / 2.0f);
}
float InBounce(float t) {
    return 1.0f - OutBounce(1.0f - t);
}
float InElastic(float t) {
    return 1.0f - OutElastic(1.0f - t);
}

// InOut(InBack) would halve the dip of about 0.1 below zero; the larger kBackInOut keeps it near
// 0.1 after the halving. The halves meet at 0.5, where u is 1 and v is -1.
float InOutBack(float t) {
    const float u = 2.0f * t;
    if (t < 0.5f) return u * u * ((kBackInOut + 1.0f) * u - kBackInOut) / 2.0f;
    const float v = u - 2.0f;
    return (v * v * ((kBackInOut + 1.0f) * v + kBackInOut) + 2.0f) / 2.0f;
}

// First half runs the In curve at double speed, second half the Out curve.
float InOut(float (*in)(float), float t) {
    if (t < 0.5f) return in(2.0f * t) / 2.0f;
    // For InQuad at t = 0.75, Mirror gets 0.5 and returns 0.75, so the result is 0.5 + 0.375 =
    // 0.875.
    return 0.5f + Mirror(in, 2.0f * t - 1.0f) / 2.0f;
}

}  // namespace

float ApplyEase(Ease ease, float t) {
    // The negated test also sends NaN to 0.
    if (!(t > 0.0f)) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return InQuad(t);
        case Ease::OutQuad:
            return Mirror(InQuad, t);
        case Ease::InOutQuad:
            return InOut(InQuad, t);
        case Ease::InCubic:
            return InCubic(t);
        case Ease::OutCubic:
            return Mirror(InCubic, t);
        case Ease::InOutCubic:
            return InOut(InCubic, t);
        case Ease::InBack:
            return InBack(t);
        case Ease::OutBack:
            return Mirror(InBack, t);
        case Ease::InOutBack:
            return InOutBack(t);
        case Ease::InSine:
            return InSine(t);
        case Ease::OutSine:
            return Mirror(InSine, t);
        case Ease::InOutSine:
            return (1.0f - std::cos(t * kPi)) / 2.0f;
        case Ease::InBounce:
            return InBounce(t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            return InOut(InBounce, t);
        case Ease::InElastic:
            return InElastic(t);
        case Ease::OutElastic:
            return OutElastic(t);
        case Ease::InOutElastic:
            return InOut(InElastic, t);
    }
    // Reached only by a value that is none of the enumerators, which then runs linearly.
    return t;
}

}  // namespace engine
