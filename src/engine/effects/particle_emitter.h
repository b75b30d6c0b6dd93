#pragma once

#include <string>
#include <vector>

#include "engine/animation/curve.h"
#include "engine/base/random.h"
#include "engine/effects/effect_values.h"
#include "engine/render/draw_list.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"

namespace velmora {

enum class EmitterShape { Cone, Sphere, Circle, Box };
// Local particles move with the emitter; world ones stay where they were let go.
enum class SimulationSpace { Local, World };

template <>
struct FieldTraits<EmitterShape> {
    static void Read(const DataNode& node, BindContext&, EmitterShape& value);  // cone, sphere, circle, box
};
template <>
struct FieldTraits<SimulationSpace> {
    static void Read(const DataNode& node, BindContext&, SimulationSpace& value);  // local, world
};

struct ParticleBurst {
    float time = 0;  // seconds into each cycle
    int count = 0;

    static void Describe(RecordBuilder<ParticleBurst>& record) {
        record.Field("time", &ParticleBurst::time).Field("count", &ParticleBurst::count);
    }
};

// Where particles start, in the emitter's space. A cone opens along +z by `angle` degrees from a disc
// of `radius`; sphere and circle (in the xy plane) send them outward; a box sends them along +z.
struct ParticleShape {
    EmitterShape kind = EmitterShape::Cone;
    float angle = 25;
    float radius = 1;
    Vec3 box{1, 1, 1};

    static void Describe(RecordBuilder<ParticleShape>& record) {
        record.Field("kind", &ParticleShape::kind)
            .Field("angle", &ParticleShape::angle)
            .Field("radius", &ParticleShape::radius)
            .Field("box", &ParticleShape::box);
    }
};

// What a `ParticleEmitter` reads from its template; each is a field of the same name.
struct ParticleSettings {
    float duration = 5;  // one cycle of emission
    bool looping = true;
    bool playOnAwake = true;
    FloatRange startLifetime{5, 5};
    FloatRange startSpeed{5, 5};
    FloatRange startSize{1, 1};
    ColorRange startColor;
    Vec3 gravity{0, 0, 0};    // an acceleration, in the simulation space's units
    float rateOverTime = 10;  // particles a second
    std::vector<ParticleBurst> bursts;
    ParticleShape shape;
    ColorGradient colorOverLifetime;  // times the start colour, over 0..1 of a life
    Curve sizeOverLifetime;           // times the start size; 1 when empty
    SimulationSpace simulationSpace = SimulationSpace::Local;
    int maxParticles = 1000;
    int randomSeed = 0;   // 0: made from the engine's seed and the emitter's path
    std::string texture;  // a sprite name; "" for plain white
    bool additive = false;
    int renderQueue = 3000;
};

struct Particle {
    Vec3 position;  // in the simulation space
    Vec3 velocity;
    float age = 0;
    float lifetime = 1;
    float size = 1;
    Color color;
};

// Emits and moves particles in the frame's animation phase, in scaled time. Its random numbers come
// from a stream of its own, so the same seed gives the same particles whatever else the game draws.
class ParticleEmitter : public Component, public ParticleSettings {
public:
    // How fast it plays against scaled time, 1 being its own pace; set at run time, not by templates.
    float playbackSpeed = 1;

    static void Describe(TypeBuilder<ParticleEmitter>& type);

    // Starts emitting from the cycle's beginning; live particles stay.
    void Play();
    // Ends emission; live particles play out their lives.
    void Stop();
    void Clear() { particles_.clear(); }
    bool IsPlaying() const { return playing_; }
    // True while it emits or any particle lives.
    bool StillAlive() const { return playing_ || !particles_.empty(); }
    const std::vector<Particle>& Particles() const { return particles_; }
    // Seconds into the current cycle.
    float CycleTime() const { return cycleTime_; }

    // The animation phase's work.
    void Advance(float scaledDelta, float unscaledDelta);
    // The live particles as camera-facing quads in world space; empty when none is drawn.
    ParticleDraw BuildDraw() const;

    void OnCreated() override;

private:
    void Emit(int count);
    void EmitOver(float from, float to);

    RandomStream random_;
    std::vector<Particle> particles_;
    float cycleTime_ = 0;
    double owed_ = 0;  // fractions of a particle that the rate has owed so far
    bool playing_ = false;
};

}  // namespace velmora
