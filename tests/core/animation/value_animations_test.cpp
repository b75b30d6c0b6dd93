/*
 * Runs that drive a single property are started on scene objects, stepped by frames of 1/16 s, and
 * checked by reading the property back and by the frame noted in each callback. A 0.25 s run
 * therefore ends on its fourth frame, and a delay adds its own frames in front. A table first puts
 * many kinds through the same course; later tests cover delays, loops, stopping, restarting,
 * destruction and time scale, then the peculiarities of single kinds.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "core/animation/position_animations.h"
#include "core/animation/rotation_animations.h"
#include "core/animation/scale_animations.h"
#include "core/animation/widget_animations.h"
#include "core/log/my_debug.h"
#include "engine/graphics/graphics_assets.h"
#include "engine/graphics/scene_graphics.h"
#include "engine/ui/graphics.h"
#include "engine/ui/rect_layout.h"
#include "engine/ui/widgets.h"
#include "tests/core/animation/ani_fixture.h"

namespace velmora {
namespace {

using testing::ElementsAre;

// The default tolerance absorbs rounding, mostly in angles that are read back from a rotation.
void ExpectNear(Vec3 actual, Vec3 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Each member writes its property halfway at half the run, its end value at the end, calls back once
// and removes itself.
TEST_F(AniTest, EveryMemberRunsFromStartToEndThenCallsBackAndGoes) {
    // Every property is read as a Vec3, with unused parts zero, so one comparison serves scales,
    // angles, fill amounts and sizes alike.
    struct Case {
        const char* name;
        std::function<void(SceneObject&, Delegate<void()>)> start;
        std::function<Vec3(SceneObject&)> read;
        Vec3 half;
        Vec3 end;
    };
    // Four frames of 1/16 s put the halfway point exactly on frame 2.
    const float dur = 0.25f;
    auto position = [](SceneObject& o) { return o.GetTransform().Position(); };
    auto local = [](SceneObject& o) { return o.GetTransform().LocalPosition(); };
    auto scale = [](SceneObject& o) { return o.GetTransform().LocalScale(); };
    auto euler = [](SceneObject& o) { return o.GetTransform().LocalEulerAngles(); };
    auto fill = [](SceneObject& o) { return Vec3(o.GetComponent<Image>()->fillAmount, 0, 0); };
    auto alpha = [](SceneObject& o) { return Vec3(o.GetComponent<CanvasGroup>()->alpha, 0, 0); };
    auto size = [](SceneObject& o) { return Vec3(o.GetComponent<RectLayout>()->sizeDelta, 0); };
    const Case cases[] = {
        {"AniScale",
         [&](SceneObject& o, auto cb) { AniScale::Create(o, 1.0f, 3.0f, dur, 0, cb); },
         scale,
         {2, 2, 2},
         {3, 3, 3}},
        {"Ani2Pos",
         [&](SceneObject& o, auto cb) { Ani2Pos::Create(o, Vec3(4, 8, -2), dur, 0, cb); },
         position,
         {2, 4, -1},
         {4, 8, -2}},
        {"Ani2Pos x only",
         [&](SceneObject& o, auto cb) { Ani2Pos::CreateOnlyX(o, 6.0f, dur, 0, cb); },
         position,
         {3, 0, 0},
         {6, 0, 0}},
        {"AniLp2Lp",
         [&](SceneObject& o, auto cb) { AniLp2Lp::Create(o, 0, 0, 0, 2, 4, 6, dur, 0, cb); },
         local,
         {1, 2, 3},
         {2, 4, 6}},
        {"AniLp2Lp vectors",
         [&](SceneObject& o, auto cb) { AniLp2Lp::Create(o, Vec3(2, 2, 2), Vec3(0, 4, 2), dur, 0, cb); },
         local,
         {1, 3, 2},
         {0, 4, 2}},
        {"AniOffect",
         [&](SceneObject& o, auto cb) { AniOffect::Create(o, 0, 160, 0, dur, 0, cb); },
         local,
         {0, 80, 0},
         {0, 160, 0}},
        {"AniTranslate",
         [&](SceneObject& o, auto cb) { AniTranslate::Create(o, Vec3(2, 0, 0), dur, 0, cb); },
         position,
         {1, 0, 0},
         {2, 0, 0}},
        {"AniScaleX",
         [&](SceneObject& o, auto cb) { AniScaleX::Create(o, 0.0f, 2.0f, dur, 0, cb); },
         scale,
         {1, 1, 1},
         {2, 1, 1}},
        {"AniScaleY",
         [&](SceneObject& o, auto cb) { AniScaleY::Create(o, 0.0f, 4.0f, dur, 0, cb); },
         scale,
         {1, 2, 1},
         {1, 4, 1}},
        {"AniLocalEulerAngles",
         [&](SceneObject& o, auto cb) { AniLocalEulerAngles::Create(o, 0, 90, 0, dur, 0, cb); },
         euler,
         {0, 45, 0},
         {0, 90, 0}},
        {"AniLocalRat2Rat",
         [&](SceneObject& o, auto cb) { AniLocalRat2Rat::Create(o, 0, 0, 10, 0, 0, 50, dur, 0, cb); },
         euler,
         {0, 0, 30},
         {0, 0, 50}},
        {"AniRotate",
         [&](SceneObject& o, auto cb) { AniRotate::Create(o, 0, 0, 60, dur, 0, cb); },
         euler,
         {0, 0, 30},
         {0, 0, 60}},
        {"AniRat",
         [&](SceneObject& o, auto cb) { AniRat::Create(o, 0, 0, 60, dur, 0, cb); },
         euler,
         {0, 0, 30},
         {0, 0, 60}},
        {"AniRat2Rat",
         [&](SceneObject& o, auto cb) { AniRat2Rat::Create(o, 0, 20, 0, 0, 60, 0, dur, 0, cb); },
         euler,
         {0, 40, 0},
         {0, 60, 0}},
        {"AniImageFill",
         [&](SceneObject& o, auto cb) {
             // The widget is added while the case starts, because the object is made fresh and
             // read looks the widget up later.
             AniImageFill::Create(o.AddComponent<Image>(), 0.0f, 0.5f, dur, 0, cb);
         },
         fill,
         {0.25f, 0, 0},
         {0.5f, 0, 0}},
        {"AniAlphaCanvasGroup",
         [&](SceneObject& o, auto cb) {
             AniAlphaCanvasGroup::Create(o.AddComponent<CanvasGroup>(), 1.0f, 0.0f, dur, 0, cb);
         },
         alpha,
         {0.5f, 0, 0},
         {0, 0, 0}},
        {"AniSize",
         [&](SceneObject& o, auto cb) {
             // AniSize is given the object and not the layout, so the layout has to be on it
             // first.
             o.AddComponent<RectLayout>();
             AniSize::Create(o, 100, 50, 300, 150, dur, 0, cb);
         },
         size,
         {200, 100, 0},
         {300, 150, 0}},
    };
    for (const Case& one : cases) {
        SCOPED_TRACE(one.name);
        calls.clear();
        // A fresh object starts at scale 1, which is why the single-axis scale cases expect 1 on
        // the other two axes.
        SceneObject& object = world.CreateObject(one.name);
        // The frame count runs on from case to case, so the expected callback frame is counted
        // from here.
        const int64_t started = Time::FrameCount();
        one.start(object, Noting("done"));
        Frames(2);
        ExpectNear(one.read(object), one.half);
        // Two of these frames lie after the end, so a second callback or a write past the end
        // value would be noticed.
        Frames(4);
        ExpectNear(one.read(object), one.end);
        EXPECT_THAT(calls, ElementsAre("done@" + std::to_string(started + 4)));
        EXPECT_EQ(Count<AniBase>(object), 0);
    }
}

TEST_F(AniTest, NothingIsWrittenBeforeTheFirstTickNorDuringTheDelay) {
    // Scale 5 lies outside the run's range of 0 to 1, so an early write cannot go unseen.
    go.GetTransform().SetLocalScale({5, 5, 5});
    AniScale::Create(go, 0.0f, 1.0f, 0.25f, 0.25f, Noting("done"));
    EXPECT_EQ(go.GetTransform().LocalScale(), Vec3(5, 5, 5)) << "written inside Create";
    Frames(4);
    EXPECT_EQ(go.GetTransform().LocalScale(), Vec3(5, 5, 5)) << "written during the delay";
    // The delay of 0.25 s fills frames 1 to 4; frame 5 is the first that writes.
    Frames(1);
    EXPECT_LT(go.GetTransform().LocalScale().x, 1.0f);
    Frames(8);
    EXPECT_EQ(go.GetTransform().LocalScale(), Vec3(1, 1, 1));
    EXPECT_EQ(calls.size(), 1u);
}

TEST_F(AniTest, ACurveShapesTheRunAndItsEndIsTheCurveAtOne) {
    // Rises to 0.5 and stays: the run ends on start + 0.5 × (end - start), not on its end value.
    const Curve halfway({{0, 0, 1, 1}, {0.5f, 0.5f, 0, 0}});
    // The end is 2 + 0.5 × (4 - 2) = 3. The curve already reaches 0.5 at half time, so the scale
    // is 3 at frame 2 as well and does not go on to 4.
    AniScale::Create(go, 2.0f, 4.0f, 0.25f, 0, nullptr, &halfway);
    Frames(2);
    EXPECT_NEAR(go.GetTransform().LocalScale().x, 3.0f, 1e-4f);
    Frames(3);
    EXPECT_NEAR(go.GetTransform().LocalScale().x, 3.0f, 1e-4f);
    EXPECT_EQ(Count<AniScale>(go), 0);
}

// With no duration there is no fraction to work out: Create still leaves the scale alone, and the
// first tick writes the end and calls back.
TEST_F(AniTest, AZeroDurationRunWritesItsEndAtTheFirstTick) {
    AniScale::Create(go, 0.0f, 2.0f, 0, 0, Noting("done"));
    EXPECT_EQ(go.GetTransform().LocalScale(), Vec3(1, 1, 1));
    Frames(1);
    EXPECT_EQ(go.GetTransform().LocalScale(), Vec3(2, 2, 2));
    EXPECT_THAT(calls, ElementsAre("done@1"));
}

TEST_F(AniTest, LoopsStartOverAndNeverCallBack) {
    // A factor run jumps back to its start; a delta run goes back to where its cycle began.
    SceneObject& slider = world.CreateObject("slider");
    AniLp2Lp::Create(go, Vec3(0, 0, 0), Vec3(8, 0, 0), 0.25f, 0, Noting("lp"), nullptr, true);
    // Starting the slider at 10 shows that a delta run returns to the place it began from, not to
    // zero.
    slider.GetTransform().SetLocalPosition({10, 0, 0});
    AniOffect::Create(slider, 4, 0, 0, 0.25f, 0, Noting("offset"), nullptr, true);
    std::vector<float> lp;
    std::vector<float> offset;
    for (int frame = 0; frame < 9; ++frame) {
        Frames(1);
        lp.push_back(go.GetTransform().LocalPosition().x);
        offset.push_back(slider.GetTransform().LocalPosition().x);
    }
    // Steps of 2 would reach 8 on the fourth frame, but a loop shows its start there; the slider
    // likewise shows 10 instead of 14.
    EXPECT_THAT(lp, ElementsAre(2, 4, 6, 0, 2, 4, 6, 0, 2));
    EXPECT_THAT(offset, ElementsAre(11, 12, 13, 10, 11, 12, 13, 10, 11));
    EXPECT_TRUE(calls.empty());
}

// A new run does not replace an older one of its kind. The short one ends after 2 frames, leaving
// the long one to finish at 20 two frames later.
TEST_F(AniTest, TwoRunsOfOneKindBothRunAndEachCallsBackAtItsOwnEnd) {
    std::vector<float> written;
    AniScale::Create(go, 0.0f, 1.0f, 0.125f, 0, Noting("short"));
    AniScale::Create(go, 10.0f, 20.0f, 0.25f, 0, Noting("long"));
    EXPECT_EQ(Count<AniScale>(go), 2);
    Frames(4);
    EXPECT_THAT(calls, ElementsAre("short@2", "long@4"));
    EXPECT_EQ(go.GetTransform().LocalScale().x, 20.0f);
}

TEST_F(AniTest, ShopStopsTheFirstRunOfItsKindWithoutCallingBack) {
    AniBase::Shop<AniScale>(go);  // none there: nothing happens
    AniScale::Create(go, 0.0f, 1.0f, 0.25f, 0, Noting("first"));
    // Running from 5 to 5 keeps the scale constant, so the final value tells which of the two runs
    // survived.
    AniScale::Create(go, 5.0f, 5.0f, 0.25f, 0, Noting("second"));
    AniRotate::Create(go, 0, 0, 90, 0.25f, 0, Noting("turn"));
    Frames(1);
    AniBase::Shop<AniScale>(go);
    // One scale run is left: Shop took the first and passed over the second. The turn, being
    // another kind, also goes on to its end.
    EXPECT_EQ(Count<AniScale>(go), 1);
    Frames(4);
    EXPECT_THAT(calls, ElementsAre("second@4", "turn@4"));
    EXPECT_EQ(go.GetTransform().LocalScale(), Vec3(5, 5, 5));
}

TEST_F(AniTest, ARunStoppedDuringItsDelayNeverStarts) {
    // Delays run on either the scaled or the unscaled clock, and stopping has to work for both.
    for (const bool unscaled : {false, true}) {
        SCOPED_TRACE(unscaled ? "unscaled" : "scaled");
        calls.clear();
        go.GetTransform().SetLocalScale({7, 7, 7});
        AniScale::Create(go, 0.0f, 1.0f, 0.25f, 0.25f, Noting("done"), nullptr, false, unscaled);
        AniOffect::Create(go, 1, 0, 0, 0.25f, 0.25f, Noting("moved"), nullptr, false, unscaled);
        Frames(1);
        AniBase::Shop<AniScale>(go);
        AniBase::Shop<AniOffect>(go);
        // One frame has passed already; twelve more go beyond the 4 of delay and 4 of running, so
        // a start that was still pending would have shown itself.
        Frames(12);
        EXPECT_EQ(go.GetTransform().LocalScale(), Vec3(7, 7, 7));
        EXPECT_EQ(go.GetTransform().LocalPosition(), Vec3(0, 0, 0));
        EXPECT_TRUE(calls.empty());
    }
}

// The usual restart: the completion of a run stops and starts a run of the same kind on the object.
TEST_F(AniTest, ARunRestartedFromItsOwnCompletionRunsInFull) {
    int ends = 0;
    // A std::function held by reference lets the callback start a run that calls the same callback
    // again.
    std::function<void()> pulse = [&] {
        ++ends;
        if (ends > 3) return;
        // Shop comes before Create because it stops the first run of its kind it finds, which
        // after Create could be the new one.
        AniBase::Shop<AniScale>(go);
        AniScale::Create(go, 1.0f, 2.0f, 0.125f, 0, [&] { pulse(); });
    };
    AniScale::Create(go, 1.0f, 2.0f, 0.125f, 0, [&] { pulse(); });
    std::vector<float> seen;
    for (int frame = 0; frame < 10; ++frame) {
        Frames(1);
        seen.push_back(go.GetTransform().LocalScale().x);
    }
    EXPECT_EQ(ends, 4);
    // Each run takes two frames, 1.5 then 2, and four of them fill eight frames. The fourth end
    // starts nothing, so the scale stays at 2.
    EXPECT_THAT(seen, ElementsAre(1.5f, 2, 1.5f, 2, 1.5f, 2, 1.5f, 2, 2, 2));
    EXPECT_EQ(Count<AniScale>(go), 0);
}

// Destroying the panel takes its child along, and with them three runs in different states: one
// midway, one looping, and one still in its delay.
TEST_F(AniTest, DestroyingTheObjectMidRunDropsItWithoutCallingBack) {
    SceneObject& panel = world.CreateObject("panel");
    SceneObject& child = world.CreateObject("child", &panel);
    AniScale::Create(child, 0.0f, 1.0f, 0.25f, 0, Noting("scale"));
    AniOffect::Create(panel, 1, 1, 1, 0.25f, 0, Noting("offset"), nullptr, true);
    AniImageFill::Create(child.AddComponent<Image>(), 0.0f, 1.0f, 0.25f, 0.125f, Noting("fill"));
    Frames(1);
    world.Destroy(panel);
    // The longest of these, 0.125 s of delay and 0.25 s of running, would have ended on frame 6,
    // so eight more frames are enough to expose a late callback.
    Frames(8);
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(log.TakeFailures().empty());
}

// The image goes but its object stays, so the run keeps its component and its timing: it has
// nothing left to write to, yet ends on frame 4.
TEST_F(AniTest, AWidgetGoneWhileItsObjectLivesIsSkippedAndTheRunStillCallsBack) {
    Image& image = go.AddComponent<Image>();
    AniImageFill::Create(image, 0.0f, 1.0f, 0.25f, 0, Noting("done"));
    Frames(1);
    world.Destroy(image);
    Frames(4);
    EXPECT_THAT(calls, ElementsAre("done@4"));
}

TEST_F(AniTest, AtTimeScaleZeroOnlyUnscaledRunsGoOn) {
    SceneObject& other = world.CreateObject("other");
    AniScale::Create(go, 0.0f, 1.0f, 0.25f, 0.125f, Noting("scaled"));
    AniScale::Create(other, 0.0f, 1.0f, 0.25f, 0.125f, Noting("unscaled"), nullptr, false, true);
    Time::SetTimeScale(0);
    Frames(8);
    EXPECT_EQ(go.GetTransform().LocalScale(), Vec3(1, 1, 1)) << "scaled: still waiting for its delay";
    // The delay is 2 frames and the run 4, so the unscaled run ends on frame 6.
    EXPECT_THAT(calls, ElementsAre("unscaled@6"));
    Time::SetTimeScale(1);
    Frames(8);
    // The scaled run has not used up any of its delay in the 8 frozen frames, so it ends at 8 + 2
    // + 4 = 14.
    EXPECT_THAT(calls, ElementsAre("unscaled@6", "scaled@14"));
}

// Being inactive holds back the writes but not the clock: the run ends on frame 4, calls back and
// removes itself.
TEST_F(AniTest, AScaleOnAnInactiveObjectWritesNothingButEndsOnTime) {
    go.SetActive(false);
    AniScale::Create(go, 0.0f, 3.0f, 0.25f, 0, Noting("done"));
    Frames(4);
    EXPECT_EQ(go.GetTransform().LocalScale(), Vec3(1, 1, 1));
    EXPECT_THAT(calls, ElementsAre("done@4"));
    EXPECT_EQ(Count<AniScale>(go), 0);
}

// The hub is what ticks the runs. Without it the component is still added, but it writes nothing,
// does not call back and stays on the object.
TEST_F(AniTest, WithoutAHubARunStaysIdle) {
    world.Destroy(hub.Object());
    Frames(1);
    AniScale::Create(go, 0.0f, 3.0f, 0.25f, 0, Noting("done"));
    Frames(8);
    EXPECT_EQ(go.GetTransform().LocalScale(), Vec3(1, 1, 1));
    EXPECT_EQ(Count<AniScale>(go), 1);
    EXPECT_TRUE(calls.empty());
}

// AniRatAngle takes 360 off the large start angles, so 270 becomes -90 and 350 becomes -10, while
// the end stays as given. AniRotate keeps its start at 270 and 350.
TEST_F(AniTest, AdjustedStartAnglesTurnFromBelowZero) {
    go.GetTransform().SetEulerAngles({0, 270, 350});
    AniRatAngle::Create(go, 0, 0, 360, 0.25f);
    // The run removes itself when it ends, so its fields are read before any frame runs.
    const AniRatAngle& turn = *go.GetComponent<AniRatAngle>();
    ExpectNear(turn.m_start, {0, -90, -10});
    ExpectNear(turn.m_end, {0, 0, 360});
    go.GetTransform().SetEulerAngles({0, 270, 350});
    AniRotate::Create(go, 0, 0, 0, 0.25f);
    ExpectNear(go.GetComponent<AniRotate>()->m_start, {0, 270, 350}, 0.01f);
    Frames(4);
}

// Of the three angles passed, only the 90 for y is used; the 10 and 20 give way to the start's 5
// and 7.
TEST_F(AniTest, TurningOnlyYKeepsTheStartsXAndZ) {
    go.GetTransform().SetLocalEulerAngles({5, 0, 7});
    AniLocalRat::CreateNew(go, 10, 90, 20, 0.25f);
    Frames(4);
    ExpectNear(go.GetTransform().LocalEulerAngles(), {5, 90, 7}, 0.01f);
}

// Under a parent scaled 2, 4, 1 the child needs a local scale of 0.5, 0.25, 1 to measure 1 in the
// world.
TEST_F(AniTest, AScaleGlobalReachesTheAskedWorldScale) {
    SceneObject& parent = world.CreateObject("parent");
    parent.GetTransform().SetLocalScale({2, 4, 1});
    SceneObject& child = world.CreateObject("child", &parent);
    AniScaleGlobal::Create(child, 1, 1, 1, 0.25f);
    Frames(4);
    ExpectNear(child.GetTransform().LossyScale(), {1, 1, 1});
    // This object has no parent, and the call is refused for it.
    EXPECT_THROW(AniScaleGlobal::Create(go, 1, 1, 1, 0.25f), std::invalid_argument);
    EXPECT_EQ(Count<AniBase>(go), 0) << "a failed start leaves nothing behind";
}

// The label's run is stopped at half time and keeps its mixed colour, while the image and the
// light, which runs the opposite way, reach their ends.
TEST_F(AniTest, ColoursOfImagesLabelsAndLightsAndTheirStop) {
    Image& image = go.AddComponent<Image>();
    SceneObject& text = world.CreateObject("text");
    Label& label = text.AddComponent<Label>();
    SceneObject& lamp = world.CreateObject("lamp");
    LightSource& light = lamp.AddComponent<LightSource>();
    const Color red{1, 0, 0, 1};
    const Color blue{0, 0, 1, 1};
    AniColor::Create(image, red, blue, 0.25f, 0, Noting("image"));
    AniColor::Create(label, red, blue, 0.25f, 0, Noting("label"));
    AniColor::Create(light, blue, red, 0.25f, 0, Noting("light"));
    Frames(2);
    EXPECT_EQ(image.color, (Color{0.5f, 0, 0.5f, 1}));
    AniBase::Shop<AniColor>(text);
    Frames(2);
    EXPECT_EQ(image.color, blue);
    EXPECT_EQ(light.color, red);
    EXPECT_EQ(label.color, (Color{0.5f, 0, 0.5f, 1})) << "stopped";
    EXPECT_THAT(calls, ElementsAre("image@4", "light@4"));
}

// The run sets the colour along with the alpha, so the red given before is lost.
TEST_F(AniTest, AnImageAlphaRunMakesItWhite) {
    Image& image = go.AddComponent<Image>();
    image.color = {1, 0, 0, 1};
    AniAlphaImage::Create(image, 1.0f, 0.0f, 0.25f);
    Frames(2);
    EXPECT_EQ(image.color, (Color{1, 1, 1, 0.5f}));
}

TEST_F(AniTest, MaterialsTakeColoursAndScrollTheirTexture) {
    auto material = std::make_shared<MaterialAsset>();
    material->settings.textureOffset = {0.5f, 0.75f};
    AniMatColor::Create(go, material, "_EmissionColor", Color{0, 0, 0, 1}, Color{1, 1, 1, 1}, 0.25f);
    AniUVOffect::Create(go, material, 1.0f, 1.0f, 0, nullptr, nullptr, true);
    Frames(2);
    EXPECT_EQ(material->GetColor("_EmissionColor"), (Color{0.5f, 0.5f, 0.5f, 1}));
    // One unit a second gives 0.125 in two frames, added to the starting 0.5. The y offset does
    // not keep its 0.75 but is written as 0.
    EXPECT_EQ(material->settings.textureOffset, Vec2(0.625f, 0));
    Frames(6);
    // After eight frames the offset is 0.5 + 0.5 = 1, and it is not wrapped back to 0.
    EXPECT_EQ(material->settings.textureOffset, Vec2(1.0f, 0));
    EXPECT_THROW(AniUVOffect::Create(go, std::shared_ptr<MaterialAsset>(), 1.0f, 1.0f),
                 std::invalid_argument);
}

// The angles passed are all zero, yet the object turns about y: two frames give two log entries
// and 2 × 10 = 20 degrees.
TEST_F(AniTest, ASelfTurnLogsItsIncrementAndTurnsTenDegreesAStep) {
    MyDebug::isLog = true;
    AniSelfRat::Create(go, 0, 0, 0, 0.25f);
    Frames(2);
    EXPECT_EQ(log.Count("eeee0.25"), 2);
    ExpectNear(go.GetTransform().LocalEulerAngles(), {0, 20, 0}, 0.01f);
}

// The angle comes from the wave and the end from the run's own 0.25 s. The expected value is 90 ×
// 0.9999, about 89.991 degrees.
TEST_F(AniTest, ASyncedTurnFollowsTheSharedWaveAndStillEndsOnTime) {
    AniRatAngleSync::Create(go, 0, 0, 90, 0.25f, 0, Noting("done"));
    Frames(4);
    // The wave is 1 at the clock's start and has hardly moved after a quarter second.
    EXPECT_NEAR(go.GetTransform().EulerAngles().z, 90 * (1 - 2 * 0.0002f * 0.25f), 0.01f);
    EXPECT_THAT(calls, ElementsAre("done@4"));
}

TEST_F(AniTest, ScrollRunsDriveOneNormalisedPositionEach) {
    go.AddComponent<RectLayout>().sizeDelta = {100, 100};
    SceneObject& contentObject = world.CreateObject("content", &go);
    RectLayout& content = contentObject.AddComponent<RectLayout>();
    // Content larger than the 100 × 100 view leaves room to scroll, 200 across and 400 down;
    // without it a normalised position would have nothing to measure.
    content.sizeDelta = {300, 500};
    ScrollView& view = go.AddComponent<ScrollView>();
    view.content = &content;
    view.horizontal = true;
    // Both parts start away from 0 and 1, so the check that y is still 0.75 proves the horizontal
    // run leaves it alone.
    view.SetNormalizedPosition({0.25f, 0.75f});
    AniScrollRectHor::Create(view, 0.0f, 1.0f, 0.25f);
    Frames(2);
    EXPECT_NEAR(view.NormalizedPosition().x, 0.5f, 1e-4f);
    EXPECT_NEAR(view.NormalizedPosition().y, 0.75f, 1e-4f);
    AniScrollRectVer::Create(view, 1.0f, 0.0f, 0.25f);
    // These four frames finish the last two of the horizontal run and all of the vertical one, so
    // x must hold its 1 while y goes down to 0.
    Frames(4);
    EXPECT_NEAR(view.NormalizedPosition().x, 1, 1e-4f);
    EXPECT_NEAR(view.NormalizedPosition().y, 0, 1e-4f);
}

}  // namespace
}  // namespace velmora
