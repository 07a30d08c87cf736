// Easing curves: how a tween's progress (0..1 in time) maps to progress in value.
#pragma once

namespace engine {

enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InBack,
    OutBack,
    InOutBack,
    InSine,
    OutSine,
    InOutSine,
    InBounce,
    OutBounce,
    InOutBounce,
    InElastic,
    OutElastic,
    InOutElastic,
};

// Value progress at time progress t; t is clamped to [0,1] and the ends map exactly to 0 and 1.
// Back and elastic curves overshoot outside [0,1] in between.
[[nodiscard]] float ApplyEase(Ease ease, float t);

}  // namespace engine
