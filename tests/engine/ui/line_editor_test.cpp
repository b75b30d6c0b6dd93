// A line of text under edit: what each key does to the text and the caret, in order within a frame.

#include "engine/ui/line_editor.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velmora {
namespace {

TextEdit Typed(const char* text) {
    return {text, Key::Count};
}
TextEdit Pressed(Key key) {
    return {"", key};
}

TEST(LineEditorTest, KeysEditAtTheCaret) {
    struct Case {
        const char* start;
        int limit;
        std::vector<TextEdit> edits;
        const char* text;
        size_t caret;
    };
    const std::vector<Case> cases = {
        // Capitals, punctuation and other scripts go in as typed.
        {"", 0, {Typed("Q-7!"), Typed("é"), Typed("Ж")}, "Q-7!éЖ", 6},
        {"Tom", 0, {Pressed(Key::Backspace), Pressed(Key::Backspace)}, "T", 1},
        {"ab", 0, {Pressed(Key::Home), Pressed(Key::Backspace), Pressed(Key::Delete)}, "b", 0},
        {"ab", 0, {Pressed(Key::End), Pressed(Key::Delete)}, "ab", 2},
        {"añb", 0, {Pressed(Key::Left), Pressed(Key::Left), Typed("X")}, "aXñb", 2},
        {"ab", 0, {Pressed(Key::Left), Pressed(Key::Left), Pressed(Key::Left), Pressed(Key::Right)}, "ab", 1},
        {"ab", 0, {Pressed(Key::Right), Typed("c")}, "abc", 3},
        // The limit lets in what fits, at the caret, and keeps what was there.
        {"abc", 4, {Pressed(Key::Home), Typed("XYZ")}, "Xabc", 1},
        {"abcdef", 4, {}, "abcd", 4},
        // Line breaks and tabs have no place in a line.
        {"", 0, {Typed("a\tb\nc\r")}, "abc", 3},
    };
    for (const Case& test : cases) {
        LineEditor editor(test.limit);
        editor.SetText(test.start);
        EXPECT_EQ(editor.Apply(test.edits), LineEditor::Outcome::Editing) << test.start;
        EXPECT_EQ(editor.Text(), test.text) << test.start;
        EXPECT_EQ(editor.Caret(), test.caret) << test.start;
    }
}

TEST(LineEditorTest, ReturnAndEscapeEndTheEditAndWhatFollowsIsLeft) {
    for (const Key end : {Key::Return, Key::Escape}) {
        LineEditor editor;
        editor.SetText("Tom");
        EXPECT_EQ(editor.Apply({Typed("!"), Pressed(end), Typed("lost")}), LineEditor::Outcome::Ended);
        EXPECT_EQ(editor.Text(), "Tom!");
        EXPECT_EQ(editor.BeforeCaret(), "Tom!");
    }
}

}  // namespace
}  // namespace velmora
