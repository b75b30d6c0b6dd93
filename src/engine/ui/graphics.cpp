/*
 * Turns images, labels and mesh previews into quads and canvas meshes in the element's space, and
 * looks up sprites by name for the fields that hold them. `Image::Draw` settles the rectangle and
 * colour, then hands over to the helper for its kind. Labels pass their settings to the interface
 * module's text renderer and draw nothing without one. The sprite resolver is shared state and has
 * to be set before any named sprite field is read.
 */
#include "engine/ui/graphics.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/base/run_static.h"
#include "engine/scene/engine.h"
#include "engine/ui/ui_module.h"

namespace velmora {
namespace {

RunStatic<SpriteResolver> resolver;

// The part of the sprite between fractions `low` and `high` of it (x right, y up).
Rect SubUv(const Sprite& sprite, Vec2 low, Vec2 high) {
    const Rect& uv = sprite.uv;
    // Fractions count up from the bottom while uv counts down from the top, hence `1 - high.y`.
    // With the whole texture as uv, the bottom quarter, (0, 0) to (1, 0.25), gives y 0.75 and
    // height 0.25.
    return {uv.x + low.x * uv.width, uv.y + (1 - high.y) * uv.height, (high.x - low.x) * uv.width,
            (high.y - low.y) * uv.height};
}

// Draws `rect`, a part of `whole`, with the matching part of the sprite, so a partly filled image
// is cropped and not squeezed. Leaving early on an empty part also avoids dividing by an empty
// `whole`.
void AddPiece(GraphicOutput& out, const Sprite& sprite, Color color, const Rect& rect, const Rect& whole) {
    if (rect.width <= 0 || rect.height <= 0) return;
    const Vec2 low = (rect.Min() - whole.Min()) / whole.Size();
    const Vec2 high = (rect.Max() - whole.Min()) / whole.Size();
    out.quads.push_back(Quad::FromRect(rect, color, sprite.texture, SubUv(sprite, low, high)));
}

// The largest rectangle of the sprite's shape inside `rect`, centred.
Rect FitAspect(const Rect& rect, Vec2 size) {
    if (size.x <= 0 || size.y <= 0 || rect.width <= 0 || rect.height <= 0) return rect;
    // A 20x20 sprite in a 100x50 rectangle scales by min(5, 2.5) = 2.5 and is drawn 50x50, 25 in
    // from either side.
    const float scale = std::min(rect.width / size.x, rect.height / size.y);
    const Vec2 fitted = size * scale;
    const Vec2 at = rect.Center() - fitted * 0.5f;
    return {at.x, at.y, fitted.x, fitted.y};
}

void DrawSliced(const Sprite& sprite, Color color, const Rect& rect, GraphicOutput& out) {
    // Borders in the element's units; shrunk together when the rectangle is smaller than both.
    Vec4 border = sprite.border;
    const float across = border.x + border.z, up = border.y + border.w;
    // Borders of 30 and 30 in a width of 40 become 20 each and leave no middle. The sum was taken
    // beforehand, so both shrink by the same ratio.
    if (across > rect.width && across > 0) border.x *= rect.width / across, border.z *= rect.width / across;
    if (up > rect.height && up > 0) border.y *= rect.height / up, border.w *= rect.height / up;
    const Vec2 size = glm::max(sprite.size, Vec2(1, 1));
    const float xs[4] = {rect.x, rect.x + border.x, rect.x + rect.width - border.z, rect.x + rect.width};
    const float ys[4] = {rect.y, rect.y + border.y, rect.y + rect.height - border.w, rect.y + rect.height};
    // Uses the sprite's own borders, not the shrunk ones: a small rectangle squashes the corners
    // but still shows them whole. The minimum size of 1 above keeps the division defined.
    const float us[4] = {0, sprite.border.x / size.x, 1 - sprite.border.z / size.x, 1};
    const float vs[4] = {0, sprite.border.y / size.y, 1 - sprite.border.w / size.y, 1};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Rect piece{xs[column], ys[row], xs[column + 1] - xs[column], ys[row + 1] - ys[row]};
            if (piece.width <= 0 || piece.height <= 0) continue;
            out.quads.push_back(
                Quad::FromRect(piece, color, sprite.texture,
                               SubUv(sprite, {us[column], vs[row]}, {us[column + 1], vs[row + 1]})));
        }
    }
}

