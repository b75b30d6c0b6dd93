#include "engine/input/input_state.h"

namespace velmora {

void InputState::BeginFrame(double time) {
    time_ = time;
    pressed_ = false;
    released_ = false;
    events_.clear();
    keys_.reset();
    focusGained_ = false;
    focusLost_ = false;
}

void InputState::InjectPointer(PointerKind kind, Vec2 position, std::optional<int> touchCount) {
    const bool ends = kind == PointerKind::Up || kind == PointerKind::Cancel;
    if ((kind == PointerKind::Down && held_) || (ends && !held_)) return;
    if (kind == PointerKind::Down) {
        held_ = true;
        pressed_ = true;
    } else if (ends) {
        held_ = false;
        released_ = true;
    }
    position_ = position;
    touchCount_ = touchCount.value_or(held_ ? 1 : 0);
    events_.push_back({kind, position_, touchCount_, time_});
}

std::string InputState::TypedText() const {
    std::string typed;
    for (int key = static_cast<int>(Key::A); key <= static_cast<int>(Key::Z); ++key) {
        if (KeyPressed(static_cast<Key>(key)))
            typed += static_cast<char>('a' + key - static_cast<int>(Key::A));
    }
    for (int key = static_cast<int>(Key::Num0); key <= static_cast<int>(Key::Num9); ++key) {
        if (KeyPressed(static_cast<Key>(key)))
            typed += static_cast<char>('0' + key - static_cast<int>(Key::Num0));
    }
    if (KeyPressed(Key::Space)) typed += ' ';
    return typed;
}

void InputState::InjectKey(Key key) {
    if (key != Key::Count) keys_.set(static_cast<size_t>(key));
}

void InputState::InjectFocus(bool focused) {
    if (focused == focused_) return;
    focused_ = focused;
    (focused ? focusGained_ : focusLost_) = true;
    if (!focused) InjectPointer(PointerKind::Cancel, position_, 0);
}

}  // namespace velmora
