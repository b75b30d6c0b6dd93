/*
 * Bakes a recipe of solids into one mesh with a physics hull. Each solid is built in its own
 * space, moved into place, given normals and written through a shared writer that merges equal
 * vertices. The hull is picked last, from the distinct positions of the finished mesh. Faults in
 * the recipe are raised on the node concerned and end the bake.
 */
#include "common/authoring/bake/model_recipe.h"

#include <fmt/core.h>

#include <cmath>
#include <limits>
#include <map>
#include <tuple>

#include "common/authoring/bake/convex_hull.h"
#include "common/authoring/bake/solids.h"

namespace velmora {
namespace {

// Edges gentler than this are smoothed over.
const float kCreaseCosine = std::cos(60 * kRadiansPerDegree);

using PointKey = std::tuple<long, long, long>;

// Corners made by different formulas land within rounding of each other.
PointKey KeyOf(Vec3 p) {
    // Cells are 0.00001 wide: 0.300001 and 0.300004 both give 30000 and count as one point.
    // Normals are keyed on the same grid.
    constexpr float kGrid = 1e5f;
    return {std::lround(p.x * kGrid), std::lround(p.y * kGrid), std::lround(p.z * kGrid)};
}

struct Face {
    std::array<SurfacePoint, 3> corners;  // in model space
    Vec3 normal;
};

// The angle between the two edges that leave this corner. Rounding can push the dot product just
// past 1, where `acos` would give NaN, hence the clamp.
float CornerAngle(const Face& face, int corner) {
    const Vec3 p = face.corners[corner].position;
    const Vec3 a = glm::normalize(face.corners[(corner + 1) % 3].position - p);
    const Vec3 b = glm::normalize(face.corners[(corner + 2) % 3].position - p);
    return std::acos(glm::clamp(glm::dot(a, b), -1.0f, 1.0f));
}

// The normal of each corner of each face: the face's own when flat, else the angle-weighted
// mean of the faces that meet there without a crease.
std::vector<std::array<Vec3, 3>> CornerNormals(const std::vector<Face>& faces, bool smooth) {
    std::vector<std::array<Vec3, 3>> normals(faces.size());
    for (size_t f = 0; f < faces.size(); ++f)
        normals[f] = {faces[f].normal, faces[f].normal, faces[f].normal};
    if (!smooth) return normals;
    // Faces meet by rounded position, since each triangle carries its own copies of its corners.
    std::map<PointKey, std::vector<std::pair<size_t, int>>> meeting;
    for (size_t f = 0; f < faces.size(); ++f) {
        for (int c = 0; c < 3; ++c) meeting[KeyOf(faces[f].corners[c].position)].push_back({f, c});
    }
    for (const auto& [key, corners] : meeting) {
        for (const auto& [f, c] : corners) {
            Vec3 sum(0);
            for (const auto& [g, d] : corners) {
                // Each face compares the others with itself, so one point can end up with several
                // normals: on a cube the neighbours stand at 90 degrees, beyond the crease, and
                // stay out.
                if (glm::dot(faces[g].normal, faces[f].normal) >= kCreaseCosine) {
                    // Weighting by angle makes the result independent of how a flat side is cut:
                    // two triangles with 45 degrees each at a corner count as much as one with 90.
                    sum += faces[g].normal * CornerAngle(faces[g], d);
                }
            }
            if (glm::length(sum) > 0) normals[f][c] = glm::normalize(sum);
        }
    }
    return normals;
}

// Appends triangle corners to a mesh and reuses a vertex when position and normal match on the
// grid and texture coordinates and colour match exactly. It keeps a reference, so the mesh has to
// outlive it.
class MeshWriter {
public:
    explicit MeshWriter(MeshData& mesh) : mesh_(mesh) {}

