/*
 * Reduces SDL's mouse, touch, key, text and focus events to calls on the input state. One device
 * at a time holds the pointer: the first press decides which, and the other is ignored until that
 * hold ends. During a touch hold the finger list gives the touch count, while the primary finger
 * alone moves the pointer. Losing the focus drops the hold, so events are only understood
 * correctly when they arrive in order and none are left out.
 */
#include "engine/input/event_translator.h"

#include <SDL.h>

#include <algorithm>
#include <optional>
#include <utility>

namespace velmora {
namespace {

// Letters and digits are mapped by their distance from the first of their run: `SDLK_c` is 2 past
// `SDLK_a` and so gives `Key::A` + 2. This needs the letters and the digits of `Key` to stand in
// unbroken order. Codes with no counterpart give nothing, and the caller drops them.
std::optional<Key> KeyOf(SDL_Keycode code) {
    if (code >= SDLK_a && code <= SDLK_z) return static_cast<Key>(static_cast<int>(Key::A) + (code - SDLK_a));
    if (code >= SDLK_0 && code <= SDLK_9)
        return static_cast<Key>(static_cast<int>(Key::Num0) + (code - SDLK_0));
    // The keypad's codes run 1 to 9, then 0.
    if (code >= SDLK_KP_1 && code <= SDLK_KP_9)
        return static_cast<Key>(static_cast<int>(Key::Num1) + (code - SDLK_KP_1));
    switch (code) {
        case SDLK_KP_0:
            return Key::Num0;
        case SDLK_ESCAPE:
        // The system's back button, as on Android, acts as Escape.
        case SDLK_AC_BACK:
            return Key::Escape;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return Key::Return;
        case SDLK_SPACE:
            return Key::Space;
        case SDLK_PAUSE:
            return Key::Pause;
        case SDLK_BACKSPACE:
            return Key::Backspace;
        case SDLK_DELETE:
            return Key::Delete;
        case SDLK_LEFT:
            return Key::Left;
        case SDLK_RIGHT:
            return Key::Right;
        case SDLK_HOME:
            return Key::Home;
        case SDLK_END:
            return Key::End;
        case SDLK_MENU:
        case SDLK_APPLICATION:
            return Key::Menu;
        default:
            return std::nullopt;
    }
}

}  // namespace

EventTranslator::EventTranslator(std::function<Vec2(Vec2)> toLogical, std::function<Vec2()> windowSize)
    : toLogical_(std::move(toLogical)), windowSize_(std::move(windowSize)) {}

// Sends nothing to the input state. A finger or button still down is unknown afterwards, so its
// later motion is no drag and its release is ignored until a new press begins.
void EventTranslator::Forget() {
    holder_ = Holder::None;
    primaryFinger_.reset();
    fingers_.clear();
}

void EventTranslator::Translate(const SDL_Event& event, InputState& input) {
    const auto mouseAt = [this](int x, int y) {
        return toLogical_(Vec2(static_cast<float>(x), static_cast<float>(y)));
    };
    // SDL gives touch positions as fractions of the window, so they are scaled first: 0.5 in a
    // window 800 wide is 400. Only then do they match the mouse coordinates that `toLogical_`
    // expects.
    const auto fingerAt = [this](const SDL_TouchFingerEvent& finger) {
        const Vec2 size = windowSize_();
        return toLogical_(Vec2(finger.x * size.x, finger.y * size.y));
    };
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            const SDL_MouseButtonEvent& button = event.button;
            // Drops mouse events that SDL made out of touches; the finger events already cover
            // them.
            if (button.which == SDL_TOUCH_MOUSEID || button.button != SDL_BUTTON_LEFT) return;
            const bool down = event.type == SDL_MOUSEBUTTONDOWN;
            // A press counts only when nothing holds the pointer, and a release only when the
            // mouse does, so presses and releases reach the state in pairs.
            if (down && holder_ == Holder::None) {
                holder_ = Holder::Mouse;
                input.InjectPointer(PointerKind::Down, mouseAt(button.x, button.y), 1);
            } else if (!down && holder_ == Holder::Mouse) {
                Forget();
                input.InjectPointer(PointerKind::Up, mouseAt(button.x, button.y), 0);
            }
            return;
        }
        case SDL_MOUSEMOTION: {
            const SDL_MouseMotionEvent& motion = event.motion;
            // With no button held the mouse still moves the pointer, with a count of 0, which
            // allows hovering. During a touch it would pull the pointer away from the finger.
            if (motion.which == SDL_TOUCH_MOUSEID || holder_ == Holder::Touch) return;
            input.InjectPointer(PointerKind::Move, mouseAt(motion.x, motion.y),
                                holder_ == Holder::Mouse ? 1 : 0);
            return;
        }
        case SDL_FINGERDOWN: {
            const SDL_TouchFingerEvent& finger = event.tfinger;
            // The reverse of the mouse check: touches that SDL made out of mouse events are
            // dropped.
            if (finger.touchId == SDL_MOUSE_TOUCHID || holder_ == Holder::Mouse) return;
            // A finger reported down twice must not be counted twice.
            if (std::ranges::find(fingers_, finger.fingerId) != fingers_.end()) return;
            fingers_.push_back(finger.fingerId);
            const int count = static_cast<int>(fingers_.size());
            if (holder_ == Holder::None) {
                holder_ = Holder::Touch;
                primaryFinger_ = finger.fingerId;
                input.InjectPointer(PointerKind::Down, fingerAt(finger), count);
            } else {
                // A further finger changes only the count, so the pointer is reported again where
                // it already is. This also holds for a finger that lands after the primary one has
                // lifted while others remain: it starts no new press.
                input.InjectPointer(PointerKind::Move, input.PointerPosition(), count);
            }
            return;
        }
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            const SDL_TouchFingerEvent& finger = event.tfinger;
            if (finger.touchId == SDL_MOUSE_TOUCHID || holder_ != Holder::Touch) return;
            const auto known = std::ranges::find(fingers_, finger.fingerId);
            // Fingers that were forgotten, for instance when the focus was lost, end here.
            if (known == fingers_.end()) return;
            // An empty `primaryFinger_` equals no id, so once the first finger has lifted, none of
            // the others takes over the pointer.
            const bool primary = finger.fingerId == primaryFinger_;
            // The lifting finger is still in the list at this point, so it is taken off by hand.
            // With fingers A and B down, A lifting sends Up with a count of 1, and B lifting then
            // sends Move with 0.
            const auto count = static_cast<int>(fingers_.size()) - (event.type == SDL_FINGERUP ? 1 : 0);
            if (event.type == SDL_FINGERMOTION) {
                if (primary) input.InjectPointer(PointerKind::Move, fingerAt(finger), count);
                return;
            }
            // Erasing makes `known` invalid, so it must not be used below.
            fingers_.erase(known);
            if (primary) {
                // The press ends with its finger; the others only count until every finger is up.
                primaryFinger_.reset();
                input.InjectPointer(PointerKind::Up, fingerAt(finger), count);
            } else {
                input.InjectPointer(PointerKind::Move, input.PointerPosition(), count);
            }
            // The hold lasts until the last finger is up, not just the primary one; only then can
            // the mouse or a new finger press.
            if (fingers_.empty()) holder_ = Holder::None;
            return;
        }
        case SDL_KEYDOWN:
            // Only key presses are passed on, with held-down repeats marked as such; releases fall
            // to the default case.
            if (const std::optional<Key> key = KeyOf(event.key.keysym.sym))
                input.InjectKey(*key, event.key.repeat != 0);
            return;
        case SDL_TEXTINPUT:
            // Typed characters come from this event and not from the key codes, so the keyboard
            // layout and input methods are already applied.
            input.InjectText(event.text.text);
            return;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) input.InjectFocus(true);
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                // The state cancels the press; what still touches the screen then counts for nothing.
                Forget();
                input.InjectFocus(false);
            }
            return;
        default:
            return;
    }
}

}  // namespace velmora
