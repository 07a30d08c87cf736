/*
 * Keeps a list of effects per kind and reuses idle ones, and flies reward markers with tweens. A
 * play request takes the first effect that is not playing and builds another only when none is
 * idle; the effect then ends through its own timer or StopEffect. Marker flights stand apart from
 * these lists: they take objects from a pool the caller names and give each a tween chain that
 * parks it at the end. Dispose drops the lists and the pools behind the effects.
 */
#include "src/gameplay/EffectManager.h"

#include <utility>

#include "engine/Engine.h"
#include "engine/tween/TweenChain.h"
#include "engine/tween/ValueTween.h"
#include "src/core/Common.h"
#include "src/core/Timer.h"
#include "src/gameplay/AudioManager.h"
#include "src/gameplay/GamePoolManager.h"

namespace lumatrek {

namespace {

// With these times marker i starts after i * 0.1 s and flies for 0.2 + 0.1 + 0.5 = 0.8 s, so the
// third of a group lands 1.0 s after the call.
constexpr float flyStagger = 0.1f;
constexpr float scatterSeconds = 0.2f;
constexpr float scatterPause = 0.1f;
constexpr float landSeconds = 0.5f;
constexpr float doneDelayPerMarker = 0.2f;
constexpr float doneSeconds = 0.5f;

// One marker's flight: out to its scatter point, a pause, on to the target, then parked out of sight. The
// marker may be destroyed with its dialog on the way; the flight then writes nothing.
void Fly(engine::SceneObject& marker, const glm::vec3& scatter, const glm::vec3& tarPos, float delay) {
    const engine::Handle<engine::SceneObject> target(&marker);
    const auto get = [target] {
        engine::SceneObject* alive = target.Get();
        return alive != nullptr ? alive->GetTransform().WorldPosition() : glm::vec3(0.0f);
    };
    const auto set = [target](const glm::vec3& position) {
        if (engine::SceneObject* alive = target.Get()) alive->GetTransform().SetWorldPosition(position);
    };
    engine::TweenSettings settings;
    settings.delay = delay;
    settings.target = &marker.GetTransform();
    // A parked marker is hidden and switched off; PlayDiamondEffect switches it on and places it
    // again when the pool hands it out.
    settings.whenFinished = [target] {
        engine::SceneObject* alive = target.Get();
        if (alive == nullptr) return;
        alive->GetTransform().SetLocalPosition(Common::HidePos);
        alive->SetActiveFlag(false);
    };
    auto chain =
        std::make_shared<engine::TweenChain>(engine::Engine::Current().GetLog(), std::move(settings));
    chain->Then(engine::MakeTween<glm::vec3>(get, set, scatter, scatterSeconds))
        .Gap(scatterPause)
        .Then(engine::MakeTween<glm::vec3>(get, set, tarPos, landSeconds));
    engine::Engine::Current().Tweens().Add(std::move(chain));
}

}  // namespace

void EffectManager::Init() {
    Singleton::Init();
    effectDic.clear();
}

// The colour pack is empty or holds one colour, which picks the matching Effect constructor and
// PlayParticleState overload. An effect whose pool gave no object is not playing, so the next call
// tries it again instead of adding to the list.
template <class... Color>
void EffectManager::Play(EffectPoolType effectType, const glm::vec3& pos, float durTime,
                         const Color&... color) {
    std::vector<std::unique_ptr<Effect>>& effects = effectDic[effectType];
    for (const std::unique_ptr<Effect>& effect : effects) {
        if (effect->IsPlaying()) continue;
        effect->PlayParticleState(true, pos, durTime, color...);
        return;
    }
    effects.push_back(std::make_unique<Effect>(effectType, pos, durTime, color...));
}

void EffectManager::PlayEffect(EffectPoolType effectType, const glm::vec3& pos, float durTime) {
    Play(effectType, pos, durTime);
}

void EffectManager::PlayEffect(EffectPoolType effectType, const glm::vec3& pos, float durTime,
                               const glm::vec4& color) {
    Play(effectType, pos, durTime, color);
}

void EffectManager::PlayEffect(EffectPoolType effectType, const glm::vec3& pos, float durTime,
                               float delayTime) {
    // The callback keeps copies of the arguments and asks for the instance when it fires, so it
    // holds no pointer to this manager.
    Timer::Register(delayTime,
                    CallBack([effectType, pos, durTime] { Instance().PlayEffect(effectType, pos, durTime); }),
                    {}, false, true);
}

void EffectManager::StopEffect(EffectPoolType effectType) {
    const auto found = effectDic.find(effectType);
    if (found == effectDic.end()) return;
    for (const std::unique_ptr<Effect>& effect : found->second) effect->StopParticle();
}

void EffectManager::PlayDiamondEffect(engine::Transform* startTransform, const glm::vec3& tarPos,
                                      int32_t flyNum, const CallBack& doneCallBack, PoolType poolType) {
    AudioManager::Instance().PlayAudio("coin", 1.0f, 1.0f);
    engine::Engine& engine = engine::Engine::Current();
    if (flyNum == -1) flyNum = engine.GetRandom().Range(1, 5);
    if (startTransform == nullptr) {
        engine.GetLog().Error("the start transform is null" + NameOf(poolType));
        return;
    }
    const glm::vec3 start = startTransform->WorldPosition();
    for (int32_t i = 0; i < flyNum; ++i) {
        engine::SceneObject* marker = GamePoolManager::Instance().GetObjByPoolType(poolType);
        // When the pool gives nothing the launch ends early; the delay of doneCallBack below still
        // counts the markers asked for, not those flown.
        if (marker == nullptr) break;
        marker->SetActiveFlag(true);
        engine::Transform& transform = marker->GetTransform();
        transform.AttachTo(startTransform, true);
        transform.SetLocalPosition(glm::vec3(1.0f));
        transform.SetLocalScale(glm::vec3(1.0f));
        const float across = engine.GetRandom().Range(-0.5f, 0.5f);
        const float up = engine.GetRandom().Range(-1.0f, 1.0f);
        const glm::vec3 scatter =
            start + glm::vec3(1.0f, 0.0f, 0.0f) * across + glm::vec3(0.0f, 1.0f, 0.0f) * up;
        Fly(*marker, scatter, tarPos, static_cast<float>(i) * flyStagger);
    }
    if (!doneCallBack) return;
    engine::TweenSettings settings;
    // Four markers give a delay of 0.8 s before a 0.5 s tween, so doneCallBack comes about 1.3 s
    // after the call. The tween moves nothing and serves only as a clock.
    settings.delay = static_cast<float>(flyNum) * doneDelayPerMarker;
    settings.whenFinished = [doneCallBack] { doneCallBack(); };
    engine.Tweens().Add(engine::MakeTweenBetween<float>([](const float&) {}, 0.0f, 100.0f, doneSeconds,
                                                        engine::Ease::OutQuad, std::move(settings)));
}

void EffectManager::Dispose() {
    // Taken out first: destroying pools must not meet a list that is being walked.
    const auto effects = std::move(effectDic);
    effectDic.clear();
    for (const auto& [kind, list] : effects) {
        GamePoolManager::Instance().DestroyPool(kind);
        // An effect's Dispose cancels its timer and clears its list of systems without touching
        // the pooled object, so it can follow the destruction of the pool. The effects themselves
        // are freed when the local map goes out of scope.
        for (const std::unique_ptr<Effect>& effect : list) effect->Dispose();
    }
}

size_t EffectManager::EffectCount(EffectPoolType effectType) const {
    const auto found = effectDic.find(effectType);
    return found != effectDic.end() ? found->second.size() : 0;
}

}  // namespace lumatrek
