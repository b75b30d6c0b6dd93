/*
 * Turns the description of a solid into a list of triangles with texture coordinates. BuildSolid
 * picks a builder by "type"; the builder checks the keys, reads its measures and fails at the
 * offending node. The round solids reduce to a profile that Revolve sweeps about y, while the
 * rounded box and the extrusion lay out their own quads. All of them collect triangles in a
 * Surface, whose TakeOutward comes last because it judges the facing from the finished whole.
 */
#include "common/authoring/bake/solids.h"

#include "common/authoring/bake/outline.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>

namespace velmora {
namespace {

// Upper bound for the counts read by Segments, which keeps the number of triangles within reason:
// 128 by 128 quads are 32768 triangles.
constexpr int kMostSegments = 128;

// One point of the outline that Revolve sweeps: its distance from the y axis and its place along
// it.
struct ProfilePoint {
    float radius;
    float height;
};

// Accepts the keys in `own` and those common to all solids. Builders call it before reading
// anything, so a misspelt key is reported instead of quietly leaving its default in force.
void CheckKeys(const DataNode& solid, std::initializer_list<std::string_view> own) {
    for (const DataNode& entry : solid.Entries()) {
        const bool common = std::ranges::find(kCommonSolidKeys, entry.Key()) != kCommonSolidKeys.end();
        if (!common && std::ranges::find(own, entry.Key()) == own.end()) {
            entry.Fail(fmt::format("unknown key \"{}\" for a {}", entry.Key(), solid.At("type").AsText()));
        }
    }
}

// A length that must be above zero, or at least zero when `zeroAllowed`.
float Length(const DataNode& solid, std::string_view key, float fallback, bool zeroAllowed = false) {
    const DataNode* node = solid.Find(key);
    // The fallback is returned unchecked, so it must itself suit the caller.
    if (!node) return fallback;
    const float value = node->AsFloat();
    if (value < 0 || (value == 0 && !zeroAllowed)) {
        node->Fail(fmt::format("\"{}\" must be {}", key, zeroAllowed ? "zero or more" : "above zero"));
    }
    return value;
}

// Reads a count from `least` to kMostSegments, both included. The default of 3 is the fewest sides
// that enclose an area.
int Segments(const DataNode& solid, std::string_view key, int fallback, int least = 3) {
    const DataNode* node = solid.Find(key);
    if (!node) return fallback;
    const int value = node->AsInt();
    if (value < least || value > kMostSegments) {
        node->Fail(fmt::format("\"{}\" must be from {} to {}", key, least, kMostSegments));
    }
    return value;
}

// The length of the cross product is the area of the parallelogram, twice the triangle's; a test
// against a tiny threshold needs no halving.
float TwiceArea(Vec3 a, Vec3 b, Vec3 c) {
    return glm::length(glm::cross(b - a, c - a));
}

// Gathers the triangles of one solid. Builders may wind them either way, but the same way
// throughout, because TakeOutward turns all of them or none.
class Surface {
public:
    void Add(SurfacePoint a, SurfacePoint b, SurfacePoint c) {
        // Poles and collapsed bevels give slivers of no area, which shade as noise.
        if (TwiceArea(a.position, b.position, c.position) > 1e-9f) triangles_.push_back({a, b, c});
    }
    // a, b, c, d go around the quad.
    void AddQuad(SurfacePoint a, SurfacePoint b, SurfacePoint c, SurfacePoint d) {
        // Both halves share the diagonal a-c and keep the quad's winding. If two neighbouring
        // corners coincide, one half has no area and Add drops it, leaving a single triangle.
        Add(a, b, c);
        Add(a, c, d);
    }

