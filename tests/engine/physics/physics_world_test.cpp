/*
 * Exercises the physics world directly, without scene or engine: each test builds its own world,
 * creates bodies from descriptions, steps it by hand and reads back positions, velocities,
 * contacts, sleep state and ray hits. Helpers supply the usual floor and unit crate, and step
 * until a body sleeps, since many tests need a settled scene before they disturb it. Contacts are
 * those of the latest step, so they are read between steps. Several tests query right after a
 * change with no step between, to prove that it takes effect at once. The last test covers the
 * hull builder on its own.
 */
#include "engine/physics/physics_world.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/physics/convex_hull.h"
#include "tests/engine/physics/pile_scene.h"

namespace velmora {
namespace {

// Must agree with the world's fixed step of 0.02 s, since loops below turn seconds into step
// counts with it.
constexpr int kStepsPerSecond = 50;

// `top` is the height of the upper face: the centre sits half a thickness lower, so a top of -5
// gives a centre of -5.5. Mass 0 keeps the body fixed.
BodyId AddFloor(PhysicsWorld& world, float top = 0) {
    return world.CreateBody(
        {.shape = ShapeDesc::Box({10, 0.5f, 10}), .mass = 0, .position = {0, top - 0.5f, 0}});
}

// A cube of side 1, so one created at height 0.5 just rests on a floor whose top is 0.
BodyId AddCrate(PhysicsWorld& world, Vec3 position) {
    return world.CreateBody({.shape = ShapeDesc::Box(Vec3{0.5f}), .position = position});
}

// Steps until `body` sleeps; false if it is still awake after `seconds`.
bool StepUntilAsleep(PhysicsWorld& world, BodyId body, float seconds = 10) {
    // The step comes before the check, so even a body already asleep is stepped once. The default
    // 10 seconds allow 500 steps.
    for (int i = 0; i < seconds * kStepsPerSecond; ++i) {
        world.Step();
        if (world.IsSleeping(body)) return true;
    }
    return false;
}

int CountPhase(const PhysicsWorld& world, ContactPhase phase) {
    int count = 0;
    // The comparison adds 1 for a match and 0 otherwise.
    for (const ContactEvent& event : world.Contacts()) count += event.phase == phase;
    return count;
}

struct PileCase {
    int pieces;
    uint64_t seed;
};

class PileTest : public testing::TestWithParam<PileCase> {};

// Steps the pile until no piece is awake or 15 seconds, 750 steps, have passed, then checks that
// each piece's position is strictly inside the room. A piece squeezed through a wall or the floor
// would fail the second part even if it slept.
TEST_P(PileTest, FallsAsleepInsideTheWalls) {
    PhysicsWorld world;
    PileScene scene = BuildPile(world, GetParam().pieces, GetParam().seed);
    int steps = 0;
    // Counts afresh at each call, so a piece woken again by a neighbour is noticed.
    auto awake = [&] {
        int count = 0;
        for (BodyId piece : scene.pieces) count += !world.IsSleeping(piece);
        return count;
    };
    // `steps` is declared outside the loop so that the failure message can tell how long the run
    // took.
    for (; steps < 15 * kStepsPerSecond && awake() > 0; ++steps) world.Step();
    EXPECT_EQ(awake(), 0) << "after " << steps << " steps";
    for (BodyId piece : scene.pieces) {
        Vec3 p = world.Position(piece);
        EXPECT_TRUE(p.x > scene.inside.min.x && p.x < scene.inside.max.x && p.z > scene.inside.min.z &&
                    p.z < scene.inside.max.z && p.y > scene.inside.min.y && p.y < scene.inside.max.y)
            << "piece " << world.UserData(piece) << " at " << p.x << ", " << p.y << ", " << p.z;
    }
}

INSTANTIATE_TEST_SUITE_P(Piles, PileTest,
                         testing::Values(PileCase{30, 1}, PileCase{150, 7}, PileCase{150, 8}),
                         [](const auto& info) {
                             // GoogleTest allows only letters, digits and underscores in these
                             // names and needs them unique, hence a form such as Pieces150Seed7.
                             return "Pieces" + std::to_string(info.param.pieces) + "Seed" +
                                    std::to_string(info.param.seed);
                         });

TEST(PhysicsWorldTest, SameSeedAndInputsRepeatTheRunExactly) {
    // Each call builds a new world, so nothing carries over between runs. Hashes are taken after
    // steps 29, 59, 89, 119 and 149, five in all, so a mismatch also shows in which stretch of 30
    // steps two runs parted.
    auto run = [](uint64_t seed) {
        PhysicsWorld world;
        PileScene scene = BuildPile(world, 150, seed);
        std::vector<uint64_t> hashes;
        for (int step = 0; step < 150; ++step) {
            // A single push and a 20-step drive bring outside input into the run, so that
            // repeating covers more than free fall.
            if (step == 60) world.AddForce(scene.pieces[3], {0, 400, 0});
            if (step >= 80 && step < 100) world.DriveTo(scene.pieces[10], {0, 6, 0}, 50);
            world.Step();
            if (step % 30 == 29) hashes.push_back(world.StateHash());
        }
        return hashes;
    };
    std::vector<uint64_t> first = run(3);
    EXPECT_EQ(run(3), first);
    // Comparing the last hash is enough here: another seed gives other stones, whose state should
    // still differ at the end.
    EXPECT_NE(run(4).back(), first.back());
}

// Drops a crate from 1.5 above the floor and counts the contact phases over two seconds, then
// lifts it away to see the end of the touch. The contact must begin once and then be reported as
// staying on each later step.
TEST(PhysicsWorldTest, TouchBeginsAndEndsOnceEach) {
    PhysicsWorld world;
    BodyId floor = AddFloor(world);
    BodyId crate = AddCrate(world, {0, 2, 0});
    int begins = 0, stays = 0, stepsSinceBegin = 0;
    for (int i = 0; i < 2 * kStepsPerSecond; ++i) {
        world.Step();
        // Counted before the events are read, so the step of the first touch is left out and the
        // total equals the number of stays expected.
        if (begins > 0) ++stepsSinceBegin;
        for (const ContactEvent& event : world.Contacts()) {
            EXPECT_EQ(event.a, floor);
            EXPECT_EQ(event.b, crate);
            EXPECT_NE(event.phase, ContactPhase::End);
            if (event.phase == ContactPhase::Begin) {
                ++begins;
                EXPECT_LT(event.normal.y, -0.99f) << "from the crate toward the floor";
                // Falling 1.5 gives about sqrt(2 * 9.81 * 1.5) = 5.4, well over the bound; at that
                // speed one step covers about 0.11, which explains the tolerance on the point
                // below.
                EXPECT_GT(event.relativeVelocity.y, 3.0f) << "the floor rises toward the falling crate";
                EXPECT_NEAR(event.point.y, 0, 0.15f) << "on the crate, a step's fall deep";
            }
            stays += event.phase == ContactPhase::Stay;
        }
    }
    EXPECT_EQ(begins, 1);
    EXPECT_EQ(stays, stepsSinceBegin);

    // At height 5 the crate's underside is 4.5 above the floor, too far to land again in the two
    // steps that follow. The first must report the end and the second nothing.
    world.SetPosition(crate, {0, 5, 0});
    world.Step();
    ASSERT_EQ(world.Contacts().size(), 1u);
    EXPECT_EQ(world.Contacts()[0].phase, ContactPhase::End);
    world.Step();
    EXPECT_TRUE(world.Contacts().empty());
}

TEST(PhysicsWorldTest, ContactsComeInPairOrder) {
    PhysicsWorld world;
    AddFloor(world);
    // Crates stand 1.5 apart and are 1 wide, so they meet the floor but not each other. Odd ones
    // start 0.3 higher and land later, so events kept in order of arrival would come out unsorted.
    for (int i = 0; i < 6; ++i) AddCrate(world, {i * 1.5f - 4, 0.6f + (i % 2) * 0.3f, 0});
    for (int i = 0; i < 30; ++i) world.Step();
    const std::vector<ContactEvent>& events = world.Contacts();
    ASSERT_EQ(events.size(), 6u);
    for (size_t i = 1; i < events.size(); ++i) {
        // Pairs compare by first index, then by second, and the strict test also rules out a pair
        // reported twice.
        EXPECT_LT(std::pair(events[i - 1].a.index, events[i - 1].b.index),
                  std::pair(events[i].a.index, events[i].b.index));
    }
}

TEST(PhysicsWorldTest, RaycastAllSortsHitsAndFiltersLayers) {
    PhysicsWorld world;
    auto box = [&](float x, uint32_t layer) {
        return world.CreateBody(
            {.shape = ShapeDesc::Box(Vec3{0.5f}), .mass = 0, .position = {x, 0, 0}, .layer = layer});
    };
    // Created out of order of distance, so hits returned in creation order would fail.
    BodyId far = box(6, 0);
    BodyId near = box(2, 0);
    BodyId middle = box(4, 3);
    // The direction has length 2 on purpose: distances must come out in world units, 1.5 to the
    // face of the nearest box, not 0.75.
    Ray ray{{0, 0, 0}, {2, 0, 0}};

    std::vector<RayHit> hits = world.RaycastAll(ray, 10);
    ASSERT_EQ(hits.size(), 3u);
    BodyId order[] = {near, middle, far};
    float distances[] = {1.5f, 3.5f, 5.5f};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(hits[i].body, order[i]);
        EXPECT_NEAR(hits[i].distance, distances[i], 0.01f);
        EXPECT_NEAR(hits[i].point.x, distances[i], 0.01f);
        EXPECT_NEAR(hits[i].normal.x, -1, 0.01f);
    }

