/*
 * Simulates particles on the CPU and turns the live ones into billboards. OnCreated seeds the
 * emitter's random stream and may start it; Advance then ages, removes and moves particles before
 * EmitOver works out how many new ones the step owes and Emit makes them. BuildDraw reads the
 * result without changing it. Positions and velocities stay in the chosen simulation space until
 * they are drawn.
 */
#include "engine/effects/particle_emitter.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/sprite_frame.h"
#include "engine/base/run_static.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"

namespace velmora {
namespace {

// Emitters made so far in this run: two copies of one template at one path still differ.
RunStatic<uint64_t> emittersMade;

// FNV-1a over the path, mixed with the run's seed and the emitter's turn: the same from run to run.
uint64_t SeedFor(std::string_view path) {
    uint64_t hash = 1469598103934665603ull;
    for (const char c : path) hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    // The count goes up before it is used, so the first emitter mixes in 1 and not 0. Only
    // emitters without a seed of their own come here, so adding one shifts the seeds of those
    // created after it.
    hash ^= ++*emittersMade * 0xbf58476d1ce4e5b9ull;
    return hash ^ (Engine::Exists() ? Engine::Current().Settings().seed * 0x9e3779b97f4a7c15ull : 0);
}

}  // namespace

void FieldTraits<EmitterShape>::Read(const DataNode& node, BindContext&, EmitterShape& value) {
    const std::string& text = node.AsText();
    if (text == "cone") {
        value = EmitterShape::Cone;
    } else if (text == "sphere") {
        value = EmitterShape::Sphere;
    } else if (text == "circle") {
        value = EmitterShape::Circle;
    } else if (text == "box") {
        value = EmitterShape::Box;
    } else {
        node.Fail("expected cone, sphere, circle or box");
    }
}

void FieldTraits<SimulationSpace>::Read(const DataNode& node, BindContext&, SimulationSpace& value) {
    const std::string& text = node.AsText();
    if (text == "local") {
        value = SimulationSpace::Local;
    } else if (text == "world") {
        value = SimulationSpace::World;
    } else {
        node.Fail("expected local or world");
    }
}

void ParticleEmitter::Describe(TypeBuilder<ParticleEmitter>& type) {
    type.Field("duration", &ParticleSettings::duration)
        .Field("looping", &ParticleSettings::looping)
        .Field("playOnAwake", &ParticleSettings::playOnAwake)
        .Field("startLifetime", &ParticleSettings::startLifetime)
        .Field("startSpeed", &ParticleSettings::startSpeed)
        .Field("startSize", &ParticleSettings::startSize)
        .Field("startColor", &ParticleSettings::startColor)
        .Field("gravity", &ParticleSettings::gravity)
        .Field("rateOverTime", &ParticleSettings::rateOverTime)
        .Field("bursts", &ParticleSettings::bursts)
        .Field("shape", &ParticleSettings::shape)
        .Field("colorOverLifetime", &ParticleSettings::colorOverLifetime)
        .Field("sizeOverLifetime", &ParticleSettings::sizeOverLifetime)
        .Field("simulationSpace", &ParticleSettings::simulationSpace)
        .Field("maxParticles", &ParticleSettings::maxParticles)
        .Field("randomSeed", &ParticleSettings::randomSeed)
        .Field("texture", &ParticleSettings::texture)
        .Field("additive", &ParticleSettings::additive)
        .Field("renderQueue", &ParticleSettings::renderQueue);
}

void ParticleEmitter::OnCreated() {
    random_ = RandomStream(randomSeed != 0 ? static_cast<uint64_t>(randomSeed) : SeedFor(Path()));
    if (playOnAwake) Play();
}

// Emits nothing itself: the first particles come with the next Advance that has time to spend. The
// random stream is not seeded again, so a second Play carries on with new numbers.
void ParticleEmitter::Play() {
    playing_ = true;
    cycleTime_ = 0;
    owed_ = 0;
}

void ParticleEmitter::Stop() {
    playing_ = false;
}

// New particles are made last, so they are first drawn at their starting place with age 0 and
// begin to move one step later.
void ParticleEmitter::Advance(float scaledDelta, float) {
    const float delta = std::max(0.0f, scaledDelta * playbackSpeed);
    for (Particle& particle : particles_) particle.age += delta;
    // Removing the dead first frees room under maxParticles for this step's emission, and keeps
    // age below lifetime for BuildDraw.
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    for (Particle& particle : particles_) {
        // Velocity changes before position. From rest, a gravity of -10 over a step of 0.1 gives a
        // velocity of -1 and a move of -0.1 in that same step.
        particle.velocity += gravity * delta;
        particle.position += particle.velocity * delta;
    }
    if (!playing_ || delta <= 0) return;
    float left = delta;
    // Each pass reaches the cycle's end or uses up the step.
    for (int pass = 0; pass < 1000 && left > 0 && playing_; ++pass) {
        const float from = cycleTime_;
        const bool bounded = duration > 0;
        // With a duration of 5, a cycle time of 4.9 and a step of 0.3, the first pass covers 4.9
        // to 5 and, when looping, the second covers 0 to 0.2. A duration of 0 or less means one
        // endless cycle. The pass limit bounds the work when the duration is tiny beside the step.
        const float to = bounded ? std::min(from + left, duration) : from + left;
        EmitOver(from, to);
        left -= to - from;
        cycleTime_ = to;
        if (!bounded || to < duration) break;
        if (looping) {
            cycleTime_ = 0;
        } else {
            // What is left of the step is dropped, as the loop ends once playing_ is false.
            playing_ = false;
        }
    }
}

void ParticleEmitter::EmitOver(float from, float to) {
    for (const ParticleBurst& burst : bursts) {
        // The start counts and the end does not, so a burst on the border of two steps fires once.
        // In a bounded cycle a burst timed at the duration or later does not fire.
        if (burst.time >= from && burst.time < to) Emit(burst.count);
    }
    // The fraction is carried over: at 10 a second, steps of 0.016 owe 0.16 each, so the seventh
    // reaches 1.12, emits one particle and leaves 0.12.
    owed_ += static_cast<double>(std::max(0.0f, rateOverTime)) * (to - from);
    const int due = static_cast<int>(std::floor(owed_));
    owed_ -= due;
    Emit(due);
}

// Particles beyond maxParticles are dropped, not made up for later, since EmitOver has already
// taken them off what is owed.
void ParticleEmitter::Emit(int count) {
    const Transform& transform = GetTransform();
    for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles; ++i) {
        Vec3 position{0, 0, 0};
        Vec3 direction{0, 0, 1};
        // All three are drawn whatever the shape, in a fixed order, so changing the shape's kind
        // does not shift the picks of lifetime, speed, size and colour that follow.
        const float u = random_.Value();
        const float v = random_.Value();
        const float w = random_.Value();
        switch (shape.kind) {
            case EmitterShape::Cone: {
                // The square root spreads the starts evenly over the disc: a quarter of them, u up
                // to 0.25, fall within half the radius. The tilt grows with it, from straight
                // ahead at the centre to the full angle at the rim.
                const float reach = std::sqrt(u);
                const float around = 2 * kPi * v;
                const float tilt = shape.angle * kRadiansPerDegree * reach;
                position = Vec3(std::cos(around), std::sin(around), 0) * (shape.radius * reach);
                direction = {std::sin(tilt) * std::cos(around), std::sin(tilt) * std::sin(around),
                             std::cos(tilt)};
                break;
            }
            case EmitterShape::Sphere: {
                const float z = 2 * u - 1;
                // An even z with an even turn around it covers the sphere evenly. The max keeps
                // rounding from giving a negative number to the root. The cube root below fills
                // the volume evenly: a w of 0.125 lands at half the radius.
                const float ring = std::sqrt(std::max(0.0f, 1 - z * z));
                direction = {ring * std::cos(2 * kPi * v), ring * std::sin(2 * kPi * v), z};
                position = direction * (shape.radius * std::cbrt(w));
                break;
            }
            case EmitterShape::Circle:
                direction = {std::cos(2 * kPi * u), std::sin(2 * kPi * u), 0};
                position = direction * (shape.radius * std::sqrt(v));
                break;
            case EmitterShape::Box:
                position = (Vec3(u, v, w) - 0.5f) * shape.box;
                break;
        }
        Particle particle;
        // BuildDraw divides by the lifetime, so it must stay above zero.
        particle.lifetime = std::max(1e-4f, startLifetime.Pick(random_));
        const float speed = startSpeed.Pick(random_);
        particle.size = startSize.Pick(random_);
        particle.color = startColor.Pick(random_);
        particle.velocity = direction * speed;
        particle.position = position;
        if (simulationSpace == SimulationSpace::World) {
            particle.position = transform.TransformPoint(position);
            // Velocity is only rotated, so the emitter's position does not leak into it.
            particle.velocity = transform.Rotation() * particle.velocity;
        }
        particles_.push_back(particle);
    }
}