    // Turns every triangle over when the surface as a whole faces inward.
    std::vector<SurfaceTriangle> TakeOutward() {
        // Sums six times the signed volume of the tetrahedra between the origin and the triangles.
        // For a closed surface the sum is positive when the triangles face outward, wherever the
        // origin lies; only the sign is used.
        double volume = 0;
        for (const SurfaceTriangle& t : triangles_) {
            volume += glm::dot(t[0].position, glm::cross(t[1].position, t[2].position));
        }
        if (volume < 0) {
            for (SurfaceTriangle& t : triangles_) std::swap(t[1], t[2]);
        }
        // Moves the list out, so the Surface is spent after this call.
        return std::move(triangles_);
    }

private:
    std::vector<SurfaceTriangle> triangles_;
};

// Revolves the profile about y. A profile that ends where it starts is a ring and needs no caps;
// otherwise an end off the axis is closed with a flat disc.
std::vector<SurfaceTriangle> Revolve(const std::vector<ProfilePoint>& profile, int segments) {
    Surface surface;
    const size_t count = profile.size();
    // The point at profile index i and column j. The angle wraps at the seam but the texture
    // coordinate does not: with 12 segments, column 12 sits where column 0 does yet has u = 1, so
    // the texture does not run backwards across the last quad. The profile needs at least two
    // points, or count - 1 would be zero.
    const auto at = [&](size_t i, int j) {
        // The seam's last column lands exactly on its first.
        const float angle = 2 * kPi * static_cast<float>(j % segments) / static_cast<float>(segments);
        const ProfilePoint& p = profile[i];
        return SurfacePoint{{p.radius * std::cos(angle), p.height, p.radius * std::sin(angle)},
                            {static_cast<float>(j) / static_cast<float>(segments),
                             static_cast<float>(i) / static_cast<float>(count - 1)}};
    };
    for (size_t i = 0; i + 1 < count; ++i) {
        for (int j = 0; j < segments; ++j)
            surface.AddQuad(at(i, j), at(i + 1, j), at(i + 1, j + 1), at(i, j + 1));
    }
    // The comparison is exact, so a builder that wants a ring must repeat its first point to the
    // last bit.
    const bool ring =
        profile.front().radius == profile.back().radius && profile.front().height == profile.back().height;
    // Fans a flat disc from the axis to the rim. An end on the axis is already closed. The rim
    // gets new texture coordinates that lay the disc flat on the texture, centred at (0.5, 0.5),
    // in place of the wall's.
    const auto cap = [&](size_t i, bool bottom) {
        if (ring || profile[i].radius <= 0) return;
        const SurfacePoint centre{{0, profile[i].height, 0}, {0.5f, 0.5f}};
        for (int j = 0; j < segments; ++j) {
            SurfacePoint a = at(i, j), b = at(i, j + 1);
            a.uv = {0.5f + 0.5f * a.position.x / profile[i].radius,
                    0.5f + 0.5f * a.position.z / profile[i].radius};
            b.uv = {0.5f + 0.5f * b.position.x / profile[i].radius,
                    0.5f + 0.5f * b.position.z / profile[i].radius};
            // The two ends are wound opposite ways so that both agree with the wall; TakeOutward
            // can then judge the surface as one.
            if (bottom) {
                surface.Add(centre, a, b);
            } else {
                surface.Add(centre, b, a);
            }
        }
    };
    cap(0, true);
    cap(count - 1, false);
    return surface.TakeOutward();
}

std::vector<SurfaceTriangle> Lathe(const DataNode& solid) {
    CheckKeys(solid, {"profile", "segments"});
    const DataNode& list = solid.At("profile");
    std::vector<ProfilePoint> profile;
    for (const DataNode& item : list.Items()) {
        const Vec2 point = item.AsVec2();
        // Zero is allowed and puts the point on the axis, where Revolve adds no cap. The points
        // may run upward or downward, since the winding is settled at the end.
        if (point.x < 0) item.Fail("a profile point's radius must be zero or more");
        profile.push_back({point.x, point.y});
    }
    if (profile.size() < 2) list.Fail("a profile needs at least two points");
    return Revolve(profile, Segments(solid, "segments", 12));
}

std::vector<SurfaceTriangle> Sphere(const DataNode& solid) {
    CheckKeys(solid, {"radius", "segments", "squash"});
    const float radius = Length(solid, "radius", 0.5f);
    const float squash = Length(solid, "squash", 1);
    const int segments = Segments(solid, "segments", 12, 4);
    // Half as many steps from pole to pole as around: 12 segments give 6 rings and 7 profile
    // points. The minimum of 4 segments leaves one circle between the poles; with fewer, the
    // profile would consist of the poles alone.
    const int rings = segments / 2;
    std::vector<ProfilePoint> profile;
    for (int i = 0; i <= rings; ++i) {
        const float angle = kPi * static_cast<float>(i) / static_cast<float>(rings);
        // The poles sit exactly on the axis, so no cap is added there.
        profile.push_back(
            {i == 0 || i == rings ? 0 : radius * std::sin(angle), -radius * squash * std::cos(angle)});
    }
    return Revolve(profile, segments);
}

std::vector<SurfaceTriangle> Torus(const DataNode& solid) {
    CheckKeys(solid, {"radius", "thickness", "segments", "sides"});
    const float radius = Length(solid, "radius", 0.4f);
    const float thickness = Length(solid, "thickness", 0.1f);
    // Keeps the inner side of the tube off the axis, so all profile radii stay above zero.
    if (thickness >= radius) solid.At("thickness").Fail("\"thickness\" must be less than \"radius\"");
    const int sides = Segments(solid, "sides", 8);
    std::vector<ProfilePoint> profile;
    for (int i = 0; i <= sides; ++i) {
        // The modulo makes the last point equal the first exactly, which Revolve needs to see a
        // ring. The sine of a rounded full turn would not come out as exactly zero.
        const float angle = 2 * kPi * static_cast<float>(i % sides) / static_cast<float>(sides);
        profile.push_back({radius + thickness * std::cos(angle), thickness * std::sin(angle)});
    }
    return Revolve(profile, Segments(solid, "segments", 12));
}

// "tube" and "cylinder" are one solid: capped, or with `open: true` a pipe whose wall is `thickness`.
std::vector<SurfaceTriangle> Tube(const DataNode& solid) {
    CheckKeys(solid, {"radius", "height", "segments", "open", "thickness"});
    const float radius = Length(solid, "radius", 0.5f);
    const float half = Length(solid, "height", 1) / 2;
    const int segments = Segments(solid, "segments", 12);
    const DataNode* open = solid.Find("open");
    // The closed form has a profile of just the outer wall, and Revolve adds both discs. A
    // thickness would have no effect there, so it is refused.
    if (!open || !open->AsBool()) {
        if (solid.Find("thickness")) solid.At("thickness").Fail("\"thickness\" is for an open tube");
        return Revolve({{radius, -half}, {radius, half}}, segments);
    }
    const float thickness = Length(solid, "thickness", radius / 4);
    if (thickness >= radius) solid.At("thickness").Fail("\"thickness\" must be less than \"radius\"");
    const float inner = radius - thickness;
    // Runs up the outer wall, across the top rim, down the inner wall and back to the start. The
    // repeated first point makes it a ring, so Revolve leaves the ends open.
    return Revolve({{radius, -half}, {radius, half}, {inner, half}, {inner, -half}, {radius, -half}},
                   segments);
}

std::vector<SurfaceTriangle> Cone(const DataNode& solid) {
    CheckKeys(solid, {"radius", "height", "segments", "top"});
    const float half = Length(solid, "height", 1) / 2;
    // With the default top of zero the profile ends on the axis: no cap is added there, and the
    // quads beneath shrink to single triangles. A larger top gives a cut cone with a second disc.
    return Revolve({{Length(solid, "radius", 0.5f), -half}, {Length(solid, "top", 0, true), half}},
                   Segments(solid, "segments", 12));
}

// The coordinates along one axis of a face of the rounded box: the rounded bands get their points
// at even angles, and the flat middle is one step.
std::vector<float> BoxSteps(float half, float radius, int bandSteps) {
    std::vector<float> steps;
    // The steps are tangents because `round` later projects them from the face onto the arc, where
    // equal angles become equal arcs. With half 0.5, radius 0.1 and one band step the result is
    // -0.5, -0.4, 0.4, 0.5, as tan(45 degrees) is 1.
    const float inner = half - radius;
    for (int i = bandSteps; i >= 1; --i) {
        steps.push_back(-inner -
                        radius * std::tan(kPi / 4 * static_cast<float>(i) / static_cast<float>(bandSteps)));
    }
    steps.push_back(-inner);
    steps.push_back(inner);
    for (int i = 1; i <= bandSteps; ++i) {
        steps.push_back(inner +
                        radius * std::tan(kPi / 4 * static_cast<float>(i) / static_cast<float>(bandSteps)));
    }
    return steps;
}

std::vector<SurfaceTriangle> RoundedBox(const DataNode& solid) {
    CheckKeys(solid, {"size", "radius", "segments"});
    const DataNode* sizeNode = solid.Find("size");
    const Vec3 half = (sizeNode ? sizeNode->AsVec3() : Vec3(1)) / 2.0f;
    if (sizeNode && glm::min(half.x, glm::min(half.y, half.z)) <= 0)
        sizeNode->Fail("every side must be above zero");
    const float radius = Length(solid, "radius", 0.1f, true);
    if (radius > glm::min(half.x, glm::min(half.y, half.z))) {
        solid.At("radius").Fail("\"radius\" must be at most half the shortest side");
    }
    // Each face holds half of every rounded quarter, so the steps of a quarter come in pairs.
    const int bandSteps = (Segments(solid, "segments", 2, 1) + 1) / 2;
    const Vec3 inner = half - radius;
    // Pulls the point back to the nearest spot of the inner box, then pushes it out by `radius`.
    // Points over the flat middle stay in place, while those in the bands move onto the rounding.
    // With a radius of zero `out` would be zero and could not be normalized, so the point is kept
    // as it is.
    const auto round = [&](Vec3 p) {
        const Vec3 core = glm::clamp(p, -inner, inner);
        const Vec3 out = p - core;
        return radius > 0 ? core + radius * glm::normalize(out) : p;
    };
    Surface surface;
    for (int axis = 0; axis < 3; ++axis) {
        // Taking the other two axes in cyclic order lets one loop serve all three pairs of faces.
        const int u = (axis + 1) % 3, v = (axis + 2) % 3;
        const std::vector<float> us = BoxSteps(half[u], radius, bandSteps);
        const std::vector<float> vs = BoxSteps(half[v], radius, bandSteps);
        for (const float side : {-1.0f, 1.0f}) {
            const auto at = [&](size_t i, size_t j) {
                Vec3 p;
                p[axis] = side * half[axis];
                p[u] = us[i];
                p[v] = vs[j];
                return SurfacePoint{round(p), {0.5f + 0.5f * us[i] / half[u], 0.5f - 0.5f * vs[j] / half[v]}};
            };
            for (size_t i = 0; i + 1 < us.size(); ++i) {
                for (size_t j = 0; j + 1 < vs.size(); ++j) {
                    SurfacePoint a = at(i, j), b = at(i + 1, j), c = at(i + 1, j + 1), d = at(i, j + 1);
                    // The box is convex about its centre, so outward is away from it.
                    const Vec3 normal = glm::cross(b.position - a.position, c.position - a.position) +
                                        glm::cross(c.position - a.position, d.position - a.position);
                    // Opposite faces share one grid layout and so start with opposite windings.
                    // Swapping b and d reverses the quad and keeps its diagonal. This has to
                    // happen per quad, since TakeOutward can only turn the surface as a whole.
                    if (glm::dot(normal, a.position + c.position) < 0) std::swap(b, d);
                    surface.AddQuad(a, b, c, d);
                }
            }
        }
    }
    return surface.TakeOutward();
}

std::vector<SurfaceTriangle> Extrusion(const DataNode& solid) {
    CheckKeys(solid, {"outline", "depth", "bevel"});
    const DataNode& list = solid.At("outline");
    std::vector<Vec2> outline;
    for (const DataNode& item : list.Items()) {
        const Vec2 point = item.AsVec2();
        // Such an edge would have no direction, which CrossesItself and Inset both need.
        if (!outline.empty() && glm::length(point - outline.back()) < 1e-6f)
            item.Fail("a point repeats the one before");
        outline.push_back(point);
    }
    // An outline may be closed by repeating its first point; the copy is dropped because the later
    // loops wrap round by themselves.
    if (outline.size() >= 2 && glm::length(outline.front() - outline.back()) < 1e-6f) outline.pop_back();
    if (outline.size() < 3) list.Fail("an outline needs at least three points");
    if (std::abs(SignedArea(outline)) < 1e-8f) list.Fail("the outline has no area");
    if (CrossesItself(outline)) list.Fail("the outline crosses itself");
    // Inset and Triangulate expect counter-clockwise corners, while the data may list them either
    // way.
    if (SignedArea(outline) < 0) std::ranges::reverse(outline);

    const float half = Length(solid, "depth", 0.2f) / 2;
    const float bevel = Length(solid, "bevel", 0, true);
    // At half the depth the two full-size rings would meet, and beyond it they would change
    // places. A depth of 0.2 therefore takes bevels below 0.1.
    if (bevel > 0 && 2 * bevel >= 2 * half)
        solid.At("bevel").Fail("\"bevel\" must be less than half the depth");
    const std::vector<Vec2> face = bevel > 0 ? Inset(outline, bevel, solid.At("bevel")) : outline;

    // The bounds come from the full outline even for a bevelled face, so the bevel trims the
    // texture rather than squeezing it. The extents are not zero, because an outline without area
    // has been refused.
    Vec2 low = outline[0], high = outline[0];
    for (const Vec2& p : outline) low = glm::min(low, p), high = glm::max(high, p);
    const auto planar = [&](Vec2 p, float z) {
        return SurfacePoint{{p.x, p.y, z},
                            {(p.x - low.x) / (high.x - low.x), (high.y - p.y) / (high.y - low.y)}};
    };
    // Front to back, the rings of the side: the bevelled face, the full outline twice, the face again.
    const std::vector<std::pair<const std::vector<Vec2>*, float>> rings = {
        {&face, half}, {&outline, half - bevel}, {&outline, -half + bevel}, {&face, -half}};
    Surface surface;
    const size_t n = outline.size();
    // Without a bevel the first and last bands join rings at the same place, and Surface drops
    // their triangles.
    for (size_t r = 0; r + 1 < rings.size(); ++r) {
        const auto& [top, topZ] = rings[r];
        const auto& [bottom, bottomZ] = rings[r + 1];
        for (size_t i = 0; i < n; ++i) {
            const size_t next = (i + 1) % n;
            const auto point = [&](const std::vector<Vec2>& ring, size_t k, float z) {
                // The side takes the middle half of the texture's height: v is 0.25 at the front,
                // where z = half, and 0.75 at the back.
                return SurfacePoint{{ring[k].x, ring[k].y, z},
                                    {static_cast<float>(k) / static_cast<float>(n), 0.5f - z / (4 * half)}};
            };
            surface.AddQuad(point(*top, i, topZ), point(*top, next, topZ), point(*bottom, next, bottomZ),
                            point(*bottom, i, bottomZ));
        }
    }
    // The corner indices fit both ends, as these share the corners of `face`. The back keeps the
    // counter-clockwise order and the front reverses it, so both caps face inward like the sides,
    // and TakeOutward turns them together.
    for (const auto& [a, b, c] : Triangulate(face, list)) {
        surface.Add(planar(face[a], -half), planar(face[b], -half), planar(face[c], -half));
        surface.Add(planar(face[a], half), planar(face[c], half), planar(face[b], half));
    }
    return surface.TakeOutward();
}

}  // namespace

// The entry point. A new type needs a branch here and its name in the closing message; position,
// rotation and the other common keys are let through but not applied.
std::vector<SurfaceTriangle> BuildSolid(const DataNode& solid) {
    if (!solid.IsMap()) solid.Fail("a solid must be a map with a \"type\"");
    const std::string& type = solid.At("type").AsText();
    if (type == "lathe") return Lathe(solid);
    if (type == "extrusion") return Extrusion(solid);
    if (type == "roundedBox") return RoundedBox(solid);
    if (type == "sphere") return Sphere(solid);
    if (type == "torus") return Torus(solid);
    if (type == "tube" || type == "cylinder") return Tube(solid);
    if (type == "cone") return Cone(solid);
    solid.At("type").Fail(fmt::format(
        "unknown solid \"{}\"; expected lathe, extrusion, roundedBox, sphere, torus, tube, cylinder or cone",
        type));
}

}  // namespace velmora