    // False once the vertices no longer fit 16-bit indices.
    bool Add(const MeshVertex& vertex) {
        const auto key = std::tuple_cat(KeyOf(vertex.position), KeyOf(vertex.normal),
                                        std::make_tuple(vertex.uv.x, vertex.uv.y, vertex.color.r,
                                                        vertex.color.g, vertex.color.b, vertex.color.a));
        const auto [found, added] = indices_.try_emplace(key, mesh_.vertices.size());
        if (added) {
            // Index 65535 is the last that fits, so the 65537th distinct vertex is refused. Its
            // key is already in the map by then, without a vertex behind it, so the writer must
            // not be used after a false.
            if (mesh_.vertices.size() > std::numeric_limits<uint16_t>::max()) return false;
            mesh_.vertices.push_back(vertex);
        }
        mesh_.indices.push_back(static_cast<uint16_t>(found->second));
        return true;
    }

private:
    using Key = decltype(std::tuple_cat(PointKey{}, PointKey{},
                                        std::tuple<float, float, float, float, float, float>{}));
    MeshData& mesh_;
    std::map<Key, size_t> indices_;
};

bool IsSmooth(const DataNode& solid) {
    const DataNode* shading = solid.Find("shading");
    if (!shading || shading->AsText() == "smooth") return true;
    if (shading->AsText() == "flat") return false;
    // `Fail` throws, so the function needs no return here.
    shading->Fail(fmt::format("shading \"{}\" is neither smooth nor flat", shading->AsText()));
}

}  // namespace

MeshData BakeModel(const DataNode& recipe, int triangleLimit) {
    if (!recipe.IsMap()) recipe.Fail("a model recipe must be a map with \"solids\"");
    recipe.AllowOnly({"solids"});
    const DataNode& solids = recipe.At("solids");
    if (solids.Items().empty()) solids.Fail("a model needs at least one solid");

    MeshData mesh;
    MeshWriter writer(mesh);
    size_t triangles = 0;
    for (const DataNode& solid : solids.Items()) {
        const std::vector<SurfaceTriangle> surface = BuildSolid(solid);
        triangles += surface.size();
        // The count runs over all solids so far: with a limit of 600, solids of 400 and 250
        // triangles fail at the second, reaching 650.
        if (triangles > static_cast<size_t>(triangleLimit)) {
            solid.Fail(fmt::format("the model goes over its limit of {} triangles here, reaching {}",
                                   triangleLimit, triangles));
        }
        const DataNode* colorNode = solid.Find("color");
        const DataNode* positionNode = solid.Find("position");
        const DataNode* rotationNode = solid.Find("rotation");
        const Color color = colorNode ? colorNode->AsColor() : Color{};
        const Vec3 position = positionNode ? positionNode->AsVec3() : Vec3(0);
        const Quat rotation = FromEuler(rotationNode ? rotationNode->AsVec3() : Vec3(0));

        std::vector<Face> faces;
        for (SurfaceTriangle triangle : surface) {
            // Turns about the solid's own origin first and moves it afterwards; the other order
            // would swing it around the model's origin.
            for (SurfacePoint& corner : triangle) corner.position = position + rotation * corner.position;
            // Relies on the winding of the corners to point outwards; rotation and shift leave it
            // as it was.
            const Vec3 normal = glm::normalize(glm::cross(triangle[1].position - triangle[0].position,
                                                          triangle[2].position - triangle[0].position));
            faces.push_back({triangle, normal});
        }
        // Normals are worked out one solid at a time, so solids that touch are not smoothed into
        // each other.
        const std::vector<std::array<Vec3, 3>> normals = CornerNormals(faces, IsSmooth(solid));
        for (size_t f = 0; f < faces.size(); ++f) {
            for (int c = 0; c < 3; ++c) {
                const SurfacePoint& corner = faces[f].corners[c];
                if (!writer.Add({corner.position, normals[f][c], corner.uv, color})) {
                    solid.Fail("the model has more vertices than 16-bit indices can reach");
                }
            }
        }
    }

    // A position occurs once for each normal, colour or texture coordinate it carries; the hull
    // search needs it just once.
    std::vector<Vec3> points;
    std::map<PointKey, bool> seen;
    for (const MeshVertex& vertex : mesh.vertices) {
        if (seen.try_emplace(KeyOf(vertex.position), true).second) points.push_back(vertex.position);
    }
    const Bounds bounds = mesh.CalculateBounds();
    // The tolerance follows the model's size: a bounding diagonal of 1 unit lets points stay 0.002
    // outside the hull.
    mesh.hull = PickHullCorners(points, 20, 32, 0.002f * glm::length(bounds.Size()));
    return mesh;
}

MeshData BakeModel(std::string_view yaml, std::string fileName, int triangleLimit) {
    return BakeModel(DataNode::Parse(yaml, std::move(fileName)), triangleLimit);
}

}  // namespace velmora
