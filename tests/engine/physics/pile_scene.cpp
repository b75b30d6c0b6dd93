/*
 * Builds the pile used by the physics tests: five fixed boxes form a floor and four walls, and
 * seeded random stones are placed above it in a grid, ready to fall. All randomness comes from one
 * stream started from the seed, with the same number of draws per stone, so a seed fixes each
 * stone's shape and turn. The returned scene holds the bodies and the room they should stay in.
 */
#include "tests/engine/physics/pile_scene.h"

#include "engine/base/random.h"
#include "engine/physics/convex_hull.h"

namespace velmora {
namespace {

constexpr float kHalfWidth = 2.5f;
constexpr float kHalfDepth = 1.5f;
constexpr float kWallHeight = 8;
constexpr float kThickness = 0.5f;
// Wider than the largest stone, which is 0.64 across, so neighbours start clear of each other
// however they are turned.
constexpr float kSpacing = 0.7f;

void AddWall(PhysicsWorld& world, Vec3 center, Vec3 halfExtents) {
    world.CreateBody({.shape = ShapeDesc::Box(halfExtents), .mass = 0, .position = center});
}

// A lumpy stone: points on an ellipsoid, reduced to their hull.
std::vector<Vec3> RandomStone(RandomStream& random) {
    Vec3 radii(random.Range(0.18f, 0.32f), random.Range(0.15f, 0.3f), random.Range(0.18f, 0.32f));
    std::vector<Vec3> points;
    for (int i = 0; i < 40; ++i) {
        Vec3 direction(random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f));
        // Too short to normalise reliably, so it is replaced rather than drawn again, which keeps
        // the number of draws fixed.
        if (glm::length(direction) < 0.1f) direction = {0, 1, 0};
        // A unit direction scaled per axis lands on the ellipsoid's surface.
        points.push_back(glm::normalize(direction) * radii);
    }
    return ConvexHullFromPoints(points);
}

}  // namespace

PileScene BuildPile(PhysicsWorld& world, int count, uint64_t seed) {
    float halfThick = kThickness / 2;
    float halfHeight = kWallHeight / 2;
    AddWall(world, {0, -halfThick, 0}, {kHalfWidth + kThickness, halfThick, kHalfDepth + kThickness});
    // Centred half a thickness outside the room, so the inner face lies at -2.5. The side walls
    // run on past the corners, and the front and back walls fit between them.
    AddWall(world, {-kHalfWidth - halfThick, halfHeight, 0},
            {halfThick, halfHeight, kHalfDepth + kThickness});
    AddWall(world, {kHalfWidth + halfThick, halfHeight, 0}, {halfThick, halfHeight, kHalfDepth + kThickness});
    AddWall(world, {0, halfHeight, -kHalfDepth - halfThick}, {kHalfWidth, halfHeight, halfThick});
    AddWall(world, {0, halfHeight, kHalfDepth + halfThick}, {kHalfWidth, halfHeight, halfThick});

    PileScene scene;
    scene.inside = {{-kHalfWidth, 0, -kHalfDepth}, {kHalfWidth, kWallHeight, kHalfDepth}};
    RandomStream random(seed);
    // 5 / 0.7 rounds down to 7 columns and 3 / 0.7 to 4 rows, 28 stones a layer.
    int columns = static_cast<int>(2 * kHalfWidth / kSpacing);
    int rows = static_cast<int>(2 * kHalfDepth / kSpacing);
    for (int i = 0; i < count; ++i) {
        // Fills columns, then rows, then layers: stone 30 gets column 2, row 0, layer 1.
        int column = i % columns, row = (i / columns) % rows, layer = i / (columns * rows);
        Vec3 position(-kHalfWidth + kSpacing * (column + 0.5f), 0.5f + kSpacing * layer,
                      -kHalfDepth + kSpacing * (row + 0.5f));
        Vec3 euler(random.Range(0.0f, 360.0f), random.Range(0.0f, 360.0f), random.Range(0.0f, 360.0f));
        scene.pieces.push_back(world.CreateBody({.shape = ShapeDesc::Hull(RandomStone(random)),
                                                 .position = position,
                                                 .rotation = FromEuler(euler),
                                                 .userData = static_cast<uint32_t>(i)}));
    }
    return scene;
}

}  // namespace velmora