    // The mask has one bit per layer. Clearing bit 3 hides the middle box, and setting that bit
    // alone, further down, lets the ray pass the nearest one.
    hits = world.RaycastAll(ray, 10, ~(1u << 3));
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[1].body, far);
    // The second box starts at 3.5, beyond this range of 3.
    EXPECT_EQ(world.RaycastAll(ray, 3).size(), 1u);
    EXPECT_EQ(world.Raycast(ray, 10, 1u << 3)->body, middle);
    // A direction of zero length gives no hit rather than an error.
    EXPECT_FALSE(world.Raycast({{0, 0, 0}, {0, 0, 0}}, 10));
    EXPECT_FALSE(world.Raycast({{0, 0, 0}, {-1, 0, 0}}, 10));
}

TEST(PhysicsWorldTest, HullSurfaceStaysWhereItsPointsPutItAtAnyScale) {
    std::vector<Vec3> cube;
    // The three low bits of `i` pick the sign of x, y and z, which yields the eight corners.
    for (int i = 0; i < 8; ++i)
        cube.emplace_back(i & 1 ? 0.5f : -0.5f, i & 2 ? 0.5f : -0.5f, i & 4 ? 0.5f : -0.5f);
    PhysicsWorld world;
    BodyId hull = world.CreateBody({.shape = ShapeDesc::Hull(cube), .mass = 0});
    // Starts 5 before the centre and meets the face at -0.5 after 4.5. Tripling the depth moves
    // that face to -1.5, so the distance drops to 3.5. The offset in x and y keeps the ray off the
    // cube's axis.
    Ray ray{{0.1f, 0.2f, -5}, {0, 0, 1}};
    EXPECT_NEAR(world.Raycast(ray, 10)->distance, 4.5f, 0.01f);
    world.SetScale(hull, {1, 1, 3});
    EXPECT_NEAR(world.Raycast(ray, 10)->distance, 3.5f, 0.1f);
}