// A point of the square [-1, 1]² boundary at `degrees` from its centre.
Vec2 SquarePoint(float degrees) {
    const float radians = degrees * kRadiansPerDegree;
    const Vec2 direction{std::cos(radians), std::sin(radians)};
    // Dividing by the larger component pushes the point out to the edge: 45 degrees gives (1, 1),
    // 30 degrees about (1, 0.58). That component is at least about 0.7, so it is never zero.
    return direction / std::max(std::abs(direction.x), std::abs(direction.y));
}

// Covers the swept angle with at most one piece for each overlap with a quadrant. Angles run
// counter-clockwise from the right, so a clockwise sweep extends downwards from `start`: a quarter
// from the top covers 0 to 90.
void DrawRadial(const Sprite& sprite, Color color, const Rect& rect, float amount, int origin, bool clockwise,
                GraphicOutput& out) {
    static constexpr float kStart[4] = {270, 0, 90, 180};  // bottom, right, top, left
    const float start = kStart[std::clamp(origin, 0, 3)];
    const float sweep = amount * 360;
    const float low = clockwise ? start - sweep : start;
    const float high = clockwise ? start : start + sweep;
    auto toRect = [&](Vec2 square) { return rect.Center() + square * 0.5f * rect.Size(); };
    for (int quadrant = 0; quadrant < 4; ++quadrant) {
        // The sweep can leave 0..360, so it is also tried a turn lower and higher. Half a turn
        // counter-clockwise from the bottom is 270 to 450: unshifted it fills the last quadrant,
        // and shifted by -360 the first.
        for (float shift : {-360.0f, 0.0f, 360.0f}) {
            const float a = std::max(low + shift, quadrant * 90.0f);
            const float b = std::min(high + shift, quadrant * 90.0f + 90);
            if (b - a <= 1e-4f) continue;
            const float corner = quadrant * 90.0f + 45;
            Quad quad = Quad::FromRect(rect, color, sprite.texture, sprite.uv);
            quad.corners[0] = rect.Center();
            quad.corners[1] = toRect(SquarePoint(a));
            // The rectangle's corner is a vertex only when it lies within the arc; without it the
            // piece would cut the corner off. Otherwise the last two vertices coincide and the
            // quad becomes a triangle.
            quad.corners[2] = a < corner && corner < b ? toRect(SquarePoint(corner)) : toRect(SquarePoint(b));
            quad.corners[3] = toRect(SquarePoint(b));
            out.quads.push_back(quad);
        }
    }
}

}  // namespace

void SetSpriteResolver(SpriteResolver next) {
    resolver = std::move(next);
}

std::optional<Sprite> ResolveSprite(std::string_view name) {
    if (!*resolver) return std::nullopt;
    return (*resolver)(name);
}

void FieldTraits<Sprite>::Read(const DataNode& node, BindContext&, Sprite& value) {
    if (node.IsEmpty() || node.AsText().empty()) {
        value = {};
        return;
    }
    std::optional<Sprite> found = ResolveSprite(node.AsText());
    // `Fail` must not return, since `found` is dereferenced next.
    if (!found) node.Fail("no sprite named \"" + node.AsText() + "\"");
    value = std::move(*found);
    // Set after the move, so the name is the one written in the data whatever the resolver filled
    // in.
    value.name = node.AsText();
}

const TextRenderer* CurrentTextRenderer() {
    if (!Engine::Exists()) return nullptr;
    const UiModule* module = Engine::Current().Module<UiModule>();
    return module ? module->Text() : nullptr;
}

