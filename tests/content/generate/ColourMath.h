// Hue and saturation of a colour, for the tests that check which colours the templates keep apart.
#pragma once

#include <algorithm>
#include <cmath>

#include <glm/glm.hpp>

namespace testsupport {

// Degrees, 0 to 360; 0 for a grey.
inline float HueDegrees(const glm::vec4& colour) {
    const float high = std::max({colour.r, colour.g, colour.b});
    const float low = std::min({colour.r, colour.g, colour.b});
    const float range = high - low;
    if (range <= 0.0f) return 0.0f;
    float hue = 0.0f;
    if (high == colour.r) {
        hue = std::fmod((colour.g - colour.b) / range, 6.0f);
    } else if (high == colour.g) {
        hue = (colour.b - colour.r) / range + 2.0f;
    } else {
        hue = (colour.r - colour.g) / range + 4.0f;
    }
    return std::fmod(hue * 60.0f + 360.0f, 360.0f);
}

inline float Saturation(const glm::vec4& colour) {
    const float high = std::max({colour.r, colour.g, colour.b});
    const float low = std::min({colour.r, colour.g, colour.b});
    return high > 0.0f ? (high - low) / high : 0.0f;
}

inline float HueGap(const glm::vec4& a, const glm::vec4& b) {
    const float gap = std::fabs(HueDegrees(a) - HueDegrees(b));
    return std::min(gap, 360.0f - gap);
}

}  // namespace testsupport
