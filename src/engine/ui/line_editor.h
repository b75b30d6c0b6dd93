#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/input_state.h"

namespace velmora {

// One line of text under edit, as a desktop field keeps it: the characters, a caret between them, and
// an optional limit on their number. Typed text goes in at the caret; line breaks and other control
// characters are dropped, and what passes the limit is cut off.
class LineEditor {
public:
    explicit LineEditor(int limit = 0) : limit_(limit) {}

    // Replaces the text and puts the caret at its end.
    void SetText(std::string_view text);
    std::string Text() const;
    size_t Length() const { return characters_.size(); }
    // In characters from the start.
    size_t Caret() const { return caret_; }
    // The text before the caret.
    std::string BeforeCaret() const;
    int Limit() const { return limit_; }
    void SetLimit(int limit);

    enum class Outcome { Editing, Ended };
    // Applies the frame's edits in order. Return or Escape ends the edit; what follows it is left alone.
    Outcome Apply(const std::vector<TextEdit>& edits);
    void Insert(std::string_view typed);

private:
    void Trim();

    std::u32string characters_;
    size_t caret_ = 0;
    int limit_ = 0;  // none at 0
};

}  // namespace velmora
