/*
 * Steps particle emitters inside a small test engine and checks how many particles live, which
 * random values they get and what is drawn for them. ParticleWorld builds an engine with the
 * effects module, makes a template from YAML fields and instantiates it; tests then run fixed time
 * steps and read the emitter's particles. Steps such as 0.125 s are exact in binary, so births and
 * deaths fall on known frames.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/base/random.h"
#include "engine/effects/effects_module.h"
#include "engine/effects/particle_emitter.h"
#include "engine/scene/engine.h"
#include "tests/support/log_capture.h"
#include "tests/support/test_engine.h"

namespace velmora {
namespace {

// One emitter built from `fields` (YAML lines of the component), stepped by an effects module.
class ParticleWorld {
public:
    // The module and the component type are registered before the template is instantiated, since
    // the YAML names the type. The fields are pasted under the list item, so each line needs four
    // spaces of indent and a line break at its end.
    explicit ParticleWorld(const std::string& fields, uint64_t seed = 1) : engine(540, 960, seed) {
        engine.Get().AddModule(std::make_unique<EffectsModule>());
        RegisterEffectComponents();
        engine.GetWorld().AddTemplate(
            "Sparks", DataNode::Parse("components:\n  - type: ParticleEmitter\n" + fields, "Sparks.yaml"));
        emitter = engine.GetWorld().Instantiate("Sparks").GetComponent<ParticleEmitter>();
    }

    // Declared first, so it is built before the engine and destroyed after it, and catches what
    // the engine logs in between.
    LogCapture log;
    TestEngine engine;
    ParticleEmitter* emitter = nullptr;
};

// Ranges rather than fixed values make the particles depend on the random stream, so a change of
// seed shows. The text ends in a line break, so further fields can be appended.
constexpr const char* kSpray = R"(
    rateOverTime: 40
    startLifetime: [0.5, 1.5]
    startSpeed: [1, 3]
    startSize: [0.1, 0.3]
    startColor: {min: "#ff0000", max: "#ffff00"}
    gravity: [0, -9.8, 0]
    shape: {kind: sphere, radius: 0.5}
)";

// Compares exactly and in order: the same seed must repeat the same bits, not just similar values.
bool Same(const std::vector<Particle>& a, const std::vector<Particle>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (a[i].position != b[i].position || a[i].velocity != b[i].velocity ||
            a[i].lifetime != b[i].lifetime || a[i].size != b[i].size || !(a[i].color == b[i].color))
            return false;
    }
    return true;
}

TEST(ParticleEmitterTest, TheSameSeedGivesTheSameParticlesWhateverTheSharedStreamDoes) {
    std::vector<Particle> first;
    {
        ParticleWorld sparks(kSpray);
        sparks.engine.Run(30, 1.0 / 60);
        // A copy, because the emitter goes away with its world at the end of this block. At 40 a
        // second, half a second gives about 20 particles, and the shortest lifetime is 0.5 s; the
        // check below keeps later comparisons from passing on nearly empty lists.
        first = sparks.emitter->Particles();
        ASSERT_GT(first.size(), 10u);
    }
    {
        ParticleWorld again(kSpray);
        for (int frame = 0; frame < 30; ++frame) {
            // An emitter that used the shared stream would get other values after this draw, and
            // the comparison would fail.
            Random::Value();  // game code drawing from the shared stream
            again.engine.Run(1, 1.0 / 60);
        }
        EXPECT_TRUE(Same(again.emitter->Particles(), first)) << "a restart repeats the run";
    }
    {
        ParticleWorld other(kSpray, 2);
        other.engine.Run(30, 1.0 / 60);
        EXPECT_FALSE(Same(other.emitter->Particles(), first)) << "another run seed gives other particles";
    }
    {
        ParticleWorld twins(kSpray);
        // A second copy of the same template in the same world; its stream must differ although
        // seed and fields are equal.
        const auto* twin = twins.engine.GetWorld().Instantiate("Sparks").GetComponent<ParticleEmitter>();
        twins.engine.Run(30, 1.0 / 60);
        EXPECT_FALSE(Same(twin->Particles(), twins.emitter->Particles()))
            << "copies at one path still differ";
    }
    std::vector<Particle> seven;
    for (const uint64_t runSeed : {3, 4}) {
        // The first pass stores the particles and the second, under another run seed, must match
        // them.
        ParticleWorld pinned(std::string(kSpray) + "    randomSeed: 7\n", runSeed);
        pinned.engine.Run(30, 1.0 / 60);
        if (seven.empty()) {
            seven = pinned.emitter->Particles();
        } else {
            EXPECT_TRUE(Same(pinned.emitter->Particles(), seven)) << "a seed of its own ignores the run's";
        }
    }
}

TEST(ParticleEmitterTest, BurstsFireOncePerCycleAndRateAddsUp) {
    struct Case {
        std::string fields;
        std::vector<size_t> counts;  // after 0.25, 0.75 and 1.25 s
        bool playingAtEnd;
    };
    // Lifetimes of 10 s outlast the run, so no particle dies and the counts are totals emitted.
    const std::string bursts =
        "    rateOverTime: 0\n    startLifetime: 10\n    duration: 1\n"
        "    bursts: [{time: 0, count: 5}, {time: 0.5, count: 3}]\n";
    // With looping, the burst at time 0 fires again at 1 s: 5, 8, then 13. Without it the emitter
    // ends at 1 s and stays at 8. A rate of 8 gives 2, 6 and 8 for the same reason, and a rate of
    // 1000 is held at maxParticles.
    const std::vector<Case> cases = {
        {bursts + "    looping: true\n", {5, 8, 13}, true},
        {bursts + "    looping: false\n", {5, 8, 8}, false},
        {"    rateOverTime: 8\n    startLifetime: 10\n    duration: 1\n    looping: false\n",
         {2, 6, 8},
         false},
        {"    rateOverTime: 1000\n    startLifetime: 10\n    maxParticles: 20\n", {20, 20, 20}, true},
    };
    for (const Case& c : cases) {
        ParticleWorld sparks(c.fields);
        std::vector<size_t> counts;
        sparks.engine.Run(2, 0.125);
        counts.push_back(sparks.emitter->Particles().size());
        sparks.engine.Run(4, 0.125);
        counts.push_back(sparks.emitter->Particles().size());
        sparks.engine.Run(4, 0.125);
        counts.push_back(sparks.emitter->Particles().size());
        EXPECT_EQ(counts, c.counts) << c.fields;
        EXPECT_EQ(sparks.emitter->IsPlaying(), c.playingAtEnd) << c.fields;
    }
}

TEST(ParticleEmitterTest, ParticlesDieAtTheirLifetimeAndAStoppedEmitterDiesWithThem) {
    ParticleWorld sparks("    rateOverTime: 16\n    startLifetime: 0.5\n");
    sparks.engine.Run(8, 0.125);
    EXPECT_EQ(sparks.emitter->Particles().size(), 8u) << "two a step, each living four steps";
    for (const Particle& particle : sparks.emitter->Particles()) EXPECT_LT(particle.age, 0.5f);
    sparks.emitter->Stop();
    // Stop ends emission but leaves living particles alone. A lifetime is four steps, so after
    // three the newest pair remains, and the fourth removes it.
    sparks.engine.Run(3, 0.125);
    EXPECT_FALSE(sparks.emitter->IsPlaying());
    EXPECT_TRUE(sparks.emitter->StillAlive()) << "the last ones still live";
    sparks.engine.Run(1, 0.125);
    EXPECT_TRUE(sparks.emitter->Particles().empty());
    EXPECT_FALSE(sparks.emitter->StillAlive());

    sparks.emitter->Play();
    sparks.engine.Run(2, 0.125);
    EXPECT_EQ(sparks.emitter->Particles().size(), 4u);
    // Clear empties the list at once, without waiting for a step.
    sparks.emitter->Clear();
    EXPECT_TRUE(sparks.emitter->Particles().empty());
}

TEST(ParticleEmitterTest, DrawsOverLifetimeInTheChosenSpace) {
    // A single particle with no speed, born in a box of no size, stays exactly where it was
    // emitted. Halfway through its life its size is 2 * 0.5 = 1 and its alpha 0.5, while the green
    // of 0x80 keeps its 128 / 255.
    const std::string common = R"(
    rateOverTime: 0
    bursts: [{time: 0, count: 1}]
    startLifetime: 1
    startSpeed: 0
    startSize: 2
    startColor: "#ff8000"
    colorOverLifetime: [[0, "#ffffff"], [1, "#ffffff00"]]
    sizeOverLifetime: [[0, 1, -1, -1], [1, 0, -1, -1]]
    shape: {kind: box, box: 0}
    additive: true
)";
    for (const std::string space : {"local", "world"}) {
        ParticleWorld sparks(common + "    simulationSpace: " + space + "\n");
        sparks.engine.Run(1, 0.25);  // emitted at the origin
        // The move comes after the birth. A local particle is carried along to x = 4; a world
        // particle stays at 0.
        sparks.emitter->GetTransform().SetPosition({4, 0, 0});
        sparks.engine.Run(2, 0.25);  // half its life
        std::vector<ParticleDraw> draws;
        EffectsModule::CollectParticles(draws);
        ASSERT_EQ(draws.size(), 1u);
        ASSERT_EQ(draws[0].billboards.size(), 1u);
        const Billboard& billboard = draws[0].billboards[0];
        EXPECT_EQ(draws[0].blend, Blend::Additive);
        EXPECT_NEAR(billboard.size.x, 1, 1e-5f) << space;
        EXPECT_NEAR(billboard.color.a, 0.5f, 1e-5f) << space;
        EXPECT_NEAR(billboard.color.g, 128 / 255.0f, 1e-3f) << space;
        EXPECT_NEAR(billboard.center.x, space == "local" ? 4 : 0, 1e-5f) << space << " particles";
    }
}

}  // namespace
}  // namespace velmora
