/*
 * Feeds hand-built SDL events through an EventTranslator into an InputState and checks what the
 * state then reports: pointer events, touch count, typed text, edits, key presses and focus. Mouse
 * coordinates arrive in window units and finger coordinates as fractions of the window, so
 * expected positions go through a scaling for fingers and then one shared mapping to logical
 * pixels. The fixture opens frame 0, and a test that calls BeginFrame again relies on the
 * translator remembering its fingers while the state drops the last frame's events.
 */
#include "engine/input/event_translator.h"

#include <SDL.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

namespace velmora {
namespace {

using testing::ElementsAre;

// The sides differ, so swapping width and height would show in the expected positions. Finger
// fractions scale by it: (0.5, 0.25) becomes (100, 25).
constexpr Vec2 kWindow{200, 100};

// `which` names the source device; tests pass SDL_TOUCH_MOUSEID there to mark a mouse event that
// was made up from a touch.
SDL_Event Button(Uint32 type, int x, int y, Uint32 which = 0, Uint8 button = SDL_BUTTON_LEFT) {
    SDL_Event event{};
    event.button = {.type = type, .which = which, .button = button, .x = x, .y = y};
    return event;
}

SDL_Event Motion(int x, int y, Uint32 which = 0) {
    SDL_Event event{};
    event.motion = {.type = SDL_MOUSEMOTION, .which = which, .x = x, .y = y};
    return event;
}

// The default touch device only has to differ from SDL_MOUSE_TOUCHID, which marks a touch made up
// from the mouse.
SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y, SDL_TouchID touch = 7) {
    SDL_Event event{};
    event.tfinger = {.type = type, .touchId = touch, .fingerId = finger, .x = x, .y = y};
    return event;
}

SDL_Event KeyDown(SDL_Keycode key, Uint8 repeat = 0) {
    SDL_Event event{};
    event.key.type = SDL_KEYDOWN;
    event.key.repeat = repeat;
    event.key.keysym.sym = key;
    return event;
}

SDL_Event Text(const char* typed) {
    SDL_Event event{};
    event.text.type = SDL_TEXTINPUT;
    // The event holds its text in a fixed array, so longer text would be cut to fit, still with
    // its terminator.
    SDL_strlcpy(event.text.text, typed, sizeof(event.text.text));
    return event;
}

SDL_Event Focus(Uint8 change) {
    SDL_Event event{};
    event.window.type = SDL_WINDOWEVENT;
    event.window.event = change;
    return event;
}

// A window 200 by 100 whose logical pixels are twice its own, y up.
class Translator : public testing::Test {
protected:
    Translator() { input_.BeginFrame(0); }

    void Feed(const std::vector<SDL_Event>& events) {
        for (const SDL_Event& event : events) translator_.Translate(event, input_);
    }
    // Kind, logical position and touch count of this frame's events.
    std::vector<std::tuple<PointerKind, Vec2, int>> Events() const {
        std::vector<std::tuple<PointerKind, Vec2, int>> events;
        for (const PointerEvent& event : input_.PointerEvents()) {
            events.emplace_back(event.kind, event.position, event.touchCount);
        }
        return events;
    }

