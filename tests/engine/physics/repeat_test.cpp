/*
 * Checks that a whole engine run repeats: the same pile is played twice from one seed and the
 * state hashes must be equal, while another seed must give a different hash. The seed goes to the
 * engine, and the positions, turns, sizes and pushes are then drawn in a fixed order.
 */
#include <gtest/gtest.h>

#include "engine/base/random.h"
#include "engine/physics/physics_module.h"
#include "engine/scene/fields.h"
#include "tests/support/log_capture.h"
#include "tests/support/test_engine.h"

namespace velmora {
namespace {

// Drops seeded pieces into a walled box and shakes them once, as a level does.
uint64_t PlayPile(uint64_t seed) {
    TestEngine engine(540, 960, seed);
    engine.Get().AddModule(std::make_unique<PhysicsModule>());
    World& world = engine.GetWorld();
    const auto wall = [&world](Vec3 position, Vec3 size) {
        world.CreateObject("wall").GetTransform().SetPosition(position);
        // Relies on the object just created being the last root.
        world.Roots().back()->AddComponent<BoxCollider>().size = size;
    };
    wall({0, -0.5f, 0}, {8, 1, 12});
    // Half of the thickness is 0.25, so the inner face is at -4, flush with the floor's edge.
    wall({-4.25f, 4, 0}, {0.5f, 8, 12});
    wall({4.25f, 4, 0}, {0.5f, 8, 12});
    wall({0, 4, -6.25f}, {8, 8, 0.5f});
    wall({0, 4, 6.25f}, {8, 8, 0.5f});
    for (int i = 0; i < 60; ++i) {
        SceneObject& piece = world.CreateObject("piece");
        // Kept 1 from the walls, more than the 0.78 from centre to corner of the largest cube.
        piece.GetTransform().SetPosition(
            {Random::Range(-3.0f, 3.0f), Random::Range(1.0f, 6.0f), Random::Range(-5.0f, 5.0f)});
        piece.GetTransform().SetLocalEulerAngles(
            {Random::Range(0.0f, 360.0f), Random::Range(0.0f, 360.0f), 0});
        piece.AddComponent<BoxCollider>().size = Vec3(Random::Range(0.4f, 0.9f));
        piece.AddComponent<Rigidbody>();
    }
    engine.RunFor(1);
    // Bodies take their draws in the order found, so that order has to repeat too.
    for (Rigidbody* body : world.FindAll<Rigidbody>())
        body->AddForce({0, static_cast<float>(Random::Range(50, 300)), 0});
    engine.RunFor(2);
    return engine.Get().StateHash();
}

TEST(RepeatTest, TheSameSeedAndInputGiveTheSameStateHash) {
    LogCapture log;
    const uint64_t first = PlayPile(7);
    EXPECT_EQ(PlayPile(7), first);
    EXPECT_NE(PlayPile(8), first);
}

}  // namespace
}  // namespace velmora
