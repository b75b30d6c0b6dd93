/*
 * Moves an object along x in steps of 0.125 s and checks the ribbon its trail emitter leaves. The
 * fixture registers the effects, builds an object from a YAML template and keeps pointers to it
 * and its trail. Points are dropped by distance and die by age, while BuildDraw turns the living
 * ones into widths and colours.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/effects/effects_module.h"
#include "engine/effects/trail_emitter.h"
#include "engine/scene/engine.h"
#include "tests/support/log_capture.h"
#include "tests/support/test_engine.h"

namespace velmora {
namespace {

class TrailEmitterTest : public testing::Test {
protected:
    void SetUp() override {
        engine.Get().AddModule(std::make_unique<EffectsModule>());
        RegisterEffectComponents();
        world.AddTemplate("Comet", DataNode::Parse(R"(
components:
  - type: TrailEmitter
    time: 1
    minVertexDistance: 0.1
    startWidth: 1
    endWidth: 0
    startColor: "#ffffff"
    endColor: "#ffffff00"
)",
                                                   "Comet.yaml"));
        comet = &world.Instantiate("Comet");
        trail = comet->GetComponent<TrailEmitter>();
    }

    // One frame of 0.125 s after moving the comet along x by `step`.
    void Move(float step, int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            // The move comes before the step, so the emitter sees the new position within the same
            // frame.
            comet->GetTransform().Translate({step, 0, 0});
            engine.Run(1, 0.125);
        }
    }

    LogCapture log;
    TestEngine engine;
    // Bound to the engine's world, so it must stay declared after the engine.
    World& world = engine.GetWorld();
    SceneObject* comet = nullptr;
    TrailEmitter* trail = nullptr;
};

TEST_F(TrailEmitterTest, AddsAPointOnlyOnceTheObjectHasMovedFarEnough) {
    Move(0, 1);
    // Distance counts from the last point, not the last frame. 0.06 is too near to 0, 0.12 is far
    // enough, 0.18 is only 0.06 further, and 0.24 adds the third point.
    Move(0.06f, 4);  // 0.06, 0.12, 0.18, 0.24
    std::vector<float> xs;
    for (const TrailEmitter::Point& point : trail->Points()) xs.push_back(point.position.x);
    ASSERT_EQ(xs.size(), 3u);
    EXPECT_NEAR(xs[1], 0.12f, 1e-5f);
    EXPECT_NEAR(xs[2], 0.24f, 1e-5f);
    const TrailDraw draw = trail->BuildDraw();
    ASSERT_EQ(draw.points.size(), 3u) << "the head sits on the last point";

    Move(0.05f, 1);
    EXPECT_EQ(trail->BuildDraw().points.size(), 4u) << "the object itself leads the ribbon";
    trail->SetEmitting(false);
    // Eight steps have now passed, 1 s in all. The first point, born at 0.125 s, is 0.875 s old
    // and dies on the next step.
    Move(1, 2);
    EXPECT_EQ(trail->Points().size(), 3u) << "no points while not emitting";
    Move(1, 1);
    EXPECT_EQ(trail->Points().size(), 2u) << "the first has lived its second";
    trail->Clear();
    EXPECT_TRUE(trail->BuildDraw().points.empty());
}

TEST_F(TrailEmitterTest, WidthAndColourRunFromStartToEndOverAPointsLife) {
    Move(1, 5);  // points born at 0.125 .. 0.625 s
    const TrailDraw draw = trail->BuildDraw();
    ASSERT_EQ(draw.points.size(), 5u);
    // At 0.625 s the oldest point is 0.5 s old and half its width remains; the newest is still at
    // full width. Here u is the share of life used up, so it equals 1 - width.
    const std::vector<float> widths = {0.5f, 0.625f, 0.75f, 0.875f, 1};
    for (size_t i = 0; i < widths.size(); ++i) {
        EXPECT_NEAR(draw.points[i].width, widths[i], 1e-5f) << i;
        EXPECT_NEAR(draw.points[i].color.a, widths[i], 1e-5f) << i;
        EXPECT_NEAR(draw.points[i].u, 1 - widths[i], 1e-5f) << i;
    }
    trail->SetStartWidth(2);
    trail->SetEndWidth(1);
    // Points that already exist follow the new settings: halfway from 2 to 1 is 1.5.
    EXPECT_NEAR(trail->BuildDraw().points[0].width, 1.5f, 1e-5f) << "widths change at run time";

    Move(1, 4);  // 1.125 s: the first has lived its second
    ASSERT_EQ(trail->Points().size(), 8u);
    EXPECT_NEAR(trail->Points().front().position.x, 2, 1e-5f);
    std::vector<TrailDraw> draws;
    EffectsModule::CollectTrails(draws);
    EXPECT_EQ(draws.size(), 1u);
}

}  // namespace
}  // namespace velmora
