/*
 * Draws an SVG by running rsvg-convert and decoding the PNG it prints, and takes the border and
 * pivot from a comment in the SVG. RenderSvg searches the text for traps and parses the comment
 * before it starts the program, so those mistakes are found cheaply. The border is checked last,
 * since the size of the image is known only after drawing. The program reads the file itself, so
 * the text passed in must be that file's content.
 */
#include "common/authoring/build/svg_render.h"

#include <fmt/core.h>

#include <algorithm>

#include "common/authoring/build/external_tool.h"
#include "engine/base/data_node.h"

namespace velmora::authoring {

namespace {

[[noreturn]] void Fail(const std::filesystem::path& file, int line, std::string_view problem) {
    throw ContentError(fmt::format("{}:{}: {}", file.string(), line, problem));
}

// A plain text search, not an XML parse, so a match inside a comment is refused too.
void CheckTraps(const std::filesystem::path& file, std::string_view text) {
    int line = 1;
    size_t start = 0;
    while (start <= text.size()) {
        const size_t end = std::min(text.find('\n', start), text.size());
        const std::string_view row = text.substr(start, end - start);
        if (row.find("feDropShadow") != std::string_view::npos)
            Fail(file, line, "feDropShadow makes the element vanish; use the CSS filter drop-shadow()");
        for (const std::string_view climb : {"=\"../", "='../", "(../", "(\"../", "('../"}) {
            if (row.find(climb) != std::string_view::npos)
                Fail(file, line, "a reference out of the file's folder (\"../\") would not be drawn");
        }
        // With no line break left, end is the text's size, so start passes it and the loop ends.
        // Empty text gives one empty row.
        start = end + 1;
        ++line;
    }
}

// The `sprite:` comment as a YAML node whose lines are those of the file.
std::optional<DataNode> SpriteComment(const std::filesystem::path& file, std::string_view text) {
    const size_t open = text.find("<!--");
    size_t at = open;
    while (at != std::string_view::npos) {
        const size_t close = text.find("-->", at);
        // A comment that is not closed ends the search as if there were no sprite comment.
        if (close == std::string_view::npos) return std::nullopt;
        std::string_view body = text.substr(at + 4, close - at - 4);
        const size_t first = body.find_first_not_of(" \t\r\n");
        if (first != std::string_view::npos && body.substr(first).starts_with("sprite:")) {
            const size_t lines = static_cast<size_t>(std::count(text.begin(), text.begin() + at, '\n')) +
                                 static_cast<size_t>(std::count(body.begin(), body.begin() + first, '\n'));
            std::string yaml(lines, '\n');
            yaml += body.substr(first);
            DataNode node = DataNode::Parse(yaml, file.string());
            return node.At("sprite");
        }
        at = text.find("<!--", close);
    }
    return std::nullopt;
}

}  // namespace

SvgSprite RenderSvg(const std::filesystem::path& file, std::string_view text) {
    CheckTraps(file, text);
    SvgSprite sprite;
    const std::optional<DataNode> comment = SpriteComment(file, text);
    // An absolute path can never be taken for one of the renderer's options.
    const ToolResult drawn =
        RunTool({"rsvg-convert", "--format=png", std::filesystem::absolute(file).string()});
    // Also covers a program that could not be started or was killed, as exitCode is then -1.
    if (drawn.exitCode != 0) {
        std::string reason = drawn.errors;
        while (!reason.empty() && (reason.back() == '\n' || reason.back() == '\r')) reason.pop_back();
        throw ContentError(fmt::format("{}: the SVG cannot be drawn: {}", file.string(),
                                       reason.empty() ? "rsvg-convert failed" : reason));
    }
    sprite.image = DecodeImage(drawn.output, file.string());
    if (comment) {
        comment->AllowOnly({"border", "pivot"});
        if (const DataNode* border = comment->Find("border")) {
            const Vec4 b = border->AsVec4();
            // Opposite sides may meet but not overlap: at a width of 64, left 30 and right 34
            // pass, 30 and 35 fail.
            if (b.x < 0 || b.y < 0 || b.z < 0 || b.w < 0 || b.x + b.z > sprite.image.width ||
                b.y + b.w > sprite.image.height) {
                border->Fail(fmt::format("the border must fit the {}x{} image", sprite.image.width,
                                         sprite.image.height));
            }
            sprite.border = b;
        }
        if (const DataNode* pivot = comment->Find("pivot")) sprite.pivot = pivot->AsVec2();
    }
    return sprite;
}

}  // namespace velmora::authoring