// Moves a fixed body and a sleeping one, then casts rays without stepping. Both kinds matter,
// since neither is being moved by the simulation when its position is written.
TEST(PhysicsWorldTest, RaysSeeATeleportAtOnce) {
    PhysicsWorld world;
    BodyId box = world.CreateBody({.shape = ShapeDesc::Box(Vec3{0.5f}), .mass = 0, .position = {5, 0, 0}});
    BodyId crate = AddCrate(world, {-5, 0, 0});
    // Without gravity the crate hangs still in the air and can fall asleep with nothing under it.
    world.SetGravity(crate, false);
    for (int i = 0; i < 40; ++i) world.Step();
    ASSERT_TRUE(world.IsSleeping(crate));

    Ray along{{0, 0, 0}, {1, 0, 0}};
    ASSERT_TRUE(world.Raycast(along, 20));
    world.SetPosition(box, {0, 5, 0});
    world.SetPosition(crate, {0, -5, 0});
    // The old place must be empty as well, not just the new one filled.
    EXPECT_FALSE(world.Raycast(along, 20));
    std::optional<RayHit> up = world.Raycast({{0, 0, 0}, {0, 1, 0}}, 20);
    ASSERT_TRUE(up);
    EXPECT_EQ(up->body, box);
    EXPECT_NEAR(up->distance, 4.5f, 0.01f);
    std::optional<RayHit> down = world.Raycast({{0, 0, 0}, {0, -1, 0}}, 20);
    ASSERT_TRUE(down);
    EXPECT_EQ(down->body, crate);
    // Writing a position wakes the body.
    EXPECT_FALSE(world.IsSleeping(crate));
}

