/*
 * Drives an InputState directly through its Inject calls and checks what it reports frame by
 * frame. BeginFrame sets the time stamped on the events that follow and clears the presses,
 * releases and events of the frame before, while a held press and the pointer's position carry
 * over until something changes them. Impossible sequences are filtered at injection, so readers
 * see presses and releases in pairs.
 */
#include "engine/input/input_state.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace velmora {
namespace {

using testing::ElementsAre;

TEST(InputState, PressHoldAndReleaseAcrossFrames) {
    InputState input;
    input.BeginFrame(1);
    input.InjectPointer(PointerKind::Move, {5, 6});
    input.InjectPointer(PointerKind::Down, {10, 20});
    EXPECT_TRUE(input.PointerPressed());
    EXPECT_TRUE(input.PointerHeld());
    EXPECT_EQ(input.TouchCount(), 1);
    // The fields are kind, position, touch count and time. The move came before the press and so
    // counts 0 touches, and both carry the 1 given to BeginFrame.
    EXPECT_THAT(input.PointerEvents(), ElementsAre(PointerEvent{PointerKind::Move, {5, 6}, 0, 1},
                                                   PointerEvent{PointerKind::Down, {10, 20}, 1, 1}));

    input.BeginFrame(1.5);
    input.InjectPointer(PointerKind::Move, {12, 24});
    EXPECT_FALSE(input.PointerPressed());
    EXPECT_TRUE(input.PointerHeld());
    EXPECT_EQ(input.PointerPosition(), Vec2(12, 24));
    // The frame's list holds the new move alone, with count 1 since the press is still held and
    // with this frame's time.
    EXPECT_THAT(input.PointerEvents(), ElementsAre(PointerEvent{PointerKind::Move, {12, 24}, 1, 1.5}));

    input.BeginFrame(2);
    input.InjectPointer(PointerKind::Up, {13, 25});
    EXPECT_TRUE(input.PointerReleased());
    EXPECT_FALSE(input.PointerHeld());
    EXPECT_EQ(input.TouchCount(), 0);

    input.BeginFrame(3);
    EXPECT_FALSE(input.PointerReleased());
    EXPECT_TRUE(input.PointerEvents().empty());
}

TEST(InputState, AQuickTapWithinOneFrameIsBothPressedAndReleased) {
    InputState input;
    input.BeginFrame(0);
    input.InjectPointer(PointerKind::Down, {1, 1});
    input.InjectPointer(PointerKind::Up, {1, 1});
    // Pressed and released are kept apart from held, so a tap that ends before anyone looks is
    // still seen.
    EXPECT_TRUE(input.PointerPressed());
    EXPECT_TRUE(input.PointerReleased());
    EXPECT_FALSE(input.PointerHeld());
}

TEST(InputState, DropsPressesThatCannotHappen) {
    InputState input;
    input.BeginFrame(0);
    // Nothing is pressed yet, so neither an Up nor a Cancel has anything to end, and neither
    // counts as a release.
    input.InjectPointer(PointerKind::Up, {1, 1});
    input.InjectPointer(PointerKind::Cancel, {1, 1});
    EXPECT_FALSE(input.PointerReleased());
    input.InjectPointer(PointerKind::Down, {2, 2});
    // A second Down during a press is dropped whole: it adds no event, and the position stays at
    // (2, 2).
    input.InjectPointer(PointerKind::Down, {3, 3});
    EXPECT_EQ(input.PointerEvents().size(), 1u);
    EXPECT_EQ(input.PointerPosition(), Vec2(2, 2));
}

TEST(InputState, LosingFocusCancelsThePress) {
    InputState input;
    input.BeginFrame(0);
    input.InjectPointer(PointerKind::Down, {4, 4}, 2);
    input.BeginFrame(1);
    input.InjectFocus(false);
    // Losing focus twice must not cancel twice. The one Cancel sits at the press's last position,
    // (4, 4), with count 0 and the time of the frame that lost focus.
    input.InjectFocus(false);
    EXPECT_TRUE(input.FocusLost());
    EXPECT_FALSE(input.HasFocus());
    EXPECT_TRUE(input.PointerReleased());
    EXPECT_THAT(input.PointerEvents(), ElementsAre(PointerEvent{PointerKind::Cancel, {4, 4}, 0, 1}));

    input.BeginFrame(2);
    input.InjectFocus(true);
    EXPECT_TRUE(input.FocusGained());
    EXPECT_FALSE(input.FocusLost());
    // Getting focus back does not bring the cancelled press back.
    EXPECT_TRUE(input.PointerEvents().empty());
}

TEST(InputState, KeysArePressedForOneFrame) {
    InputState input;
    input.BeginFrame(0);
    input.InjectKey(Key::Escape);
    input.InjectKey(Key::Z);
    EXPECT_TRUE(input.KeyPressed(Key::Escape));
    EXPECT_TRUE(input.KeyPressed(Key::Z));
    EXPECT_FALSE(input.KeyPressed(Key::Space));
    input.BeginFrame(1);
    EXPECT_FALSE(input.KeyPressed(Key::Escape));
}

}  // namespace
}  // namespace velmora
