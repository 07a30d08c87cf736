/*
 * Turns a position within a loop into a value: elapsed time becomes a fraction, the ease curve
 * bends it, Blend mixes the two ends and the setter receives the result. When no start was given,
 * Begin has to run before the first ShowLoop, because until then the start is only a
 * default-constructed T.
 */
#include "engine/tween/ValueTween.h"

#include <utility>

namespace engine {

namespace {

// The ends are returned as given so a finished tween lands exactly on its end value.
template <typename T>
T Blend(const T& from, const T& to, float amount) {
    if (amount == 0.0f) return from;
    if (amount == 1.0f) return to;
    return from + (to - from) * amount;
}

glm::quat Blend(const glm::quat& from, const glm::quat& to, float amount) {
    if (amount == 0.0f) return from;
    if (amount == 1.0f) return to;
    return glm::slerp(from, to, amount);
}

}  // namespace

template <typename T>
ValueTween<T>::ValueTween(Getter getter, Setter setter, std::optional<T> start, T end, float duration,
                          Ease curve, TweenSettings settings)
    : Tween(std::move(settings)),
      get(std::move(getter)),
      set(std::move(setter)),
      from(start.value_or(T{})),
      to(end),
      fromGiven(start.has_value()),
      seconds(duration > 0.0f ? duration : 0.0),
      ease(curve) {}

template <typename T>
void ValueTween<T>::Begin() {
    if (!fromGiven && get) from = get();
}

template <typename T>
void ValueTween<T>::ShowLoop(double local, bool backward, bool) {
    // A tween without length counts as fully progressed, which also avoids dividing by zero.
    // Backward loops mirror the progress before easing: 0.5 s into a 2 s loop gives 0.25, eased as
    // 0.75.
    const float progress = seconds > 0.0 ? static_cast<float>(local / seconds) : 1.0f;
    const float eased = ApplyEase(ease, backward ? 1.0f - progress : progress);
    if (set) set(Blend(from, to, eased));
}

template <typename T>
void ValueTween<T>::ShowStart() {
    if (set) set(from);
}

template class ValueTween<float>;
template class ValueTween<glm::vec2>;
template class ValueTween<glm::vec3>;
template class ValueTween<glm::vec4>;
template class ValueTween<glm::quat>;

}  // namespace engine