TEST(PhysicsWorldTest, FreezingAnAxisZeroesItsVelocity) {
    PhysicsWorld world;
    BodyId ball = world.CreateBody({.shape = ShapeDesc::Sphere(0.5f), .position = {0, 3, 0}});
    world.SetLinearVelocity(ball, {1, 2, 3});
    world.SetAngularVelocity(ball, {4, 5, 6});
    // Freezing clears the chosen parts at once, y of the linear velocity and x and z of the
    // angular one, and leaves the others as they were.
    world.SetFreeze(ball, {.position = {false, true, false}, .rotation = {true, false, true}});
    EXPECT_EQ(world.LinearVelocity(ball), Vec3(1, 0, 3));
    EXPECT_EQ(world.AngularVelocity(ball), Vec3(0, 5, 0));

    // Neither gravity nor a push moves it along the frozen axis; writing the position still does.
    world.AddImpulse(ball, {0, 10, 0});
    for (int i = 0; i < 10; ++i) world.Step();
    // Compared exactly: ten steps of gravity and an impulse may not cause even a rounding drift.
    EXPECT_EQ(world.Position(ball).y, 3);
    EXPECT_EQ(world.LinearVelocity(ball).y, 0);
    world.SetPosition(ball, {0, 1, 0});
    EXPECT_EQ(world.Position(ball).y, 1);
}

TEST(PhysicsWorldTest, ForceActsAsAnImpulseOverOneStepAndWakes) {
    PhysicsWorld world;
    AddFloor(world);
    BodyId crate =
        world.CreateBody({.shape = ShapeDesc::Box(Vec3{0.5f}), .mass = 2, .position = {0, 0.5f, 0}});
    ASSERT_TRUE(StepUntilAsleep(world, crate));
    world.AddForce(crate, {0, 1000, 0});
    EXPECT_FALSE(world.IsSleeping(crate));
    // 1000 * 0.02 / 2 = 10, read before any step, so the force has to reach the velocity at the
    // call itself.
    EXPECT_NEAR(world.LinearVelocity(crate).y, 1000 * PhysicsWorld::kStep / 2, 1e-4f);
    world.Step();
    EXPECT_GT(world.Position(crate).y, 0.55f);
}

// A ball set rolling keeps on over the floor without rolling friction, and comes to rest with it.
TEST(PhysicsWorldTest, RollingFrictionBringsARollingBallToRest) {
    // Indexed by `resisting`: entry 0 is the run without rolling friction, entry 1 the run with
    // it.
    float travelled[2] = {};
    for (const int resisting : {0, 1}) {
        PhysicsWorld world;
        world.CreateBody({.shape = ShapeDesc::Box({10, 0.5f, 10}),
                          .mass = 0,
                          .position = {0, -0.5f, 0},
                          .friction = 1,
                          .rollingFriction = resisting ? 0.1f : 0});
        BodyId ball = world.CreateBody({.shape = ShapeDesc::Sphere(0.5f),
                                        .position = {0, 0.5f, 0},
                                        .friction = 1,
                                        .rollingFriction = resisting ? 0.1f : 0,
                                        .angularDamping = 0});
        world.SetLinearVelocity(ball, {2, 0, 0});
        // A spin of 4 at radius 0.5 matches the speed of 2, and its sign makes the lowest point
        // stand still on the floor. The ball so rolls from the start, with no sliding to brake it.
        world.SetAngularVelocity(ball, {0, 0, -4});
        for (int i = 0; i < 2 * kStepsPerSecond; ++i) world.Step();
        travelled[resisting] = world.Position(ball).x;
        if (resisting) {
            EXPECT_LT(glm::length(world.LinearVelocity(ball)), 0.05f);
        }
    }
    // Two seconds at speed 2 would cover 4, and the bound leaves room for small losses.
    EXPECT_GT(travelled[0], 3.5f) << "rolling on freely";
    EXPECT_LT(travelled[1], 2) << "brought to rest";
}