    InputState input_;
    // The first function maps window to logical coordinates: (10, 90) gives (2 * 10, 2 * (100 -
    // 90)), which is (20, 20). The second supplies the size that turns finger fractions into
    // window units.
    EventTranslator translator_{[](Vec2 p) { return Vec2(2 * p.x, 2 * (kWindow.y - p.y)); },
                                [] { return kWindow; }};
};

TEST_F(Translator, MouseIsThePointer) {
    Feed({Motion(10, 90), Button(SDL_MOUSEBUTTONDOWN, 10, 90),
          Button(SDL_MOUSEBUTTONDOWN, 50, 50, 0, SDL_BUTTON_RIGHT), Motion(20, 80),
          Button(SDL_MOUSEBUTTONUP, 30, 70)});
    // Five events give four: the right button's press at (50, 50) leaves no trace, neither as an
    // event nor in the touch count or position. A move before the press carries count 0, and one
    // during it carries 1.
    EXPECT_THAT(Events(), ElementsAre(std::tuple(PointerKind::Move, Vec2(20, 20), 0),
                                      std::tuple(PointerKind::Down, Vec2(20, 20), 1),
                                      std::tuple(PointerKind::Move, Vec2(40, 40), 1),
                                      std::tuple(PointerKind::Up, Vec2(60, 60), 0)));
}

TEST_F(Translator, TouchCountsOnceThoughAlsoSentAsMouse) {
    // The system sends its made-up mouse events just before each touch event.
    Feed({Motion(100, 25, SDL_TOUCH_MOUSEID), Button(SDL_MOUSEBUTTONDOWN, 100, 25, SDL_TOUCH_MOUSEID),
          Finger(SDL_FINGERDOWN, 1, 0.5f, 0.25f), Motion(110, 25, SDL_TOUCH_MOUSEID),
          Finger(SDL_FINGERMOTION, 1, 0.55f, 0.25f), Button(SDL_MOUSEBUTTONUP, 110, 25, SDL_TOUCH_MOUSEID),
          Finger(SDL_FINGERUP, 1, 0.55f, 0.25f), Motion(120, 25, SDL_TOUCH_MOUSEID)});
    // Only the three finger events come through; the five from SDL_TOUCH_MOUSEID are dropped, even
    // the last motion after the finger has lifted. For the move, 0.55 of 200 is 110, doubled to
    // 220, and 0.25 of 100 is 25, flipped to 75 and doubled to 150.
    EXPECT_THAT(Events(), ElementsAre(std::tuple(PointerKind::Down, Vec2(200, 150), 1),
                                      std::tuple(PointerKind::Move, Vec2(220, 150), 1),
                                      std::tuple(PointerKind::Up, Vec2(220, 150), 0)));

    // The other way round: touches made up from the mouse.
    input_.BeginFrame(1);
    Feed({Button(SDL_MOUSEBUTTONDOWN, 10, 90), Finger(SDL_FINGERDOWN, 0, 0.05f, 0.9f, SDL_MOUSE_TOUCHID),
          Finger(SDL_FINGERUP, 0, 0.05f, 0.9f, SDL_MOUSE_TOUCHID), Button(SDL_MOUSEBUTTONUP, 10, 90)});
    // The mouse's own press and release are what remains; the finger pair from SDL_MOUSE_TOUCHID
    // is ignored.
    EXPECT_EQ(Events().size(), 2u);
}

TEST_F(Translator, TheFirstFingerLeadsAndOthersOnlyCount) {
    Feed({Finger(SDL_FINGERDOWN, 4, 0.1f, 0.5f), Finger(SDL_FINGERDOWN, 9, 0.9f, 0.5f),
          Finger(SDL_FINGERMOTION, 9, 0.8f, 0.5f), Finger(SDL_FINGERUP, 4, 0.2f, 0.5f)});
    // Finger 4 landed first and leads. Finger 9 landing shows as a Move at the leader's unchanged
    // place with count 2, and its own motion adds no event. When finger 4 lifts at (0.2, 0.5) the
    // pointer goes up at (80, 100), yet the count stays 1 because finger 9 is still down.
    EXPECT_THAT(Events(), ElementsAre(std::tuple(PointerKind::Down, Vec2(40, 100), 1),
                                      std::tuple(PointerKind::Move, Vec2(40, 100), 2),
                                      std::tuple(PointerKind::Up, Vec2(80, 100), 1)));
    EXPECT_EQ(input_.TouchCount(), 1);

    // Until every finger is up, a finger neither presses nor moves the pointer.
    input_.BeginFrame(1);
    // Finger 9 is still down from the frame before, so finger 4 coming back does not lead again.
    // The pointer stays where it was released, at (80, 100), until both have lifted.
    Feed({Finger(SDL_FINGERDOWN, 4, 0.5f, 0.5f), Finger(SDL_FINGERMOTION, 4, 0.6f, 0.5f),
          Finger(SDL_FINGERUP, 4, 0.6f, 0.5f), Finger(SDL_FINGERUP, 9, 0.8f, 0.5f)});
    EXPECT_FALSE(input_.PointerPressed());
    EXPECT_EQ(input_.PointerPosition(), Vec2(80, 100));
    EXPECT_EQ(input_.TouchCount(), 0);
    // This is still the same frame, so the press seen next can only come from this event. Finger
    // 9, which only counted before, leads now because it lands with no other finger down.
    Feed({Finger(SDL_FINGERDOWN, 9, 0.5f, 0.5f)});
    EXPECT_TRUE(input_.PointerPressed());
    EXPECT_EQ(input_.PointerPosition(), Vec2(200, 100));
}

TEST_F(Translator, LosingFocusCancelsAndForgetsTheFingers) {
    // The lifts that arrive after the loss belong to forgotten fingers: they must not add an event
    // after the Cancel or take the count below zero.
    Feed({Finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f), Finger(SDL_FINGERDOWN, 2, 0.6f, 0.5f),
          Focus(SDL_WINDOWEVENT_FOCUS_LOST), Finger(SDL_FINGERUP, 1, 0.5f, 0.5f),
          Finger(SDL_FINGERUP, 2, 0.6f, 0.5f)});
    EXPECT_TRUE(input_.FocusLost());
    EXPECT_EQ(std::get<0>(Events().back()), PointerKind::Cancel);
    EXPECT_EQ(input_.TouchCount(), 0);

