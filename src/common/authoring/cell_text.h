#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Cell texts as the generators read them and the texts they write into YAML and C++.
namespace velmora::authoring {

// Decimal integers with blanks and a sign, as the game's own converter reads them; nullopt for
// anything else, a value outside 32 bits included. "" is 0.
std::optional<int> ParseIntCell(std::string_view text);
// Decimal numbers with "." whatever the locale, and an exponent; nullopt for anything else. "" is 0.
std::optional<float> ParseFloatCell(std::string_view text);
// The shortest text that reads back as the same float: 2, 1.5, 0.1, 1e-05.
std::string FloatText(float value);
// A spreadsheet number cell's text: whole numbers without ".0", others as short as they round-trip.
std::string NumberCellText(double value);

// The pieces between commas; empty pieces are kept, and "" gives none.
std::vector<std::string> SplitCommas(std::string_view text);

// A C++ identifier that is no keyword.
bool IsIdentifier(std::string_view text);
// A double-quoted C++ string literal of the text.
std::string CppString(std::string_view text);
// The text made safe to stand at the end of a line comment: on one line, and not continued.
std::string CommentText(std::string_view text);
// "  // " and the text made safe, to end a generated line; "" when nothing of the text is left.
std::string TrailingComment(std::string_view text);
// Throws std::invalid_argument, naming the text as `what`, unless it is a C++ identifier.
void RequireIdentifier(std::string_view text, std::string_view what);
// Adds `more` to the end of `lines`.
void AppendLines(std::vector<std::string>& lines, const std::vector<std::string>& more);
// The text as a YAML scalar that reads back exactly: plain when that is safe, double-quoted if not.
std::string YamlScalar(std::string_view text);
// The text as a double-quoted YAML scalar that reads back exactly.
std::string YamlQuoted(std::string_view text);

// Spreadsheet column letters: 0 is A, 26 is AA.
std::string ColumnName(size_t column);

}  // namespace velmora::authoring
