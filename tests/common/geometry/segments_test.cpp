/*
 * Checks crossing tests for segments in the plane, on the ground and in space. The planar table
 * runs through both twins and the ground form, so one row states the answer for three calls. The
 * space test follows a stricter rule and has its own table: a shared end counts as crossing in the
 * plane but not there.
 */
#include <gtest/gtest.h>

#include "common/geometry/segments.h"

namespace velmora {
namespace {

// The first two points bound one segment and the last two the other; equal ends make a segment of
// a single point.
struct SegmentPair {
    const char* name;
    Vec2 a, b, c, d;
    bool crossing;
};

TEST(SegmentsTest, SegmentsCrossWhereTheyShareAPoint) {
    for (const SegmentPair& s : {
             SegmentPair{"crossed", {0, 0}, {4, 4}, {0, 4}, {4, 0}, true},
             SegmentPair{"touching at an end", {0, 0}, {4, 0}, {2, 0}, {2, 5}, true},
             SegmentPair{"sharing an end", {0, 0}, {1, 1}, {1, 1}, {3, 0}, true},
             SegmentPair{"lines cross beyond the ends", {0, 0}, {1, 1}, {5, 0}, {4, 1}, false},
             SegmentPair{"apart", {10, 10}, {11, 12}, {20, 10}, {21, 15}, false},
             // Parallel cases: the crossing of the lines is undefined.
             SegmentPair{"parallel apart about the origin", {-1, -1}, {1, 1}, {-1, -0.5f}, {1, 1.5f}, false},
             SegmentPair{"parallel apart far away", {5, 0}, {5, 1}, {6, 0}, {6, 1}, false},
             SegmentPair{"parallel through the origin box", {-2, 0}, {2, 0}, {-2, 1}, {2, 1}, false},
             SegmentPair{"collinear overlapping", {0, 0}, {2, 0}, {1, 0}, {3, 0}, true},
             SegmentPair{"collinear end to end", {0, 0}, {1, 0}, {1, 0}, {2, 0}, true},
             SegmentPair{"collinear apart", {-3, 0}, {-1, 0}, {1, 0}, {3, 0}, false},
             SegmentPair{"collinear diagonal inside", {0, 0}, {6, 3}, {2, 1}, {4, 2}, true},
             SegmentPair{"a point on a segment", {1, 0}, {1, 0}, {0, 0}, {2, 0}, true},
             SegmentPair{"a point off a segment", {1, 1}, {1, 1}, {0, 0}, {2, 0}, false},
         }) {
        EXPECT_EQ(Commonfun::IsCrossingLine(s.a, s.b, s.c, s.d), s.crossing) << s.name;
        // Swapping the segments must not change the answer, so each row also covers the opposite
        // argument order.
        EXPECT_EQ(CommonFunction::IsCrossingLine(s.c, s.d, s.a, s.b), s.crossing) << s.name << " swapped";
        // The planar y becomes z, and the heights are chosen unequal: the ground form has to
        // ignore them, or the crossing rows would fail.
        const Vec3 a{s.a.x, 7, s.a.y}, b{s.b.x, -2, s.b.y}, c{s.c.x, 0, s.c.y}, d{s.d.x, 40, s.d.y};
        EXPECT_EQ(Commonfun::IsCrossingLineV3(a, b, c, d), s.crossing) << s.name << " on the ground";
    }
}

TEST(SegmentsTest, SpaceSegmentsCrossOnlyInOnePlaneAndStrictlyThrough) {
    struct Case {
        const char* name;
        Vec3 a, b, c, d;
        bool crossing;
    };
    // The crossed pair meets at (1, 1, 1), the middle of both segments. The skew pair would cross
    // seen from above but lies 1 apart in z, and the touching pair meets only at an end of the
    // second segment, which is not strictly through.
    for (const Case& c : {
             Case{"crossed", {0, 0, 0}, {2, 2, 2}, {0, 2, 0}, {2, 0, 2}, true},
             Case{"skew", {0, 0, 0}, {2, 0, 0}, {1, -1, 1}, {1, 1, 1}, false},
             Case{"parallel", {0, 0, 0}, {2, 0, 0}, {0, 1, 0}, {2, 1, 0}, false},
             Case{"touching at an end", {0, 0, 0}, {2, 0, 0}, {1, 0, 0}, {1, 3, 0}, false},
             Case{"lines cross beyond the ends", {0, 0, 0}, {1, 0, 0}, {3, -1, 0}, {3, 1, 0}, false},
             Case{"ranges apart", {0, 0, 0}, {1, 1, 0}, {5, 5, 0}, {6, 4, 0}, false},
         }) {
        EXPECT_EQ(Commonfun::TryGetIntersectPoint(c.a, c.b, c.c, c.d), c.crossing) << c.name;
    }
}

}  // namespace
}  // namespace velmora