    input_.BeginFrame(1);
    // Finger 3 presses at once. Were finger 1 or 2 still remembered as down, it would only be
    // counted.
    Feed({Focus(SDL_WINDOWEVENT_FOCUS_GAINED), Finger(SDL_FINGERDOWN, 3, 0.5f, 0.5f)});
    EXPECT_TRUE(input_.FocusGained());
    EXPECT_TRUE(input_.PointerPressed());
}

TEST_F(Translator, Keys) {
    // Android's back key arrives as Escape and the application key as Menu. Return is sent only as
    // a repeat, so it must not count as pressed, and F5 has no expectation of its own.
    Feed({KeyDown(SDLK_AC_BACK), KeyDown(SDLK_q), KeyDown(SDLK_RETURN, 1), KeyDown(SDLK_F5),
          KeyDown(SDLK_PAUSE), KeyDown(SDLK_APPLICATION)});
    EXPECT_TRUE(input_.KeyPressed(Key::Escape));
    EXPECT_TRUE(input_.KeyPressed(Key::Q));
    EXPECT_FALSE(input_.KeyPressed(Key::Return)) << "a held key's repeats press nothing";
    EXPECT_TRUE(input_.KeyPressed(Key::Pause));
    EXPECT_TRUE(input_.KeyPressed(Key::Menu));
}

TEST_F(Translator, DigitsFromBothRowsPressTheirKeys) {
    // The keypad's digits have key codes of their own, so 0 and 9 test a different mapping from
    // the 7 of the main row.
    Feed({KeyDown(SDLK_7), KeyDown(SDLK_KP_0), KeyDown(SDLK_KP_9)});
    EXPECT_TRUE(input_.KeyPressed(Key::Num7));
    EXPECT_TRUE(input_.KeyPressed(Key::Num0));
    EXPECT_TRUE(input_.KeyPressed(Key::Num9));
}

// The text comes from the text events, as the keyboard's layout made it, and the keys only edit; a held
// Backspace or arrow goes on editing while a held Return ends nothing twice.
TEST_F(Translator, TextEventsCarryTheTextAndEditingKeysRepeat) {
    Feed({KeyDown(SDLK_q), Text("Q"), KeyDown(SDLK_MINUS), Text("-"), Text("ж"), KeyDown(SDLK_BACKSPACE),
          KeyDown(SDLK_BACKSPACE, 1), KeyDown(SDLK_LEFT), KeyDown(SDLK_HOME), KeyDown(SDLK_END, 1),
          KeyDown(SDLK_DELETE), Text("!"), KeyDown(SDLK_RIGHT), KeyDown(SDLK_RETURN),
          KeyDown(SDLK_RETURN, 1)});
    // This joins the frame's text events alone: the Q and minus keys add nothing themselves, and
    // Backspace takes nothing back out.
    EXPECT_EQ(input_.TypedText(), "Q-ж!");
    EXPECT_TRUE(input_.KeyPressed(Key::Q));
    EXPECT_TRUE(input_.KeyPressed(Key::Backspace));
    // An edit holds either text or a key; this builds the key kind, with its text empty.
    const auto key = [](Key pressed) { return TextEdit{"", pressed}; };
    // Text events in a row merge into one edit, "Q-ж", until an editing key closes it, which is
    // why "!" stands apart after Delete. That keeps text and edits in the order they were made.
    // Repeats of Backspace and End count as edits, but the repeated Return adds none.
    EXPECT_THAT(
        input_.TextEdits(),
        ElementsAre(TextEdit{"Q-ж"}, key(Key::Backspace), key(Key::Backspace), key(Key::Left), key(Key::Home),
                    key(Key::End), key(Key::Delete), TextEdit{"!"}, key(Key::Right), key(Key::Return)));
    input_.BeginFrame(1);
    EXPECT_TRUE(input_.TextEdits().empty());
}

}  // namespace
}  // namespace velmora
