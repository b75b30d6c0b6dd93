/*
 * Finds the exact hull of a point cloud and, if it has too many corners, has a second Bullet
 * library pick a smaller set.
 */
#include "engine/physics/convex_hull.h"

#include <LinearMath/btConvexHull.h>
#include <LinearMath/btConvexHullComputer.h>

#include <cmath>
#include <stdexcept>

namespace velmora {

std::vector<Vec3> ConvexHullFromPoints(const std::vector<Vec3>& points, int maxPoints) {
    if (maxPoints < 4) throw std::invalid_argument("a convex hull needs at least 4 points");
    for (const Vec3& p : points) {
        if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z)) {
            throw std::invalid_argument("a hull point is not finite");
        }
    }
    // Fewer than 4 points enclose no volume; leaving here also keeps an empty cloud away from the
    // points[0] below.
    if (points.size() < 4) return {};

    btConvexHullComputer exact;
    // The two zeros ask for no shrinking, so the corners are points of the hull itself.
    exact.compute(&points[0].x, sizeof(Vec3), static_cast<int>(points.size()), 0, 0);
    // A flat cloud has only its two sides.
    if (exact.faces.size() < 4) return {};
    btAlignedObjectArray<btVector3> corners = exact.vertices;

    if (corners.size() > maxPoints) {
        // Grows the hull from the farthest points, so the reduced one keeps the outline.
        HullDesc desc(QF_TRIANGLES, static_cast<unsigned>(corners.size()), &corners[0]);
        desc.mMaxVertices = static_cast<unsigned>(maxPoints);
        HullLibrary library;
        HullResult result;
        if (library.CreateConvexHull(desc, result) == QE_OK) corners = result.m_OutputVertices;
        // Clears the result's vertices, so they are copied out before this call.
        library.ReleaseResult(result);
    }

    std::vector<Vec3> hull;
    hull.reserve(corners.size());
    for (int i = 0; i < corners.size(); ++i)
        hull.emplace_back(corners[i].x(), corners[i].y(), corners[i].z());
    return hull;
}

}  // namespace velmora