enum class SupportGoes { Destroyed, Disabled, PassedThrough, MovedAway };

std::string SupportName(SupportGoes way) {
    // Indexed by the enum's value, so the names must keep the order of its entries.
    const char* names[] = {"Destroyed", "Disabled", "PassedThrough", "MovedAway"};
    return names[static_cast<int>(way)];
}

class SupportTest : public testing::TestWithParam<SupportGoes> {};

// A crate sleeps on a thin shelf whose top is at 0, then the shelf is taken away in one of four
// ways. Each must wake the crate, since a sleeping body would otherwise hang in the air.
TEST_P(SupportTest, SleepingBodyFallsWhenItsSupportGoes) {
    PhysicsWorld world;
    // Far below, so that the crate is still falling when it is checked and has had no chance to
    // settle again.
    AddFloor(world, -5);
    BodyId shelf =
        world.CreateBody({.shape = ShapeDesc::Box({1, 0.1f, 1}), .mass = 0, .position = {0, -0.1f, 0}});
    BodyId crate = AddCrate(world, {0, 0.5f, 0});
    ASSERT_TRUE(StepUntilAsleep(world, crate));
    switch (GetParam()) {
        case SupportGoes::Destroyed:
            world.DestroyBody(shelf);
            break;
        case SupportGoes::Disabled:
            world.SetEnabled(shelf, false);
            break;
        case SupportGoes::PassedThrough:
            world.SetContactResponse(shelf, false);
            break;
        case SupportGoes::MovedAway:
            // The shelf then spans 4 to 6 in x, clear of the crate, which ends at 0.5.
            world.SetPosition(shelf, {5, -0.1f, 0});
            break;
    }
    // In 0.4 s a body falls about 0.8, which takes the crate from 0.5 to below 0.
    for (int i = 0; i < 20; ++i) world.Step();
    EXPECT_FALSE(world.IsSleeping(crate));
    EXPECT_LT(world.Position(crate).y, 0);
}

INSTANTIATE_TEST_SUITE_P(Ways, SupportTest,
                         testing::Values(SupportGoes::Destroyed, SupportGoes::Disabled,
                                         SupportGoes::PassedThrough, SupportGoes::MovedAway),
                         [](const auto& info) { return SupportName(info.param); });

// Two stacked crates and one standing apart are put to sleep. Waking what the lower one touches
// must reach the upper one and stop there.
TEST(PhysicsWorldTest, WakingWhatABodyTouchesLeavesItAndTheRestAsleep) {
    PhysicsWorld world;
    AddFloor(world);
    BodyId lower = AddCrate(world, {0, 0.5f, 0});
    BodyId upper = AddCrate(world, {0, 1.5f, 0});
    BodyId apart = AddCrate(world, {5, 0.5f, 0});
    for (int i = 0; i < 10 * kStepsPerSecond && !(world.IsSleeping(upper) && world.IsSleeping(apart)); ++i)
        world.Step();
    ASSERT_TRUE(world.IsSleeping(lower) && world.IsSleeping(upper) && world.IsSleeping(apart));

    world.WakeTouching(lower);
    EXPECT_FALSE(world.IsSleeping(upper));
    EXPECT_TRUE(world.IsSleeping(lower));
    EXPECT_TRUE(world.IsSleeping(apart));
}

