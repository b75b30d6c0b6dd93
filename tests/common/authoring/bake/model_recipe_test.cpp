/*
 * Bakes solids from YAML text and checks the meshes by geometry instead of stored vertex lists: a
 * closed surface, outward normals, a volume close to the formula's, and a convex hull with few
 * corners that nearly holds the vertices. The helpers read triangles as three consecutive indices
 * and match edges by place, because seams and creases repeat a position with different normals.
 * Further tests cover placement, shading, the triangle and index limits, and the file and line
 * named in refusals. The hull picker is also tried on bare points.
 */
#include "common/authoring/bake/model_recipe.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <tuple>

#include "common/authoring/bake/convex_hull.h"

namespace velmora {
namespace {

using testing::HasSubstr;

using PointKey = std::tuple<long, long, long>;

PointKey KeyOf(Vec3 p) {
    return {std::lround(p.x * 1e4f), std::lround(p.y * 1e4f), std::lround(p.z * 1e4f)};
}

Vec3 Corner(const MeshData& mesh, size_t triangle, int corner) {
    return mesh.vertices[mesh.indices[triangle * 3 + corner]].position;
}

// Adds up the tetrahedra between the origin and each triangle. Those facing the origin count
// negative, so the sum is the enclosed volume wherever the mesh lies, but only if it is closed; a
// mesh turned inside out gives a negative result.
double SignedVolume(const MeshData& mesh) {
    double volume = 0;
    for (size_t t = 0; t < mesh.indices.size() / 3; ++t) {
        volume += glm::dot(Corner(mesh, t, 0), glm::cross(Corner(mesh, t, 1), Corner(mesh, t, 2))) / 6.0;
    }
    return volume;
}

// Every edge is crossed once each way, whatever vertices the seams split.
bool IsClosed(const MeshData& mesh) {
    std::map<std::pair<PointKey, PointKey>, int> edges;
    for (size_t t = 0; t < mesh.indices.size() / 3; ++t) {
        for (int c = 0; c < 3; ++c) {
            const PointKey from = KeyOf(Corner(mesh, t, c)), to = KeyOf(Corner(mesh, t, (c + 1) % 3));
            // Neighbouring triangles run along their shared edge in opposite directions, so its
            // counts cancel to 0. A hole leaves 1 and -1, a flipped triangle 2 and -2. An empty
            // mesh passes too, so the caller rules that out first.
            ++edges[{from, to}];
            --edges[{to, from}];
        }
    }
    return std::ranges::all_of(edges, [](const auto& edge) { return edge.second == 0; });
}

// Each corner's normal leans the same way as its triangle's front.
bool NormalsFaceOut(const MeshData& mesh) {
    for (size_t t = 0; t < mesh.indices.size() / 3; ++t) {
        // Not normalised, as only the sign of the dot product matters. A triangle without area
        // gives a zero vector and is refused below along with those that face inward.
        const Vec3 front =
            glm::cross(Corner(mesh, t, 1) - Corner(mesh, t, 0), Corner(mesh, t, 2) - Corner(mesh, t, 0));
        for (int c = 0; c < 3; ++c) {
            const Vec3 normal = mesh.vertices[mesh.indices[t * 3 + c]].normal;
            if (glm::dot(front, normal) <= 0 || std::abs(glm::length(normal) - 1) > 1e-4f) return false;
        }
    }
    return true;
}

MeshData BakeOne(const std::string& solid) {
    return BakeModel("solids:\n  - " + solid + "\n", "solid.yaml");
}

struct SolidCase {
    std::string name;
    std::string solid;  // one YAML flow map
    double volume;      // of the true shape; facets lose a little of it
    // Whether 20 to 32 hull corners are expected. The cone is round but has only 17, so it says
    // false.
    bool round;
};

class EachSolid : public testing::TestWithParam<SolidCase> {};

TEST_P(EachSolid, IsClosedOutwardAndHeldByItsHull) {
    const MeshData mesh = BakeOne(GetParam().solid);
    ASSERT_FALSE(mesh.indices.empty());
    EXPECT_TRUE(IsClosed(mesh));
    EXPECT_TRUE(NormalsFaceOut(mesh));
    const double volume = SignedVolume(mesh);
    // Facets cut inside the true curve: a 16-sided polygon covers about 97 % of its circle and an
    // 8-sided one 90 %, so the torus keeps only some 88 %. The lower bound also catches an
    // inside-out mesh, whose volume is negative.
    EXPECT_GT(volume, 0.8 * GetParam().volume);
    EXPECT_LT(volume, 1.02 * GetParam().volume);

    if (GetParam().round) {
        EXPECT_GE(mesh.hull.size(), 20u);
        EXPECT_LE(mesh.hull.size(), 32u);
    }
    // The diagonal of the bounds, so that the tolerance below grows with the solid.
    const float size = glm::length(mesh.CalculateBounds().Size());
    float worst = -1;
    for (const MeshVertex& vertex : mesh.vertices) {
        worst = std::max(worst, DistanceOutsideHull(mesh.hull, vertex.position));
    }
    // 32 corners of a 16-segment ball leave its vertices up to 4 % of the diagonal outside.
    EXPECT_LT(worst, 0.05f * size);
    // Compared exactly: hull corners are picked from the mesh's own vertices, never moved or newly
    // made.
    for (const Vec3& corner : mesh.hull) {
        EXPECT_TRUE(
            std::ranges::any_of(mesh.vertices, [&](const MeshVertex& v) { return v.position == corner; }));
    }
}

// Plain pi, used for the true volumes below.
constexpr double kPi3 = 3.14159265358979;

// The volumes are worked out by hand. The bevelled square is a 0.2 thick middle plus two frusta
// 0.1 high, from area 1 to 0.8 * 0.8 = 0.64. The rounded box is its 0.6 x 0.2 x 0.4 core, slabs on
// the faces, quarter cylinders on the edges and one ball's worth of corners. The lathe ending off
// the axis counts as capped, and the tube as filled unless it is open. Each name becomes part of a
// test name, so it must be unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    ModelRecipe, EachSolid,
    testing::Values(
        SolidCase{"lathe", "{type: lathe, profile: [[0, 0], [0.5, 0], [0.5, 1], [0, 1]], segments: 16}",
                  kPi3 * 0.25, true},
        SolidCase{"latheEndsOffAxis", "{type: lathe, profile: [[0.5, 0], [0.3, 1]], position: [1, 2, 3]}",
                  kPi3 / 3 * (0.25 + 0.15 + 0.09), true},
        SolidCase{
            "latheRingBackwards",
            "{type: lathe, profile: [[0.4, 0], [0.4, 0.2], [0.6, 0.2], [0.6, 0], [0.4, 0]], segments: 16}",
            kPi3*(0.36 - 0.16) * 0.2, true},
        SolidCase{"extrusionBevelled",
                  "{type: extrusion, outline: [[0, 0], [1, 0], [1, 1], [0, 1]], depth: 0.4, bevel: 0.1}",
                  0.2 + 2 * 0.1 / 3 * (1 + 0.64 + 0.8), false},
        SolidCase{"extrusionConcaveClockwise",
                  "{type: extrusion, outline: [[0, 0], [0, 2], [2, 2], [2, 1], [1, 1], [1, 0]], depth: 0.5, "
                  "rotation: [30, 45, 60]}",
                  1.5, false},
        SolidCase{"roundedBox", "{type: roundedBox, size: [1, 0.6, 0.8], radius: 0.2, segments: 4}",
                  0.048 + 0.4 * 0.44 + kPi3 * 0.04 * 1.2 + 4 * kPi3 / 3 * 0.008, true},
        SolidCase{"sharpBox", "{type: roundedBox, size: 2, radius: 0}", 8, false},
        SolidCase{"sphere", "{type: sphere, radius: 0.5, segments: 16}", 4 * kPi3 / 3 * 0.125, true},
        SolidCase{"squashedSphere", "{type: sphere, radius: 1, squash: 0.5, rotation: [90, 0, 0]}",
                  4 * kPi3 / 3 * 0.5, true},
        SolidCase{"torus", "{type: torus, radius: 0.5, thickness: 0.2, segments: 16, sides: 8}",
                  2 * kPi3* kPi3 * 0.5 * 0.04, true},
        SolidCase{"tube", "{type: tube, radius: 0.5, height: 2, segments: 16}", kPi3 * 0.5, true},
        SolidCase{"openTube",
                  "{type: tube, radius: 0.5, height: 1, open: true, thickness: 0.1, segments: 16}",
                  kPi3*(0.25 - 0.16), true},
        SolidCase{"cylinder", "{type: cylinder, radius: 1, height: 0.5, shading: flat}", kPi3 * 0.5, true},
        // Its exact hull is the 16 corners of the base and the tip.
        SolidCase{"cone", "{type: cone, radius: 0.5, height: 1, segments: 16}", kPi3 / 3 * 0.25, false},
        SolidCase{"frustum", "{type: cone, radius: 0.5, top: 0.25, height: 1, segments: 16}",
                  kPi3 / 3 * (0.25 + 0.125 + 0.0625), true}),
    [](const auto& info) { return info.param.name; });

TEST(ModelRecipe, PlacesSolidsAsTheEngineTurnsObjects) {
    const std::string cone = "{type: cone, radius: 0.2, height: 1, color: \"#ff8000\"";
    const MeshData still = BakeOne(cone + "}");
    const MeshData placed = BakeOne(cone + ", position: [1, 2, 3], rotation: [30, 45, 60]}");
    const Quat turn = FromEuler({30, 45, 60});
    MeshData expected = still;
    // Turned about the origin first, then moved; the other order would swing the offset round as
    // well. Three different angles make a wrong axis order show in the bounds.
    for (MeshVertex& vertex : expected.vertices) vertex.position = Vec3(1, 2, 3) + turn * vertex.position;
    const Bounds want = expected.CalculateBounds(), got = placed.CalculateBounds();
    EXPECT_NEAR(glm::length(want.min - got.min), 0, 1e-4f);
    EXPECT_NEAR(glm::length(want.max - got.max), 0, 1e-4f);
    // Hex 80 is 128, so green is 128/255 and not 0.5, and a colour given without alpha is opaque.
    EXPECT_EQ(placed.vertices[0].color, (Color{1, 128.0f / 255, 0, 1}));
}

TEST(ModelRecipe, SmoothSharesNormalsAndFlatKeepsFaces) {
    const MeshData smooth = BakeOne("{type: sphere, segments: 16}");
    const MeshData flat = BakeOne("{type: sphere, segments: 16, shading: flat}");
    EXPECT_LT(smooth.vertices.size(), flat.vertices.size());
    // On a smooth sphere every normal points nearly away from the centre.
    for (const MeshVertex& vertex : smooth.vertices) {
        // 0.99 is the cosine of about 8 degrees. The ball is centred on the origin, so a vertex's
        // position is also its outward direction.
        EXPECT_GT(glm::dot(vertex.normal, glm::normalize(vertex.position)), 0.99f);
    }
    // A cylinder's rim is a crease even when smooth: its cap stays flat.
    const MeshData can = BakeOne("{type: cylinder, radius: 1, height: 1}");
    for (const MeshVertex& vertex : can.vertices) {
        // The rim holds wall vertices, whose normals lie level and are skipped, and cap vertices.
        // A normal averaged over both would lie in between and fail.
        if (vertex.position.y > 0.49f && std::abs(vertex.normal.y) > 0.1f) {
            EXPECT_NEAR(vertex.normal.y, 1, 1e-5f);
        }
    }
}

TEST(ModelRecipe, NamesTheSolidThatGoesOverTheTriangleLimit) {
    const std::string recipe =
        "solids:\n"
        "  - {type: sphere, segments: 12}\n"  // 120 triangles
        "  - {type: sphere, segments: 12}\n"
        "  - {type: sphere, segments: 12}\n";
    // A model exactly at the limit is accepted: 3 * 120 = 360.
    EXPECT_EQ(BakeModel(recipe, "balls.yaml", 360).indices.size(), 360u * 3);
    try {
        BakeModel(recipe, "balls.yaml", 300);
        FAIL() << "the limit was not enforced";
    } catch (const ContentError& error) {
        EXPECT_THAT(error.what(), HasSubstr("balls.yaml:4:"));
        EXPECT_THAT(error.what(), HasSubstr("300"));
        EXPECT_THAT(error.what(), HasSubstr("360"));
    }
    // No limit is passed here, so this ball has to exceed the default one.
    const std::string big = "solids:\n  - {type: sphere, segments: 40}\n";
    EXPECT_THROW(BakeModel(big, "big.yaml"), ContentError);
    // Past what 16-bit indices reach, whatever the limit.
    std::string huge = "solids:\n";
    for (int i = 0; i < 3; ++i)
        huge += fmt::format("  - {{type: sphere, segments: 128, shading: flat, position: {}}}\n", i);
    try {
        BakeModel(huge, "huge.yaml", 1'000'000);
        FAIL() << "the indices overflowed";
    } catch (const ContentError& error) {
        EXPECT_THAT(error.what(), HasSubstr("huge.yaml:3: the model has more vertices than 16-bit indices"));
    }
}

TEST(ModelRecipe, RefusesBrokenRecipesWithFileAndLine) {
    // The line is that of the faulty key where there is one, otherwise that of the solid. An
    // outline that only touches itself is refused as well: the second one visits [1, 1] twice. The
    // bevel of 0.45 would fit the depth of 1 from both sides, but the triangle's inscribed circle
    // has a radius of only about 0.29.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"solids:\n  - {type: pyramid}\n", "bad.yaml:2: unknown solid \"pyramid\""},
        {"solids:\n  - {type: sphere, size: 2}\n", "bad.yaml:2: unknown key \"size\""},
        {"solids:\n  - type: sphere\n    radius: -1\n", "bad.yaml:3: \"radius\" must be above zero"},
        {"solids:\n  - type: lathe\n    profile: [[0, 1]]\n",
         "bad.yaml:3: a profile needs at least two points"},
        {"solids:\n  - type: extrusion\n    outline: [[0, 0], [3, 0], [0, 1], [1, 2]]\n",
         "bad.yaml:3: the outline crosses itself"},
        {"solids:\n  - type: extrusion\n    outline: [[0, 0], [2, 0], [2, 1], [1, 1], [1, 2], [1, 1], [0, "
         "1]]\n",
         "bad.yaml:3: the outline crosses itself"},
        {"solids:\n  - type: extrusion\n    outline: [[0, 0], [1, 0], [1, 1]]\n    depth: 1\n    bevel: "
         "0.45\n",
         "bad.yaml:5: the bevel is too wide"},
        {"solids:\n  - type: torus\n    radius: 0.2\n    thickness: 0.3\n",
         "bad.yaml:4: \"thickness\" must be less"},
        {"solids:\n  - type: sphere\n    segments: 2\n", "bad.yaml:3: \"segments\" must be from 4"},
        {"solids:\n  - type: sphere\n    shading: shiny\n", "bad.yaml:3: shading \"shiny\""},
        {"solids:\n  - type: sphere\n    color: red\n", "bad.yaml:3: expected a colour"},
        {"solid:\n  - type: sphere\n", "bad.yaml:1: unknown key \"solid\""},
        {"solids: []\n", "bad.yaml:1: a model needs at least one solid"},
        {"solids:\n  - [sphere]\n", "bad.yaml:2: a solid must be a map"},
    };
    for (const auto& [recipe, message] : cases) {
        try {
            BakeModel(recipe, "bad.yaml");
            // Does not end the test, so the remaining recipes are still tried.
            ADD_FAILURE() << "accepted:\n" << recipe;
        } catch (const ContentError& error) {
            EXPECT_THAT(error.what(), HasSubstr(message)) << recipe;
        }
    }
}

TEST(ConvexHull, KeepsOnlyTheCornersOfABoxAndAtMostTheLimit) {
    std::vector<Vec3> points;
    // A 3 x 3 x 3 grid from -1 to 1: i = 14 gives (2, 1, 1) - 1 = (1, 0, 0), the middle of a face.
    // Only 8 of the 27 points are corners.
    for (int i = 0; i < 27; ++i) points.push_back(Vec3(i % 3, i / 3 % 3, i / 9) - 1.0f);
    EXPECT_EQ(PickHullCorners(points).size(), 8u);
    EXPECT_EQ(PickHullCorners(points, 20, 6).size(), 6u);
    // Points in one plane enclose no volume, yet their four corners must still come back.
    const std::vector<Vec3> flat = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}};
    EXPECT_EQ(PickHullCorners(flat).size(), 4u);
}

}  // namespace
}  // namespace velmora
