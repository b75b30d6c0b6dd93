/*
 * Checks the value a curve gives at a time, and the YAML forms a curve can be read from.
 * Evaluation is tested through a table that pairs a curve and a time with a number worked out by
 * hand, covering the span between keys, the wrap modes outside it and odd input. Reading is tested
 * with accepted forms first and then with broken text, where the error has to name the offending
 * line.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/curve.h"

namespace velmora {
namespace {

TEST(CurveTest, EvaluatesHermiteSegmentsAndWrapsBothEnds) {
    const Curve ramp = Curve::Linear(1, 0, 1);
    // A key is time, value, slope arriving and slope leaving. Here both ends are flat, which makes
    // the segment 3t² - 2t³.
    const Curve eased({{0, 0, 0, 0}, {1, 1, 0, 0}});
    // Both values are 0, so only the leaving slope of 2 shapes this curve: at t = 0.5 it adds 2 *
    // (t³ - 2t² + t) = 0.25.
    const Curve bump({{0, 0, 0, 2}, {1, 0, 0, 0}});
    const std::vector<Keyframe> rampKeys = ramp.Keys();
    const Curve looped(rampKeys, WrapMode::Loop, WrapMode::Loop);
    const Curve bounced(rampKeys, WrapMode::PingPong, WrapMode::PingPong);
    const Curve late({{1, 2, 0, 0}, {3, 6, 0, 0}});
    struct Case {
        const char* name;
        // Only a reference, so the curves above are named locals that live as long as the table.
        const Curve& curve;
        float time;
        float expected;
    };
    // At 0.25 the eased curve gives 3 * 0.0625 - 2 * 0.015625 = 0.15625. Looping maps -0.25 to
    // 0.75 and 7.5 to 0.5; ping-pong mirrors 1.25 to 0.75 and is going forward again at 2.25.
    const std::vector<Case> cases = {
        {"slopes that match the chord give a line", ramp, 0.3f, 0.3f},
        {"flat tangents ease in", eased, 0.25f, 0.15625f},
        {"flat tangents meet halfway", eased, 0.5f, 0.5f},
        {"an out-slope lifts a flat segment", bump, 0.5f, 0.25f},
        {"clamp holds the last key", ramp, 1.25f, 1},
        {"clamp holds the first key", ramp, -3, 0},
        {"loop after the end", looped, 1.25f, 0.25f},
        {"loop before the start", looped, -0.25f, 0.75f},
        {"loop several times over", looped, 7.5f, 0.5f},
        {"ping-pong runs back", bounced, 1.25f, 0.75f},
        {"ping-pong before the start", bounced, -0.25f, 0.25f},
        {"ping-pong second forward pass", bounced, 2.25f, 0.25f},
        {"keys need not start at 0", late, 2, 4},
        {"before a late first key", late, 0, 2},
        {"NaN time reads as 0", ramp, std::numeric_limits<float>::quiet_NaN(), 0},
    };
    for (const Case& c : cases) EXPECT_NEAR(c.curve.Evaluate(c.time), c.expected, 1e-5f) << c.name;
    EXPECT_EQ(Curve().Evaluate(2), 0) << "a curve without keys";
}

TEST(CurveTest, ReadsEveryKeyFormAndNamesTheLineOfBrokenOnes) {
    // The later key is written first to show that reading sorts them, and the two keys use the
    // list form and the named form.
    const Curve curve = ReadCurve(DataNode::Parse(R"(
keys:
  - [1, 1, 0, 0]
  - {time: 0, value: 0, tangent: 0}
wrap: loop
)",
                                                  "Curve.yaml"));
    ASSERT_EQ(curve.Keys().size(), 2u);
    EXPECT_EQ(curve.Keys()[0].time, 0) << "keys are sorted";
    // Looping turns 1.5 into 0.5, the middle of a flat-ended segment; a clamped curve would give
    // 1. A bare number, as in the next check, reads as a constant curve.
    EXPECT_NEAR(curve.Evaluate(1.5f), 0.5f, 1e-5f);
    EXPECT_NEAR(ReadCurve(DataNode::Parse("0.75", "Constant.yaml")).Evaluate(9), 0.75f, 1e-6f);

    // In turn: a key without a value, a value that is not a number, an unknown wrap mode and an
    // unknown field.
    const std::vector<std::pair<std::string, std::string>> broken = {
        {"- [0]\n", "Bad.yaml:1"},
        {"- [0, 1]\n- {time: 1, value: high}\n", "Bad.yaml:2"},
        {"keys: [[0, 1]]\nwrap: sometimes\n", "Bad.yaml:2"},
        {"keys: [[0, 1]]\nspeed: 2\n", "Bad.yaml:2"},
    };
    for (const auto& [yaml, where] : broken) {
        try {
            ReadCurve(DataNode::Parse(yaml, "Bad.yaml"));
            ADD_FAILURE() << yaml << " was accepted";
        } catch (const ContentError& error) {
            EXPECT_NE(std::string(error.what()).find(where), std::string::npos) << error.what();
        }
    }
}

}  // namespace
}  // namespace velmora