TEST(PhysicsWorldTest, MovingBodiesOnLayersSetApartPassThroughEachOtherOntoTheFloor) {
    PhysicsWorld world;
    // Contact between layers 0 and 8 is switched off. The crates and the floor use the default
    // layer, and the floor must still hold the body on layer 8.
    world.SetLayersApart(0, 8, true);
    BodyId floor = AddFloor(world);
    BodyId lower = AddCrate(world, {0, 0.5f, 0});
    // Starts with its underside at 1.1, just over the lower crate, and only 0.4 to the side, so it
    // would land on that crate if the layers still met.
    BodyId upper =
        world.CreateBody({.shape = ShapeDesc::Box(Vec3{0.5f}), .position = {0.4f, 1.6f, 0}, .layer = 8});
    for (int i = 0; i < kStepsPerSecond; ++i) {
        world.Step();
        for (const ContactEvent& event : world.Contacts()) ASSERT_TRUE(event.a == floor || event.b == floor);
    }
    // Equal heights with centres 0.4 apart mean that the two unit cubes overlap.
    EXPECT_NEAR(world.Position(upper).y, 0.5f, 0.05f);
    EXPECT_NEAR(world.Position(lower).y, 0.5f, 0.05f);

    // Back on a common layer, the two meet again and push each other apart.
    world.SetLayer(upper, 0);
    for (int i = 0; i < kStepsPerSecond; ++i) world.Step();
    // Cubes of side 1 pushed out side by side end about 1 apart, up from 0.4.
    EXPECT_GT(glm::length(world.Position(upper) - world.Position(lower)), 0.9f);
    // Layers run from 0 to 31, so 32 is the first one refused.
    EXPECT_THROW(world.SetLayersApart(0, 32, true), std::invalid_argument);
}

TEST(PhysicsWorldTest, WithoutContactResponseABodyPassesUnseenAndTouchesAnewWhenBack) {
    PhysicsWorld world;
    BodyId floor = AddFloor(world);
    BodyId crate = AddCrate(world, {0, 0.5f, 0});
    ASSERT_TRUE(StepUntilAsleep(world, crate));
    // A resting contact is still reported as staying once the crate is asleep.
    ASSERT_EQ(CountPhase(world, ContactPhase::Stay), 1);

    world.SetContactResponse(crate, false);
    EXPECT_FALSE(world.ContactResponse(crate));
    // The mask admits every layer, so the crate is skipped for its missing response alone. The ray
    // goes on to the floor, which is what makes the dereference valid.
    EXPECT_FALSE(world.Raycast({{0, 5, 0}, {0, -1, 0}}, 10, ~0u)->body == crate);
    world.Step();
    ASSERT_EQ(world.Contacts().size(), 1u);
    EXPECT_EQ(world.Contacts()[0].phase, ContactPhase::End);
    world.Step();
    EXPECT_TRUE(world.Contacts().empty());
    EXPECT_LT(world.Position(crate).y, 0.5f);

    // After two steps of falling the crate has sunk only about a hundredth into the floor, so it
    // touches again on the next step, and as a new contact.
    world.SetContactResponse(crate, true);
    world.Step();
    ASSERT_EQ(world.Contacts().size(), 1u);
    EXPECT_EQ(world.Contacts()[0].phase, ContactPhase::Begin);
    EXPECT_EQ(world.Contacts()[0].a, floor);
}

struct DriveCase {
    float speed;
    // A rider on a slow lift is carried along; a fast lift slips out from under it.
    bool carries;
};

class DriveTest : public testing::TestWithParam<DriveCase> {};

