// One reusable particle effect: an object of an effect pool with the particle systems below it. Playing
// moves it to a place and restarts its systems; when its time is up it stops and parks, so the pool counts
// it free again.
#pragma once

#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/object/Handle.h"
#include "engine/object/SceneObject.h"
#include "src/core/Timer.h"
#include "src/gameplay/PoolType.h"

namespace engine {
class ParticleSystem;
}

namespace lumatrek {

class Effect {
public:
    // Takes an object of the effect pool and plays it, as the PlayParticleState of the same arguments.
    Effect(EffectPoolType effectPoolType, const glm::vec3& pos, float durTime);
    Effect(EffectPoolType effectPoolType, const glm::vec3& pos, float durTime, const glm::vec4& color);
    // Cancels the timer, which calls back into this object.
    ~Effect();
    Effect(const Effect&) = delete;
    Effect& operator=(const Effect&) = delete;

    // Moves the effect to world position `pos`, stops and clears every system, and with `state` plays them;
    // with `state` and a positive `durTime` the effect ends by itself after that much game time.
    void PlayParticleState(bool state, const glm::vec3& pos, float durTime);
    // As above with the start colour of every system set first; the end timer is always set.
    void PlayParticleState(bool state, const glm::vec3& pos, float durTime, const glm::vec4& color);
    // Ends a playing effect now: stopped, cleared, parked.
    void StopParticle();
    // The end of the effect's time: stopped, cleared, parked.
    void OnTimeDone();
    // Cancels the timer and forgets the systems; the object stays to its pool.
    void Dispose();

    [[nodiscard]] bool IsPlaying() const { return isPlaying; }
    [[nodiscard]] EffectPoolType Kind() const { return effectPoolType; }
    // The pooled object, or nullptr when there is none (missing configuration, destroyed object).
    [[nodiscard]] engine::SceneObject* EffectObj() const { return effectTrans.Get(); }

private:
    // Takes a fresh pool object when the held one was destroyed; false when there is none.
    bool EnsureObject();
    // The systems in and below the object, looked up once.
    void FindParticles();
    void Restart(bool state, const glm::vec3& pos);
    void StartTimer(float durTime);
    void CancelTimer();

    EffectPoolType effectPoolType;
    engine::Handle<engine::SceneObject> effectTrans;
    std::vector<engine::Handle<engine::ParticleSystem>> particles;
    bool particlesFound = false;
    std::shared_ptr<Timer> timer;
    bool isPlaying = false;
};

}  // namespace lumatrek
