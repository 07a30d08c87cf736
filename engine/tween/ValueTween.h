// Tween of one value (float, vec2, vec3, colour as vec4, rotation as quat) written through a setter.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <type_traits>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace engine {

template <typename T>
class ValueTween final : public Tween {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(const T&)>;

    // Without `from` the start is read through `get` when the tween starts (after its delay).
    ValueTween(Getter getter, Setter setter, std::optional<T> start, T end, float duration, Ease curve,
               TweenSettings settings);

    [[nodiscard]] const T& StartValue() const { return from; }

private:
    [[nodiscard]] double LoopLength() const override { return seconds; }
    void Begin() override;
    void ShowLoop(double local, bool backward, bool events) override;
    void ShowStart() override;

    Getter get;
    Setter set;
    T from{};
    T to{};
    bool fromGiven = false;
    double seconds = 0.0;
    Ease ease = Ease::OutQuad;
};

extern template class ValueTween<float>;
extern template class ValueTween<glm::vec2>;
extern template class ValueTween<glm::vec3>;
extern template class ValueTween<glm::vec4>;
extern template class ValueTween<glm::quat>;

// From the value read at start to `to`. T is taken from `to`, so lambdas need no casts.
template <typename T>
[[nodiscard]] std::shared_ptr<ValueTween<T>> MakeTween(
    std::type_identity_t<typename ValueTween<T>::Getter> get,
    std::type_identity_t<typename ValueTween<T>::Setter> set, T to, float seconds, Ease ease = Ease::OutQuad,
    TweenSettings settings = {}) {
    return std::make_shared<ValueTween<T>>(std::move(get), std::move(set), std::nullopt, to, seconds, ease,
                                           std::move(settings));
}

// From an explicit `from` to `to`; nothing is read.
template <typename T>
[[nodiscard]] std::shared_ptr<ValueTween<T>> MakeTweenBetween(
    std::type_identity_t<typename ValueTween<T>::Setter> set, T from, T to, float seconds,
    Ease ease = Ease::OutQuad, TweenSettings settings = {}) {
    return std::make_shared<ValueTween<T>>(nullptr, std::move(set), from, to, seconds, ease,
                                           std::move(settings));
}

}  // namespace engine