// Drives the lower of two stacked crates up by 3 and holds it there, checking its path at each
// step and that the rider is not thrown. After the last call the crate must fall like any other
// body.
TEST_P(DriveTest, MovesAtTheAskedSpeedWithoutFlingingNeighbours) {
    PhysicsWorld world;
    AddFloor(world);
    BodyId lifted = AddCrate(world, {0, 0.5f, 0});
    BodyId rider = AddCrate(world, {0, 1.5f, 0});
    ASSERT_TRUE(StepUntilAsleep(world, rider));

    const float speed = GetParam().speed, rise = 3;
    // The number of steps the climb takes: 3 / (5 * 0.02) = 30 at speed 5, and 3 at speed 50. From
    // then on the expected velocity is 0.
    const int moving = static_cast<int>(std::round(rise / (speed * PhysicsWorld::kStep)));
    float riderTop = 0, riderFastest = 0;
    for (int i = 0; i < 2 * kStepsPerSecond; ++i) {
        // Asked for anew before each step, also after arrival, because that is what holds the
        // crate up against gravity.
        world.DriveTo(lifted, {0, 0.5f + rise, 0}, speed);
        world.Step();
        // The crate advances `speed` times the step until the rise is reached; at speed 5 that is
        // 0.6 after the first step and 3.5 from the thirtieth.
        float expected = 0.5f + std::min(speed * PhysicsWorld::kStep * (i + 1), rise);
        ASSERT_NEAR(world.Position(lifted).y, expected, 1e-4f) << "step " << i;
        ASSERT_NEAR(world.LinearVelocity(lifted).y, i < moving ? speed : 0, 1e-2f) << "step " << i;
        riderTop = std::max(riderTop, world.Position(rider).y);
        riderFastest = std::max(riderFastest, glm::length(world.LinearVelocity(rider)));
    }
    EXPECT_LT(riderFastest, PhysicsWorld::kDriveSolverSpeed + 1);
    // No higher than a throw at the solver's speed from where the lift stops.
    const float cap = PhysicsWorld::kDriveSolverSpeed;
    // A body thrown upward at speed v climbs v * v / (2 * g), added here to the rider's height at
    // the top of the lift.
    EXPECT_LT(riderTop, 1.5f + rise + cap * cap / (2 * 9.81f));
    if (GetParam().carries) {
        EXPECT_NEAR(world.Position(rider).y, 1.5f + rise, 0.15f);
    }

    // Let go, it falls by itself and reports its own velocity again.
    world.Step();
    EXPECT_LT(world.LinearVelocity(lifted).y, 0);
}

INSTANTIATE_TEST_SUITE_P(Speeds, DriveTest, testing::Values(DriveCase{5, true}, DriveCase{50, false}),
                         [](const auto& info) {
                             // Cast to a whole number because a decimal point is not allowed in a
                             // test name.
                             return "Speed" + std::to_string(static_cast<int>(info.param.speed));
                         });

TEST(PhysicsWorldTest, DrawPoseInterpolatesBetweenSteps) {
    PhysicsWorld world;
    BodyId ball = world.CreateBody({.shape = ShapeDesc::Sphere(0.5f), .gravity = false});
    world.SetLinearVelocity(ball, {5, 0, 0});
    world.Step();
    // One step at speed 5 moves the ball from 0 to 0.1, and the fraction picks a point between the
    // two poses.
    EXPECT_NEAR(world.InterpolatedPose(ball, 0).position.x, 0, 1e-5f);
    EXPECT_NEAR(world.InterpolatedPose(ball, 0.5f).position.x, 0.05f, 1e-5f);
    EXPECT_NEAR(world.InterpolatedPose(ball, 1).position.x, 0.1f, 1e-5f);
    // A teleport is not smeared over the step.
    world.SetPosition(ball, {0, 7, 0});
    // Fraction 0 would show the pose before the step, so the teleport has to overwrite that one
    // too.
    EXPECT_EQ(world.InterpolatedPose(ball, 0).position, Vec3(0, 7, 0));
}

TEST(PhysicsWorldTest, StaleHandlesDoNothing) {
    PhysicsWorld world;
    BodyId first = AddCrate(world, {1, 2, 3});
    world.DestroyBody(first);
    BodyId second = AddCrate(world, {4, 5, 6});
    // The slot is reused, so an index alone does not identify a body: the old handle must be told
    // from the new one that shares its index.
    EXPECT_EQ(second.index, first.index);
    EXPECT_FALSE(world.IsValid(first));
    EXPECT_FALSE(world.IsValid(BodyId{}));
    // Writes through the old handle must not reach the new body in its slot, and reading gives
    // zero.
    world.SetPosition(first, {9, 9, 9});
    world.DestroyBody(first);
    EXPECT_EQ(world.Position(first), Vec3(0));
    EXPECT_EQ(world.Position(second), Vec3(4, 5, 6));
    EXPECT_EQ(world.BodyCount(), 1);
}

