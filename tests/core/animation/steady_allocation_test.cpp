/*
 * A set of looping or very long animations and two panel motions are started and given four frames
 * to settle. Then 3000 frames are driven by hand under an allocation counter, which must stay at
 * zero. The updates are called directly on the timer hub and the panels, so work done by the rest
 * of the engine's frame is not counted. The closing checks prove that the counter counts and that
 * the motions really moved.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <optional>

#include "core/animation/counter_animations.h"
#include "core/animation/position_animations.h"
#include "core/animation/rotation_animations.h"
#include "core/animation/scale_animations.h"
#include "core/animation/widget_animations.h"
#include "core/transitions/panel_transitions.h"
#include "engine/graphics/graphics_assets.h"
#include "engine/ui/graphics.h"
#include "engine/ui/rect_layout.h"
#include "tests/core/animation/ani_fixture.h"
#include "tests/support/allocation_counter.h"

namespace velmora {
namespace {

TEST_F(AniTest, RunningAnimationsAndPanelMotionsAllocateNothingFrameByFrame) {
    if (!AllocationCounter::Works()) GTEST_SKIP() << "the sanitizers' allocator cannot be counted";
    Image& image = go.AddComponent<Image>();
    SceneObject& text = world.CreateObject("text");
    Label& label = text.AddComponent<Label>();
    SceneObject& clock = world.CreateObject("clock");
    Label& countdown = clock.AddComponent<Label>();
    auto material = std::make_shared<MaterialAsset>();
    const Curve eased({{0, 0, 0, 0}, {1, 1, 2, 2}});

    AniScale::Create(go, 0.5f, 1.5f, 0.5f, 0, nullptr, &eased, true);
    Ani2Pos::Create(go, Vec3(3, 4, 5), 0.75f, 0, nullptr, nullptr, true, true);
    AniOffect::Create(go, 1, 2, 3, 0.5f, 0, nullptr, &eased, true);
    AniRatAngle::Create(go, 0, 0, 360, 4.0f, 0, nullptr, nullptr, true);
    AniColor::Create(image, Color{1, 0, 0, 1}, Color{0, 0, 1, 1}, 0.5f, 0, nullptr, nullptr, true);
    AniImageFill::Create(image, 0.0f, 1.0f, 0.5f, 0, nullptr, nullptr, true);
    AniUVOffect::Create(go, material, 1.0f, 4.0f, 0, nullptr, nullptr, true);
    AniRollInt::Create(label, 0, 9999, 0.5f, 0, nullptr, nullptr, true);
    // The counted stretch lasts 50 s, so a countdown of 10000 s cannot end within it.
    AniTimeCD::Create(countdown, 10000, CDFormat::HHMMSS);
    SceneObject& opening = world.CreateObject("opening");
    opening.AddComponent<CanvasGroup>();
    AniTransition& open = opening.AddComponent<AniTransition>();
    SceneObject& closing = world.CreateObject("closing");
    closing.AddComponent<CanvasGroup>();
    AniTransitionClose& close = closing.AddComponent<AniTransitionClose>();
    close.Close(1, 0.7f, 1000);
    // What the runs allocate while starting falls into these frames, before the counter exists.
    Frames(4);

    FrameTimes& times = engine.Get().MutableTimes();
    const Vec3 before = go.GetTransform().LocalPosition();
    std::optional<AllocationCounter> counter(std::in_place);
    for (int frame = 0; frame < 3000; ++frame) {
        // The clocks are moved here because engine.Run is not used; without this the runs would
        // see no time pass.
        times.deltaTime = times.unscaledDeltaTime = 1.0f / 60;
        times.time += times.deltaTime;
        times.unscaledTime += times.unscaledDeltaTime;
        // The panel opens again every 10 s, at frames 0, 600, 1200, 1800 and 2400, so starting an
        // opening is counted as well as running it.
        if (frame % 600 == 0) open.Open(0.7f, 1, 0.2f);
        hub.OnUpdate();
        open.OnUpdate();
        close.OnUpdate();
    }
    // The count is kept before the probe below adds its own allocation.
    const long steady = counter->Count();
    // The compiler may drop an unused new and delete pair; storing the pointer in a volatile
    // variable keeps it.
    int* volatile probe = new int(1);
    delete probe;
    EXPECT_EQ(counter->Count(), 1) << "the counter counts";
    counter.reset();
    EXPECT_EQ(steady, 0);
    EXPECT_NE(go.GetTransform().LocalPosition(), before) << "the runs did run";
    EXPECT_NE(label.text, "");
    // About 50.25 s have passed, leaving some 9949.75 s, or 02:45:49. The last digit is left out
    // because adding 1/60 three thousand times is not exact.
    EXPECT_EQ(countdown.text.substr(0, 7), "02:45:4") << "the countdown ticked";
    EXPECT_LT(closing.GetTransform().LocalScale().x, 1);
}

}  // namespace
}  // namespace velmora
