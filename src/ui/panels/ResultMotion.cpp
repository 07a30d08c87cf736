/*
 * Builds the breathing and counting tweens and looks up the ad manager for screens that need it.
 * Both tweens reach their object through a handle at each step, so a step that comes after the
 * object is gone does nothing.
 */
#include "src/ui/panels/ResultMotion.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/object/Handle.h"
#include "engine/tween/ValueTween.h"
#include "src/services/ADManager.h"

namespace lumatrek {

engine::TweenHandle PlayPulse(engine::SceneObject* object, float scale) {
    if (object == nullptr) return {};
    const engine::Handle<engine::SceneObject> target(object);
    engine::TweenSettings settings;
    // Yoyo plays every second pass backwards, so the scale glides back to 1 instead of jumping
    // there at each repeat.
    settings.loops = -1;
    settings.loopMode = engine::LoopMode::Yoyo;
    settings.target = &object->GetTransform();
    return engine::Engine::Current().Tweens().Add(engine::MakeTweenBetween<float>(
        [target](const float& value) {
            if (engine::SceneObject* alive = target.Get())
                alive->GetTransform().SetLocalScale(glm::vec3(value));
        },
        1.0f, scale, 1.0f, engine::Ease::InOutSine, std::move(settings)));
}

void CountUp(engine::Text* text, int32_t from, int32_t to, const std::string& prefix) {
    if (text == nullptr) return;
    engine::TweenManager& tweens = engine::Engine::Current().Tweens();
    // Has to run before the new tween is added: it finds tweens by their target, and the new count
    // carries the same text as its target.
    tweens.StopAllOf(text, false);
    const engine::Handle<engine::Text> target(text);
    const auto show = [target, prefix](int32_t value) {
        if (engine::Text* alive = target.Get()) alive->SetValue(prefix + std::to_string(value));
    };
    // Written at once, so the text is already right when both values are equal and no tween
    // starts.
    show(from);
    if (from == to) return;
    engine::TweenSettings settings;
    settings.target = text;
    // The last step lands on the value itself, whatever rounding the steps before it did.
    settings.whenFinished = [show, to] { show(to); };
    // Steps are fractions and are rounded to the nearest whole number: 41.6 shows as 42.
    tweens.Add(engine::MakeTweenBetween<float>(
        [show](const float& value) { show(static_cast<int32_t>(std::lround(value))); },
        static_cast<float>(from), static_cast<float>(to), CountUpSeconds, engine::Ease::OutQuad,
        std::move(settings)));
}

ADManager* AdvertsFor(const std::string& caller) {
    ADManager* adverts = ADManager::Instance();
    if (adverts == nullptr) engine::Engine::Current().GetLog().Error("the ad manager is missing" + caller);
    return adverts;
}

}  // namespace lumatrek