ParticleDraw ParticleEmitter::BuildDraw() const {
    ParticleDraw draw;
    if (particles_.empty()) return draw;
    const std::optional<SpriteFrame> frame = texture.empty() ? SpriteFrame{} : SpriteFrames::Find(texture);
    if (!frame) return draw;
    draw.texture = frame->texture;
    draw.blend = additive ? Blend::Additive : Blend::Alpha;
    draw.renderQueue = renderQueue;
    const Mat4& toWorld = GetTransform().LocalToWorld();
    draw.billboards.reserve(particles_.size());
    for (const Particle& particle : particles_) {
        const float life = particle.age / particle.lifetime;
        const float size = particle.size * (sizeOverLifetime.Empty() ? 1 : sizeOverLifetime.Evaluate(life));
        Billboard billboard;
        // World particles were placed when emitted; local ones go through the emitter's present
        // transform and so follow it. The size is not scaled by that transform in either space.
        billboard.center = simulationSpace == SimulationSpace::World
                               ? particle.position
                               : TransformPoint(toWorld, particle.position);
        billboard.size = {size, size};
        billboard.uv = frame->uv;
        billboard.color = particle.color * colorOverLifetime.Evaluate(life);
        draw.billboards.push_back(billboard);
    }
    return draw;
}

}  // namespace velmora
