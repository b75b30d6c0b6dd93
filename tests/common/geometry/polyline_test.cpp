/*
 * Checks length, nearest-point, progress and range helpers for polylines on small paths whose
 * answers can be worked out by hand. Shares of the total length, 0 at the first vertex and 1 at
 * the last, link the tests: vertex lookup, points by share and ranges are stated in them. Empty,
 * one-point and zero-length paths fix the fallbacks.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <vector>

#include "common/geometry/polyline.h"

namespace velmora {
namespace {

using Path = std::vector<Vec3>;

void ExpectNear(Vec3 actual, Vec3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

// 10 along x, then 10 along y: 20 long.
const Path corner{{0, 0, 0}, {10, 0, 0}, {10, 10, 0}};
const Path straight{{0, 0, 0}, {10, 0, 0}};

TEST(PolylineTest, LengthAndFractions) {
    EXPECT_EQ(Commonfun::NavDistance(corner), 20);
    EXPECT_EQ(Commonfun::NavDistance({{1, 2, 3}}), 0);
    EXPECT_EQ(Commonfun::GetPointPercent(corner), (std::vector<float>{0, 0.5f, 1}));
    EXPECT_EQ(Commonfun::GetPointPercent({}), std::vector<float>{0});
    EXPECT_EQ(Commonfun::GetPointPercent({{4, 4, 4}}), std::vector<float>{0});
    // The total length is 0, so the second share is 0 / 0. NaN never equals itself, which rules
    // out EXPECT_EQ here.
    EXPECT_TRUE(std::isnan(Commonfun::GetPointPercent({{1, 1, 1}, {1, 1, 1}})[1]));
}

TEST(PolylineTest, NearestPointAndProgressNearIt) {
    EXPECT_EQ(Commonfun::GetNearestPoint(corner, {9, 1, 0}), Vec3(10, 0, 0));
    EXPECT_EQ(Commonfun::GetNearestPoint(corner, {5, 0, 0}), Vec3(0, 0, 0));  // the first of equals
    EXPECT_EQ(Commonfun::GetNearestPoint({}, {5, 0, 0}), Vec3(0, 0, 0));
    EXPECT_EQ(Commonfun::GetNearestPoint({{1e7f, 0, 0}}, {0, 0, 0}), Vec3(0, 0, 0));

    EXPECT_FLOAT_EQ(Commonfun::GetProgress(corner, {5, 0, 0}), 0.25f);
    // Weighed by straight distances to the first and last vertices, 11.18 / (11.18 + 5) or about
    // 0.69, where length along the path would give 0.75.
    EXPECT_FLOAT_EQ(Commonfun::GetProgress(corner, {10, 5, 0}), std::sqrt(125.0f) / (std::sqrt(125.0f) + 5));
    EXPECT_FLOAT_EQ(Commonfun::GetProgress(corner, {10, 9, 0}), 0.5f + 0.5f * 9 / 10);
    // The given point is 1e-6 off the middle vertex and still matches it. From `curr` its
    // neighbours lie 2 and sqrt(64 + 100) away, so the result is about 0.135.
    EXPECT_FLOAT_EQ(CommonFunction::GetProgressByPoint(corner, {10, 0, 1e-6f}, {2, 0, 0}),
                    2 / (2 + std::sqrt(164.0f)));
    // No point equals the one given, even with `curr` at the zero vector.
    EXPECT_EQ(Commonfun::GetProgressByPoint(corner, {3, 3, 3}, {0, 0, 0}), 0);
    EXPECT_EQ(Commonfun::GetProgressByPoint(corner, {3, 3, 3}, {7, 1, 0}), 0);

    struct Case {
        float p;
        int expected;
    };
    // The first vertex whose share reaches `p` wins: 0.3 passes 0 and stops at 0.5, index 1. No
    // share reaches 1.1, which falls back to index 0.
    for (const Case& c :
         {Case{0, 0}, Case{0.3f, 1}, Case{0.5f, 1}, Case{0.7f, 2}, Case{1, 2}, Case{1.1f, 0}}) {
        EXPECT_EQ(Commonfun::GetPointByProgress(corner, c.p), c.expected) << c.p;
    }
}

TEST(PolylineTest, PointsByDistanceAndByShare) {
    struct DistanceCase {
        const Path* path;
        float dis;
        Vec3 expected;
    };
    for (const DistanceCase& c :
         {DistanceCase{&straight, 2.5f, {2.5f, 0, 0}}, DistanceCase{&straight, 12, {10, 0, 0}},
          DistanceCase{&straight, 10, {10, 0, 0}}, DistanceCase{&straight, -3, {0, 0, 0}},
          DistanceCase{&corner, 15, {10, 5, 0}}, DistanceCase{&corner, 0, {0, 0, 0}}}) {
        ExpectNear(Commonfun::GetVector3ByDis(*c.path, c.dis), c.expected);
        ExpectNear(CommonFunction::GetVector3ByDis(*c.path, c.dis), c.expected);
    }
    // The twins differ on a path without a segment, so these cases stay out of the shared table
    // above.
    EXPECT_EQ(Commonfun::GetVector3ByDis({{4, 5, 6}}, 1), Vec3(0, 0, 0));
    EXPECT_EQ(CommonFunction::GetVector3ByDis({{4, 5, 6}}, 1), Vec3(4, 5, 6));
    EXPECT_EQ(Commonfun::GetVector3ByDis({}, 1), Vec3(0, 0, 0));
    EXPECT_THROW(CommonFunction::GetVector3ByDis({}, 1), std::out_of_range);

    struct ShareCase {
        float percent;
        Vec3 expected;
    };
    // Unlike distances, shares are not held to the nearer end: 1.2 gives the origin, not (10, 10,
    // 0).
    for (const ShareCase& c :
         {ShareCase{0.25f, {5, 0, 0}}, ShareCase{0.75f, {10, 5, 0}}, ShareCase{1, {10, 10, 0}},
          ShareCase{-0.5f, {0, 0, 0}}, ShareCase{1.2f, {0, 0, 0}}}) {
        ExpectNear(Commonfun::GetVector3ByPercent(corner, c.percent), c.expected);
    }
    EXPECT_EQ(Commonfun::GetVector3ByPercent({{4, 5, 6}}, 0), Vec3(0, 0, 0));
}

TEST(PolylineTest, RangesTakeThePointsWithinTwoShares) {
    const Path square{{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}};
    struct Case {
        float p0, p1;
        Path expected;
    };
    // The vertices stand at shares 0, 1/3, 2/3 and 1. Bounds may come in either order and the
    // result keeps path order, so 1 and 0.5 give the third vertex, then the fourth.
    for (const Case& c : {Case{0, 0.5f, {square[0], square[1]}}, Case{1, 0.5f, {square[2], square[3]}},
                          Case{-1, 2, square}, Case{0.4f, 0.5f, {}}, Case{0.6f, 0.7f, {square[2]}}}) {
        EXPECT_EQ(Commonfun::GetRangeVector3(square, c.p0, c.p1), c.expected) << c.p0 << " " << c.p1;
    }
}

}  // namespace
}  // namespace velmora
