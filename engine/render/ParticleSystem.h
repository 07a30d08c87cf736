// A particle effect: emits particles from a shape around its object (a burst at the start of each cycle
// and a steady rate), moves them in world space under gravity on game time and fades their colour over
// their life. Random draws come from the engine's generator for effects, so a seeded run repeats exactly.
// When nothing is drawn the emission cycle runs on but no particle is made. Storage for
// `maxParticles` is kept from the start: emitting and dying never allocate. Nothing here draws; the
// platform renderer reads Particles().
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/object/Component.h"
#include "engine/render/FloatRange.h"

namespace engine {

// Sphere: from inside a ball of `radius`, outwards. Cone: from a disc of `radius` across the object's up
// axis, within `angle` degrees of that axis. Box: from inside a box of size `box`, along the up axis.
enum class EmitShape { Sphere, Cone, Box };

inline constexpr std::string_view emitShapeNames[] = {"Sphere", "Cone", "Box"};

class ParticleSystem final : public Component {
public:
    static constexpr std::string_view typeName = "ParticleSystem";
    [[nodiscard]] std::string_view TypeName() const override { return typeName; }

    static constexpr int maxParticlesLimit = 100000;

    struct Particle {
        glm::vec3 position{0.0f};
        glm::vec3 velocity{0.0f};
        glm::vec4 color{1.0f};
        float size = 0.0f;
        float age = 0.0f;
        float lifetime = 0.0f;
    };

    ParticleSystem();

    // Starts emitting at once with the cycle's burst; a system already emitting goes on unchanged.
    void Play();
    // Stops emitting; the live particles live out their lifetime.
    void Stop();
    // Removes the live particles; emission goes on if it was on.
    void Clear();
    // Emitting, or particles alive.
    [[nodiscard]] bool IsPlaying() const { return emitting || !particles.empty(); }
    [[nodiscard]] bool IsEmitting() const { return emitting; }
    // Emits up to `count` particles now, as many as the cap leaves room for.
    void Emit(int count);

    // The colour of new particles. The end colour takes the new hue and keeps its own alpha, so a
    // recoloured effect still fades the way it was made to.
    void SetStartColor(const glm::vec4& color);
    [[nodiscard]] glm::vec4 StartColor() const { return startColor; }
    [[nodiscard]] glm::vec4 EndColor() const { return endColor; }
    // Live particles beyond a lower cap are dropped.
    void SetMaxParticles(int count);
    [[nodiscard]] int MaxParticles() const { return maxParticles; }

    // Live particles, world positions; oldest first.
    [[nodiscard]] const std::vector<Particle>& Particles() const { return particles; }
    // The same, for a component that places particles itself.
    [[nodiscard]] std::span<Particle> EditParticles() { return particles; }

    bool playOnAwake = false;
    // Emission repeats every `duration` seconds; otherwise it ends after one cycle.
    bool looping = false;
    float duration = 1.0f;
    // Particles per second while emitting.
    float rate = 0.0f;
    // Particles at the start of each cycle.
    int burst = 0;
    FloatRange lifetime{1.0f, 1.0f};
    FloatRange speed{1.0f, 1.0f};
    FloatRange size{0.1f, 0.1f};
    // Acceleration along world Y, units per second squared (negative falls).
    float gravity = 0.0f;
    EmitShape shape = EmitShape::Sphere;
    float radius = 0.5f;
    // Half angle of the cone, degrees.
    float angle = 25.0f;
    glm::vec3 box{1.0f};

    // The fields above by name ("lifetime", "speed" and "size" as a number or [min, max]), plus
    // "startColor", "endColor" (left out: the start colour fading out) and "maxParticles".
    void Load(const nlohmann::json& properties) override;
    void Describe(nlohmann::json& summary) const override;

protected:
    void OnActivated() override;
    void OnDeactivated() override;
    void OnFrame() override;

private:
    void Simulate(float seconds);
    // Ages, moves and fades the live particles, dropping those whose life is over.
    void Move(float seconds);

    std::vector<Particle> particles;
    glm::vec4 startColor{1.0f};
    glm::vec4 endColor{1.0f, 1.0f, 1.0f, 0.0f};
    int maxParticles = 100;
    bool emitting = false;
    float cycleTime = 0.0f;
    // The fraction of a particle the rate has owed since the last one.
    float rateOwed = 0.0f;
};

}  // namespace engine