TEST(PhysicsWorldTest, BrokenDescriptionsAreRefused) {
    float nan = std::nanf("");
    // Each entry breaks a single field. The shapes are built here, outside the throwing check, so
    // their builders must accept bad values and leave the refusal to `CreateBody`.
    BodyDesc cases[] = {
        {.shape = ShapeDesc::Hull({})},
        {.shape = ShapeDesc::Box({1, 0, 1})},
        {.shape = ShapeDesc::Sphere(-1)},
        {.scale = {1, 0, 1}},
        {.mass = -1},
        {.position = {nan, 0, 0}},
        {.rotation = {0, 0, 0, 0}},
        {.layer = 32},
    };
    PhysicsWorld world;
    for (const BodyDesc& desc : cases) EXPECT_THROW(world.CreateBody(desc), std::invalid_argument);
    // A refused description must leave no half-made body behind.
    EXPECT_EQ(world.BodyCount(), 0);
}

TEST(PhysicsWorldTest, ScaleAndMassTakeEffectAtOnce) {
    PhysicsWorld world;
    AddFloor(world, -10);
    BodyId crate = AddCrate(world, {0, 0, 0});
    world.SetScale(crate, {2, 2, 2});
    // Half the side grows from 0.5 to 1, so the ray from 5 meets the top after 4.
    EXPECT_NEAR(world.Raycast({{0, 5, 0}, {0, -1, 0}}, 10)->distance, 4, 0.01f);
    EXPECT_NEAR(world.WorldBounds(crate).max.y, 1, 0.05f);

    // Mass 0 fixes the body in place, exactly, and a positive mass later lets it fall again.
    world.SetMass(crate, 0);
    for (int i = 0; i < 10; ++i) world.Step();
    EXPECT_EQ(world.Position(crate).y, 0);
    world.SetMass(crate, 3);
    for (int i = 0; i < 10; ++i) world.Step();
    EXPECT_LT(world.Position(crate).y, 0);
}

TEST(ConvexHullTest, ReducesACloudToItsOutline) {
    std::vector<Vec3> sphere;
    for (int i = 0; i < 500; ++i) {
        // `z` runs evenly from 0.998 down to -0.998, and `ring` is the radius of the unit sphere's
        // circle at that height, so each point has length 1.
        float z = 1 - 2 * (i + 0.5f) / 500, around = i * 2.39996f, ring = std::sqrt(1 - z * z);
        sphere.emplace_back(ring * std::cos(around), ring * std::sin(around), z);
    }
    std::vector<Vec3> hull = ConvexHullFromPoints(sphere);
    EXPECT_GE(hull.size(), 20u);
    EXPECT_LE(hull.size(), 32u);
    // The hull is reduced by leaving points out, so those kept must still lie on the sphere.
    for (const Vec3& p : hull) EXPECT_NEAR(glm::length(p), 1, 0.01f);

    std::vector<Vec3> cube;
    for (int i = 0; i < 8; ++i) cube.emplace_back(i & 1 ? 1 : -1, i & 2 ? 1 : -1, i & 4 ? 1 : -1);
    // A point inside the cube, which must not show up among the corners.
    cube.emplace_back(0.2f, 0.1f, -0.3f);
    EXPECT_EQ(ConvexHullFromPoints(cube).size(), 8u);

    // Points in one plane enclose no volume, and the answer is an empty hull. A limit of 3 points,
    // below, cannot enclose one either but is refused as a bad argument.
    EXPECT_TRUE(ConvexHullFromPoints({{0, 0, 0}, {1, 0, 0}, {0, 0, 1}, {1, 0, 1}, {0.5f, 0, 0.5f}}).empty());
    EXPECT_THROW(ConvexHullFromPoints(cube, 3), std::invalid_argument);
}

}  // namespace
}  // namespace velmora
