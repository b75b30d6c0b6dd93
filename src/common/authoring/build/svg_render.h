#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/bitmap.h"
#include "engine/base/math.h"

namespace velmora::authoring {

// A sprite drawn from SVG. Its nine-slice border and pivot, when it has them, come from a comment in
// the file: `<!-- sprite: {border: [left, bottom, right, top], pivot: [0.5, 0.5]} -->`, the border in
// pixels of the drawn image.
struct SvgSprite {
    Bitmap image;
    std::optional<Vec4> border;
    std::optional<Vec2> pivot;
};

// Draws `file` (whose text is `text`) at its own size. Refuses, with file and line, what the
// renderer would silently draw wrong: a `feDropShadow` filter (the element vanishes; the CSS
// `drop-shadow()` filter works) and references that climb out of the file's folder (not drawn).
// Throws a `ContentError`.
SvgSprite RenderSvg(const std::filesystem::path& file, std::string_view text);

}  // namespace velmora::authoring
