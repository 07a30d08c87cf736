// Particle effects on demand: shows an effect kind at a point for a while, taking a pooled instance that is
// no longer playing, and sends reward markers flying from a UI element to a target.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/object/Transform.h"
#include "src/core/CallBack.h"
#include "src/core/Singleton.h"
#include "src/gameplay/Effect.h"
#include "src/gameplay/PoolType.h"

namespace lumatrek {

class EffectManager final : public Singleton<EffectManager> {
public:
    // Plays an effect of the kind at world position `pos` for `durTime` seconds (0 or less: until stopped);
    // a new instance only while every instance of the kind is playing.
    void PlayEffect(EffectPoolType effectType, const glm::vec3& pos, float durTime);
    // As above, with the particles recoloured to `color` first.
    void PlayEffect(EffectPoolType effectType, const glm::vec3& pos, float durTime, const glm::vec4& color);
    // The first form after `delayTime` seconds of real time.
    void PlayEffect(EffectPoolType effectType, const glm::vec3& pos, float durTime, float delayTime);
    // Stops every playing effect of the kind.
    void StopEffect(EffectPoolType effectType);
    // Plays "coin", then flies `flyNum` markers (-1: one to four at random) of pool `poolType` from
    // `startTransform` by a scatter point to the world position `tarPos`, parking each when it lands;
    // `doneCallBack` follows the whole flight.
    void PlayDiamondEffect(engine::Transform* startTransform, const glm::vec3& tarPos, int32_t flyNum,
                           const CallBack& doneCallBack, PoolType poolType);
    // Destroys every effect pool in use and forgets every instance; the next effect of a kind starts afresh.
    void Dispose() override;

    // Instances of the kind, playing or not.
    [[nodiscard]] size_t EffectCount(EffectPoolType effectType) const;

protected:
    void Init() override;

private:
    friend class Singleton<EffectManager>;
    EffectManager() = default;

    // Restarts the first idle instance of the kind, or appends a new one.
    template <class... Color>
    void Play(EffectPoolType effectType, const glm::vec3& pos, float durTime, const Color&... color);

    // Instances keep their address: their timers call back into them.
    std::map<EffectPoolType, std::vector<std::unique_ptr<Effect>>> effectDic;
};

}  // namespace lumatrek
