/*
 * Runs each widget within its call: it reads the frame's input, updates the held or focused id and
 * appends quads in call order. `BeginFrame` comes first, emptying the quads and restarting the
 * ids. Ids are only positions in the order of calls, so adding or dropping a call ahead of a held
 * button or focused field moves that state to another widget.
 */
#include "engine/ui/immediate_gui.h"

#include <cmath>

#include "engine/scene/engine.h"

namespace velmora {
namespace {

bool Inside(const Rect& rect, Vec2 point) {
    return point.x >= rect.x && point.x <= rect.x + rect.width && point.y >= rect.y &&
           point.y <= rect.y + rect.height;
}

}  // namespace

void ImmediateGui::BeginFrame(const InputState& input, const TextRenderer* text) {
    // Only the addresses are kept, so both objects must last through the frame's calls.
    input_ = &input;
    text_ = text;
    quads_.clear();
    nextId_ = 0;
    time_ = Engine::Exists() ? Engine::Current().Times().unscaledTime : 0;
}

void ImmediateGui::Box(const Rect& rect, Color color) {
    // A box has no state but still takes an id, as a label does.
    ++nextId_;
    quads_.push_back(Quad::FromRect(rect, color));
}

void ImmediateGui::DrawText(const Rect& rect, std::string_view text, float fontSize, Color color,
                            TextAlignment alignment) {
    if (!text_ || text.empty()) return;
    TextSettings settings;
    settings.text = std::string(text);
    settings.fontSize = fontSize;
    settings.alignment = alignment;
    settings.richText = false;
    text_->AppendQuads(settings, color, rect, 1, quads_);
}

bool ImmediateGui::Clicked(int id, const Rect& rect) {
    if (!input_) return false;
    bool clicked = false;
    // Events are taken in order, so a press and release within one frame still count as a click.
    // `heldId_` carries a press over to later frames.
    for (const PointerEvent& event : input_->PointerEvents()) {
        if (event.kind == PointerKind::Down && Inside(rect, event.position)) {
            heldId_ = id;
        } else if (event.kind == PointerKind::Up && heldId_ == id) {
            clicked = Inside(rect, event.position);
            // Any release ends the hold; one outside the rectangle just doesn't count as a click.
            heldId_ = -1;
        } else if (event.kind == PointerKind::Cancel && heldId_ == id) {
            heldId_ = -1;
        }
    }
    return clicked;
}

bool ImmediateGui::Button(const Rect& rect, std::string_view text) {
    const int id = nextId_++;
    const bool clicked = Clicked(id, rect);
    // Read after `Clicked`, so the button changes colour on the frame of the press.
    const bool held = heldId_ == id;
    quads_.push_back(
        Quad::FromRect(rect, held ? Color{0.35f, 0.35f, 0.4f, 0.9f} : Color{0.2f, 0.2f, 0.25f, 0.9f}));
    DrawText(rect, text, std::min(24.0f, rect.height * 0.6f), {1, 1, 1, 1}, TextAlignment::MiddleCenter);
    return clicked;
}

void ImmediateGui::Label(const Rect& rect, std::string_view text, float fontSize, Color color) {
    ++nextId_;
    DrawText(rect, text, fontSize, color, TextAlignment::MiddleLeft);
}

std::string ImmediateGui::TextField(const Rect& rect, std::string_view text) {
    const int id = nextId_++;
    std::string edited(text);
    if (input_) {
        // A press elsewhere drops the focus before the edits are applied, so this frame's typing
        // doesn't reach the field.
        for (const PointerEvent& event : input_->PointerEvents()) {
            if (event.kind == PointerKind::Down && focusedId_ == id && !Inside(rect, event.position)) {
                focusedId_ = -1;
            }
        }
    }
    // A click on the field already being edited doesn't reload the editor.
    if (Clicked(id, rect) && focusedId_ != id) {
        focusedId_ = id;
        editor_.SetText(text);
    }
    bool focused = focusedId_ == id;
    if (focused && input_) {
        // The caller may have changed the text since the last frame.
        if (editor_.Text() != text) editor_.SetText(text);
        if (editor_.Apply(input_->TextEdits()) == LineEditor::Outcome::Ended) focusedId_ = -1;
        // Taken even when the edit has just ended, so changes made on that last frame are
        // returned.
        edited = editor_.Text();
    }
    focused = focused && focusedId_ == id;
    quads_.push_back(
        Quad::FromRect(rect, focused ? Color{0.1f, 0.1f, 0.1f, 0.95f} : Color{0.15f, 0.15f, 0.15f, 0.9f}));
    const float fontSize = std::min(24.0f, rect.height * 0.6f);
    const Rect inner{rect.x + 6, rect.y, rect.width - 12, rect.height};
    DrawText(inner, edited, fontSize, {1, 1, 1, 1}, TextAlignment::MiddleLeft);
    // The caret blinks once a second: shown from 0 to 0.5, hidden from 0.5 to 1.
    if (focused && static_cast<long>(std::floor(time_ * 2)) % 2 == 0) {
        float width = 0;
        if (text_) {
            TextSettings settings;
            settings.text = editor_.BeforeCaret();
            settings.fontSize = fontSize;
            settings.richText = false;
            width = text_->Measure(settings, 0).x;
        }
        quads_.push_back(Quad::FromRect({inner.x + width, rect.y + (rect.height - fontSize) / 2, 2, fontSize},
                                        {1, 1, 1, 1}));
    }
    return edited;
}

}  // namespace velmora
