/*
 * Takes one pooled particle object through play, timed end and parking, again and again. Both
 * constructors start with PlayParticleState, which makes sure a live object is held before Restart
 * moves it and resets its systems. The timer leads to OnTimeDone, which goes down the same path
 * with state false to clear the systems and hide the object. The isPlaying flag tells an owner
 * whether the effect may be used for the next play.
 */
#include "src/gameplay/Effect.h"

#include "engine/render/ParticleSystem.h"
#include "src/core/Common.h"
#include "src/gameplay/GamePoolManager.h"

namespace lumatrek {

Effect::Effect(EffectPoolType effectPoolType, const glm::vec3& pos, float durTime)
    : effectPoolType(effectPoolType),
      effectTrans(GamePoolManager::Instance().GetEffectObjByType(effectPoolType)) {
    PlayParticleState(true, pos, durTime);
}

Effect::Effect(EffectPoolType effectPoolType, const glm::vec3& pos, float durTime, const glm::vec4& color)
    : effectPoolType(effectPoolType),
      effectTrans(GamePoolManager::Instance().GetEffectObjByType(effectPoolType)) {
    PlayParticleState(true, pos, durTime, color);
}

Effect::~Effect() {
    CancelTimer();
}

// Forgets the systems along with a destroyed object, so FindParticles searches the new one instead
// of keeping dead handles. When the pool gives nothing, both plays return before they touch the
// object.
bool Effect::EnsureObject() {
    if (effectTrans.IsAlive()) return true;
    particles.clear();
    particlesFound = false;
    effectTrans = GamePoolManager::Instance().GetEffectObjByType(effectPoolType);
    return effectTrans.IsAlive();
}

void Effect::FindParticles() {
    if (particlesFound) return;
    for (engine::ParticleSystem* system : effectTrans.Get()->GetAllInTree<engine::ParticleSystem>())
        particles.emplace_back(system);
    particlesFound = true;
}

void Effect::Restart(bool state, const glm::vec3& pos) {
    // The timer of an earlier play must go first, or it would end the new one early.
    CancelTimer();
    FindParticles();
    effectTrans.Get()->GetTransform().SetWorldPosition(pos);
    for (const engine::Handle<engine::ParticleSystem>& each : particles) {
        engine::ParticleSystem* system = each.Get();
        if (system == nullptr) continue;
        system->Stop();
        system->Clear();
        if (state) {
            // Set only when a live system is started, so an object without any still counts as
            // idle.
            isPlaying = true;
            system->Play();
        }
    }
}

void Effect::PlayParticleState(bool state, const glm::vec3& pos, float durTime) {
    if (!EnsureObject()) return;
    Restart(state, pos);
    if (state && durTime > 0.0f) StartTimer(durTime);
}

void Effect::PlayParticleState(bool state, const glm::vec3& pos, float durTime, const glm::vec4& color) {
    if (!EnsureObject()) return;
    FindParticles();
    for (const engine::Handle<engine::ParticleSystem>& each : particles) {
        if (engine::ParticleSystem* system = each.Get()) system->SetStartColor(color);
    }
    Restart(state, pos);
    // Coloured effects are always timed: a duration of 0 or less ends them on the next timer step.
    if (state) StartTimer(durTime);
}

void Effect::StopParticle() {
    if (!isPlaying) return;
    // Cleared here because the call below passes state false, and Restart never lowers the flag.
    isPlaying = false;
    CancelTimer();
    if (effectTrans.IsAlive()) PlayParticleState(false, Common::HidePos, -1.0f);
}

void Effect::OnTimeDone() {
    isPlaying = false;
    CancelTimer();
    if (effectTrans.IsAlive()) PlayParticleState(false, Common::HidePos, -1.0f);
}

void Effect::Dispose() {
    CancelTimer();
    particles.clear();
    particlesFound = false;
    isPlaying = false;
}

void Effect::StartTimer(float durTime) {
    timer = Timer::Register(durTime, CallBack([this] { OnTimeDone(); }));
}

void Effect::CancelTimer() {
    if (!timer) return;
    timer->Cancel();
    timer.reset();
}

}  // namespace lumatrek
