/*
 * Collects a frame's pointer, key, text and focus input. BeginFrame clears what lasts one frame,
 * so it must come before that frame's Inject calls. Position, touch count, held state and focus
 * carry over, which lets a press span frames.
 */
#include "engine/input/input_state.h"

namespace velmora {

void InputState::BeginFrame(double time) {
    time_ = time;
    pressed_ = false;
    released_ = false;
    events_.clear();
    edits_.clear();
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
    // held_ is already updated here, so without a count a Down gives 1 and an Up gives 0.
    touchCount_ = touchCount.value_or(held_ ? 1 : 0);
    events_.push_back({kind, position_, touchCount_, time_});
}

std::string InputState::TypedText() const {
    std::string typed;
    for (const TextEdit& edit : edits_) typed += edit.text;
    return typed;
}

void InputState::InjectKey(Key key, bool repeat) {
    if (key == Key::Count) return;
    if (!repeat) keys_.set(static_cast<size_t>(key));
    switch (key) {
        case Key::Backspace:
        case Key::Delete:
        case Key::Left:
        case Key::Right:
        case Key::Home:
        case Key::End:
            edits_.push_back({"", key});
            break;
        case Key::Return:
        case Key::Escape:
            if (!repeat) edits_.push_back({"", key});
            break;
        default:
            break;
    }
}

void InputState::InjectText(std::string_view typed) {
    if (typed.empty()) return;
    // "ab" then "c" become one edit "abc", but a Left between them keeps them apart, so the order
    // typed survives.
    if (!edits_.empty() && edits_.back().key == Key::Count) {
        edits_.back().text += typed;
    } else {
        edits_.push_back({std::string(typed), Key::Count});
    }
}

void InputState::InjectFocus(bool focused) {
    if (focused == focused_) return;
    focused_ = focused;
    (focused ? focusGained_ : focusLost_) = true;
    // InjectPointer drops this cancel when nothing is held, so an idle pointer gets no release
    // here.
    if (!focused) InjectPointer(PointerKind::Cancel, position_, 0);
}

}  // namespace velmora