void Image::Draw(const Rect& area, float, GraphicOutput& out) const {
    const Color shown = color * tint;
    Rect rect = area;
    // Sliced images ignore `preserveAspect` and stretch to the whole rectangle.
    if (preserveAspect && kind != ImageKind::Sliced) rect = FitAspect(rect, sprite.size);
    switch (kind) {
        case ImageKind::Simple:
            AddPiece(out, sprite, shown, rect, rect);
            break;
        case ImageKind::Sliced:
            if (sprite.HasBorder()) {
                DrawSliced(sprite, shown, rect, out);
            } else {
                AddPiece(out, sprite, shown, rect, rect);
            }
            break;
        case ImageKind::Filled: {
            const float amount = Clamp01(fillAmount);
            if (amount <= 0) break;
            Rect part = rect;
            if (fillMethod == FillMethod::Horizontal) {
                part.width = rect.width * amount;
                // From the far end, a quarter of a width of 200 is 50 wide and starts at 150;
                // measured against the full `rect`, it shows the sprite's last quarter.
                if (fillOrigin == 1) part.x = rect.x + rect.width - part.width;
                AddPiece(out, sprite, shown, part, rect);
            } else if (fillMethod == FillMethod::Vertical) {
                part.height = rect.height * amount;
                if (fillOrigin == 1) part.y = rect.y + rect.height - part.height;
                AddPiece(out, sprite, shown, part, rect);
            } else if (amount >= 1) {
                // A complete radial fill needs no pieces, so it is drawn as one quad.
                AddPiece(out, sprite, shown, rect, rect);
            } else {
                DrawRadial(sprite, shown, rect, amount, fillOrigin, fillClockwise, out);
            }
            break;
        }
    }
    for (size_t i = 0; i < out.quads.size(); ++i) out.quads[i].grey = out.quads[i].grey || grey;
}

std::optional<Vec2> Image::PreferredSize(float) const {
    if (sprite.size.x > 0 && sprite.size.y > 0) return sprite.size;
    return std::nullopt;
}

void Label::Draw(const Rect& rect, float pixelsPerUnit, GraphicOutput& out) const {
    const TextRenderer* renderer = CurrentTextRenderer();
    if (!renderer || text.empty()) return;
    renderer->AppendQuads(*this, color * tint, rect, pixelsPerUnit, out.quads);
}

std::optional<Vec2> Label::PreferredSize(float width) const {
    const TextRenderer* renderer = CurrentTextRenderer();
    if (!renderer) return std::nullopt;
    return renderer->Measure(*this, width);
}

void MeshPreview::Draw(const Rect& rect, float, GraphicOutput& out) const {
    if (!mesh || rect.width <= 0 || rect.height <= 0) return;
    // Keeps the projection's volume from collapsing when `extent` is zero or negative.
    const float side = std::max(extent, 1e-4f);
    const float aspect = rect.width / rect.height;
    // The shorter side spans the extent and the longer one shows more: with extent 1, a 200x100
    // rectangle gives half sizes (2, 1), and 50x100 gives (1, 2).
    const Vec2 half = aspect >= 1 ? Vec2(side * aspect, side) : Vec2(side, side / aspect);
    CanvasMesh item;
    item.mesh = mesh;
    item.transform = Compose({0, 0, 0}, FromEuler(rotation), {1, 1, 1});
    // Looking along +z: x right and y up on the screen, depth over [-2, 2] extents.
    item.viewProjection = glm::ortho(-half.x, half.x, -half.y, half.y, -2 * side, 2 * side);
    // `glm::ortho` looks along -z; flipping z makes larger z lie farther away.
    item.viewProjection = item.viewProjection * glm::scale(Mat4(1), Vec3(1, 1, -1));
    item.rect = rect;
    item.material = material;
    item.material.color = item.material.color * color * tint;
    // One entry for each mesh, in step with `meshes`: the count of quads that come before it in
    // the drawing order.
    out.quadsBeforeMesh.push_back(out.quads.size());
    out.meshes.push_back(item);
}

}  // namespace velmora
