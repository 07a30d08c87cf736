/*
 * Emits particles and moves them until their lifetimes end. Each frame Simulate first ages and
 * moves the living ones, then works out how many the rate owes and passes that to Emit, which also
 * serves the bursts. Emission and living particles are separate: stopping ends only the first,
 * while deactivation ends both. Particles are kept oldest first, and their number stays within
 * maxParticles.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include <glm/gtc/constants.hpp>

#include "engine/Engine.h"
#include "engine/render/PropertyReader.h"
#include "engine/ui/Color.h"

namespace engine {

namespace {

float Draw(Random& random, const FloatRange& range) {
    return random.Range(range.min, range.max);
}

// Uniform over the unit sphere's surface.
glm::vec3 RandomDirection(Random& random) {
    // Equal slices of height cover equal areas of a sphere, so a uniform z favours no pole. The
    // ring is the radius at that height: z = 0.6 gives 0.8.
    const float z = random.Range(-1.0f, 1.0f);
    const float around = random.Range(0.0f, glm::two_pi<float>());
    const float ring = std::sqrt(std::max(0.0f, 1.0f - z * z));
    return {ring * std::cos(around), ring * std::sin(around), z};
}

}  // namespace

ParticleSystem::ParticleSystem() : Component(FrameHook::Frame) {
    particles.reserve(static_cast<size_t>(maxParticles));
}

void ParticleSystem::Play() {
    // A second call during emission neither restarts the cycle nor repeats the burst.
    if (emitting) return;
    emitting = true;
    cycleTime = 0.0f;
    rateOwed = 0.0f;
    Emit(burst);
}

void ParticleSystem::Stop() {
    // Living particles fly on, as Simulate moves them before it looks at this flag.
    emitting = false;
}

void ParticleSystem::Clear() {
    particles.clear();
}

void ParticleSystem::SetStartColor(const glm::vec4& color) {
    startColor = color;
    // Only the end's alpha is kept, so a fade set earlier survives. Living particles take the new
    // colours at their next move.
    endColor = glm::vec4(glm::vec3(color), endColor.a);
}

void ParticleSystem::SetMaxParticles(int count) {
    maxParticles = std::clamp(count, 0, maxParticlesLimit);
    // Shrinking cuts from the back, so the newest particles go.
    if (particles.size() > static_cast<size_t>(maxParticles))
        particles.resize(static_cast<size_t>(maxParticles));
    particles.reserve(static_cast<size_t>(maxParticles));
}

void ParticleSystem::Emit(int count) {
    // Undrawn particles would only cost time; emission still runs its cycle.
    if (!Engine::Current().IsDrawn()) return;
    const int room = maxParticles - static_cast<int>(particles.size());
    // What finds no room is dropped, not owed: with 95 of 100 alive, a request for 10 adds 5.
    count = std::min(count, room);
    if (count <= 0) return;
    const Transform& transform = OwnerTransform();
    const glm::vec3 origin = transform.WorldPosition();
    const glm::quat rotation = transform.WorldRotation();
    Random& random = Engine::Current().EffectsRandom();
    const float cosAngle = std::cos(glm::radians(angle));
    for (int i = 0; i < count; ++i) {
        glm::vec3 offset{0.0f};
        glm::vec3 direction{0.0f, 1.0f, 0.0f};
        switch (shape) {
            case EmitShape::Sphere:
                direction = RandomDirection(random);
                // The cube root fills the ball evenly by volume: a draw of 0.125 gives half the
                // radius, which encloses an eighth of the volume.
                offset = direction * radius * std::cbrt(random.Value01());
                break;
            case EmitShape::Cone: {
                // A uniform cosine spreads directions evenly over the cone's cap around local up.
                // An angle of 90 gives the upper half sphere, 180 the whole sphere.
                const float cosTilt = random.Range(cosAngle, 1.0f);
                const float sinTilt = std::sqrt(std::max(0.0f, 1.0f - cosTilt * cosTilt));
                const float around = random.Range(0.0f, glm::two_pi<float>());
                direction = {sinTilt * std::cos(around), cosTilt, sinTilt * std::sin(around)};
                // The square root fills the disc evenly by area: a draw of 0.25 gives half the
                // radius, which encloses a quarter of the disc.
                const float distance = radius * std::sqrt(random.Value01());
                const float spot = random.Range(0.0f, glm::two_pi<float>());
                offset = {distance * std::cos(spot), 0.0f, distance * std::sin(spot)};
                break;
            }
            case EmitShape::Box:
                // `box` holds full edge lengths, hence half to each side. The direction stays
                // local up.
                offset = {random.Range(-0.5f, 0.5f) * box.x, random.Range(-0.5f, 0.5f) * box.y,
                          random.Range(-0.5f, 0.5f) * box.z};
                break;
        }
        Particle particle;
        // Stored in world space, so particles already emitted do not follow the owner when it
        // moves or turns.
        particle.position = origin + rotation * offset;
        particle.velocity = rotation * direction * Draw(random, speed);
        particle.color = startColor;
        particle.size = Draw(random, size);
        particle.lifetime = Draw(random, lifetime);
        particles.push_back(particle);
    }
}

void ParticleSystem::OnActivated() {
    if (playOnAwake) Play();
}

void ParticleSystem::OnDeactivated() {
    // Stopping as well as clearing lets Play start afresh, burst included, at the next activation.
    Stop();
    Clear();
}

void ParticleSystem::OnFrame() {
    Simulate(Engine::Current().GetClock().FrameDelta());
}

void ParticleSystem::Move(float seconds) {
    const glm::vec3 fall{0.0f, gravity * seconds, 0.0f};
    for (Particle& particle : particles) {
        particle.age += seconds;
        // Velocity changes before position, so this step's gravity already counts in the move.
        // Gravity is added along world y, so a negative value pulls down.
        particle.velocity += fall;
        particle.position += particle.velocity * seconds;
        particle.color = glm::mix(startColor, endColor, particle.age / particle.lifetime);
    }
    // Stable, so the oldest stay first; in place, so the storage stays.
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void ParticleSystem::Simulate(float seconds) {
    if (seconds <= 0.0f) return;
    // Moving comes before emission, so new particles stay at their starting point until the next
    // step.
    if (!particles.empty()) Move(seconds);
    if (!emitting) return;
    // Without looping only the rest of the cycle emits: at 0.9 of a duration of 1, a step of 0.25
    // counts as 0.1.
    const float emitSeconds = looping ? seconds : std::min(seconds, std::max(0.0f, duration - cycleTime));
    rateOwed += rate * emitSeconds;
    const float whole = std::floor(rateOwed);
    // The fraction carries over, so low rates still emit: at 10 per second, steps of 0.04 owe 0.4,
    // 0.8, then 1.2, which emits one and keeps 0.2.
    rateOwed -= whole;
    // Never more than the cap, so a huge rate cannot overflow the count.
    Emit(static_cast<int>(std::min(whole, static_cast<float>(maxParticles))));
    cycleTime += seconds;
    if (cycleTime < duration) return;
    if (looping) {
        // The remainder keeps the rhythm across uneven steps: 2.5 with a duration of 1 leaves 0.5,
        // followed by one burst however many cycles passed. A zero duration cannot be divided by,
        // and bursts on every step.
        cycleTime = duration > 0.0f ? std::fmod(cycleTime, duration) : 0.0f;
        Emit(burst);
    } else {
        emitting = false;
    }
}

void ParticleSystem::Load(const nlohmann::json& properties) {
    const PropertyReader reader(properties, *this);
    playOnAwake = reader.Bool("playOnAwake", playOnAwake);
    looping = reader.Bool("looping", looping);
    duration = reader.Float("duration", duration, 0.0f);
    rate = reader.Float("rate", rate, 0.0f);
    burst = reader.Int("burst", burst, 0, maxParticlesLimit);
    lifetime = reader.Range("lifetime", lifetime, 0.0f);
    speed = reader.Range("speed", speed);
    size = reader.Range("size", size, 0.0f);
    gravity = reader.Float("gravity", gravity);
    startColor = reader.Color("startColor", startColor);
    // Read after "startColor", so without its own value the end is the new start colour faded to
    // nothing.
    endColor = reader.Color("endColor", glm::vec4(glm::vec3(startColor), 0.0f));
    shape = reader.Choice("shape", shape, emitShapeNames);
    radius = reader.Float("radius", radius, 0.0f);
    angle = reader.Float("angle", angle, 0.0f, 180.0f);
    box = reader.Vec3("box", box);
    // Goes through the setter, which also trims living particles and reserves the storage.
    SetMaxParticles(reader.Int("maxParticles", maxParticles, 0, maxParticlesLimit));
}

void ParticleSystem::Describe(nlohmann::json& summary) const {
    summary["playing"] = IsPlaying();
    summary["emitting"] = emitting;
    summary["particles"] = particles.size();
    summary["maxParticles"] = maxParticles;
    summary["startColor"] = FormatColor(startColor);
}

}  // namespace engine
