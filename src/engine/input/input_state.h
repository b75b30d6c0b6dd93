#pragma once

#include <bitset>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/pointer_event.h"

namespace velmora {

// The keys the game reads. The phone's back button arrives as `Escape`; letters are for debugging.
// Text itself arrives as text events, already shaped by the keyboard's layout and shift state.
// clang-format off
enum class Key {
    Escape, Return, Space, Pause, Menu,
    Backspace, Delete, Left, Right, Home, End,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Num0, Num1, Num2, Num3, Num4, Num5, Num6, Num7, Num8, Num9,
    Count
};
// clang-format on

// One step of editing a line of text, in the order the player typed: UTF-8 text to insert, or one of
// the keys that edit (Backspace, Delete, Left, Right, Home, End) or end the edit (Return, Escape).
struct TextEdit {
    std::string text;
    Key key = Key::Count;  // `Count` for text
    bool operator==(const TextEdit&) const = default;
};

// What the player did during one frame. Everything arrives through the `Inject` calls, whether from
// the window's events or from a test, so the same calls give the same frames.
class InputState {
public:
    // Ends the last frame: forgets its events, presses, releases, keys and focus changes.
    void BeginFrame(double time);

    // A down while held, or an up or cancel while not held, is dropped: the pointer is pressed at most
    // once. `touchCount` defaults to 1 while pressed and 0 otherwise.
    void InjectPointer(PointerKind kind, Vec2 position, std::optional<int> touchCount = {});
    // A key held down repeats: a repeat presses nothing, but the editing keys' repeats still edit.
    void InjectKey(Key key, bool repeat = false);
    // What a text event delivered: letters as typed, capitals, punctuation and any script.
    void InjectText(std::string_view typed);
    // Losing focus cancels a held pointer.
    void InjectFocus(bool focused);

    Vec2 PointerPosition() const { return position_; }
    bool PointerPressed() const { return pressed_; }
    bool PointerHeld() const { return held_; }
    // Also after a cancel.
    bool PointerReleased() const { return released_; }
    int TouchCount() const { return touchCount_; }
    // This frame's pointer events in order, for dispatching to what they hit.
    const std::vector<PointerEvent>& PointerEvents() const { return events_; }

    bool KeyPressed(Key key) const { return keys_[static_cast<size_t>(key)]; }
    // The text of this frame's text events, in order.
    std::string TypedText() const;
    // This frame's text and editing keys, in the order they came.
    const std::vector<TextEdit>& TextEdits() const { return edits_; }

    bool HasFocus() const { return focused_; }
    bool FocusGained() const { return focusGained_; }
    bool FocusLost() const { return focusLost_; }

private:
    double time_ = 0;
    Vec2 position_;
    bool held_ = false;
    bool pressed_ = false;
    bool released_ = false;
    int touchCount_ = 0;
    std::vector<PointerEvent> events_;
    std::vector<TextEdit> edits_;
    std::bitset<static_cast<size_t>(Key::Count)> keys_;
    bool focused_ = true;
    bool focusGained_ = false;
    bool focusLost_ = false;
};

}  // namespace velmora
