#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/input/input_state.h"
#include "engine/render/draw_list.h"
#include "engine/ui/graphics.h"
#include "engine/ui/line_editor.h"

namespace velmora {

// Four calls at given screen rectangles, made every frame from hooks, drawn after every canvas. A
// call's state (held button, edited field) belongs to its place in the frame's order of calls.
class ImmediateGui {
public:
    // The module starts each frame with the frame's input.
    void BeginFrame(const InputState& input, const TextRenderer* text);

    void Box(const Rect& rect, Color color = {0, 0, 0, 0.6f});
    // True on the frame of a release inside the rectangle that was pressed inside it.
    bool Button(const Rect& rect, std::string_view text);
    void Label(const Rect& rect, std::string_view text, float fontSize = 24, Color color = {1, 1, 1, 1});
    // The text as edited this frame. A click focuses the field with the caret at the end; typing edits
    // it as a desktop field does (see `LineEditor`); Return, Escape or a press elsewhere ends the edit.
    std::string TextField(const Rect& rect, std::string_view text);
    // Whether a field is being edited.
    bool Editing() const { return focusedId_ >= 0; }

    const std::vector<Quad>& Quads() const { return quads_; }

private:
    void DrawText(const Rect& rect, std::string_view text, float fontSize, Color color,
                  TextAlignment alignment);
    // Whether this call's rectangle took a whole click this frame.
    bool Clicked(int id, const Rect& rect);

    const InputState* input_ = nullptr;
    const TextRenderer* text_ = nullptr;
    std::vector<Quad> quads_;
    int nextId_ = 0;
    int heldId_ = -1;
    int focusedId_ = -1;
    LineEditor editor_;  // the focused field's
    double time_ = 0;
};

}  // namespace velmora
