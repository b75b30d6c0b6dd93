/*
 * Holds one line of text as decoded characters and a caret index, so deleting and moving work on
 * whole code points, and encodes UTF-8 only when the text is read. SetText, SetLimit and Insert
 * all keep to the limit. The caret stays between 0 and the character count, which Insert relies on
 * when it puts text in at that index. Apply runs a frame's edits through these rules and reports
 * when the edit is over.
 */
#include "engine/ui/line_editor.h"

#include <algorithm>

#include "engine/base/utf8.h"

namespace velmora {
namespace {

// Tabs, line breaks and the other control characters have no place in one line of text.
bool IsControl(char32_t c) {
    return c < 0x20 || (c >= 0x7f && c < 0xa0);
}

}  // namespace

void LineEditor::SetText(std::string_view text) {
    characters_ = Utf8::Decode(text);
    std::erase_if(characters_, IsControl);
    Trim();
    caret_ = characters_.size();
}

std::string LineEditor::Text() const {
    return Utf8::Encode(characters_);
}

std::string LineEditor::BeforeCaret() const {
    return Utf8::Encode(std::u32string_view(characters_).substr(0, caret_));
}

void LineEditor::SetLimit(int limit) {
    limit_ = limit;
    Trim();
}

// A limit of zero or less cuts nothing. The caret is clamped after the cut: ten characters cut to
// four bring a caret at seven back to four.
void LineEditor::Trim() {
    if (limit_ > 0 && characters_.size() > static_cast<size_t>(limit_))
        characters_.resize(static_cast<size_t>(limit_));
    caret_ = std::min(caret_, characters_.size());
}

void LineEditor::Insert(std::string_view typed) {
    std::u32string added = Utf8::Decode(typed);
    std::erase_if(added, IsControl);
    if (limit_ > 0) {
        // The inner minimum keeps the unsigned subtraction from wrapping. With a limit of 5 and 4
        // characters held, typing three adds only the first.
        const size_t room =
            static_cast<size_t>(limit_) - std::min(characters_.size(), static_cast<size_t>(limit_));
        if (added.size() > room) added.resize(room);
    }
    characters_.insert(caret_, added);
    caret_ += added.size();
}

LineEditor::Outcome LineEditor::Apply(const std::vector<TextEdit>& edits) {
    for (const TextEdit& edit : edits) {
        switch (edit.key) {
            // This value marks an edit that carries typed text instead of a key.
            case Key::Count:
                Insert(edit.text);
                break;
            case Key::Backspace:
                if (caret_ > 0) characters_.erase(--caret_, 1);
                break;
            case Key::Delete:
                if (caret_ < characters_.size()) characters_.erase(caret_, 1);
                break;
            case Key::Left:
                if (caret_ > 0) --caret_;
                break;
            case Key::Right:
                caret_ = std::min(caret_ + 1, characters_.size());
                break;
            case Key::Home:
                caret_ = 0;
                break;
            case Key::End:
                caret_ = characters_.size();
                break;
            case Key::Return:
            case Key::Escape:
                // Edits applied before this one stay, for Escape as for Return.
                return Outcome::Ended;
            default:
                break;
        }
    }
    return Outcome::Editing;
}

}  // namespace velmora
