#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/render/draw_list.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"

namespace velmora {

// A picture within a texture, as the asset layer resolves it by name.
struct Sprite {
    std::string name;
    TextureHandle texture;
    Rect uv{0, 0, 1, 1};      // of the texture, (0, 0) at its top left
    Vec2 size{0, 0};          // in pixels; the natural size of an element showing it
    Vec4 border{0, 0, 0, 0};  // nine-slice borders in pixels: left, bottom, right, top
    Vec2 pivot{0.5f, 0.5f};

    bool HasBorder() const { return border.x > 0 || border.y > 0 || border.z > 0 || border.w > 0; }
};

// Finds a sprite by name; nothing when there is none of that name.
using SpriteResolver = std::function<std::optional<Sprite>(std::string_view name)>;
// Replaces the resolver for this run (a new engine forgets it).
void SetSpriteResolver(SpriteResolver resolver);
// Asks the resolver; nothing without one.
std::optional<Sprite> ResolveSprite(std::string_view name);

// A sprite field is written as the sprite's name; an unknown name, or no resolver, stops the build.
template <>
struct FieldTraits<Sprite> {
    static void Read(const DataNode& node, BindContext& context, Sprite& value);
};

// What an element draws, in its own space; the canvas pass maps it to the screen and applies the
// groups' alpha and the viewports' clipping.
struct GraphicOutput {
    std::vector<Quad> quads;
    std::vector<CanvasMesh> meshes;       // `rect` in the element's space
    std::vector<size_t> quadsBeforeMesh;  // as in the draw list
};

// A drawn element, and a possible target of the pointer.
class Graphic : public Component {
public:
    Color color;
    bool raycastTarget = true;

    // Multiplies `color`; widgets use it for their tints without touching the authored colour.
    Color tint;

    // Appends the element's drawing for `rect` (its own rectangle); `pixelsPerUnit` is the screen
    // pixels one unit of its space covers, for text that should be sharp.
    virtual void Draw(const Rect& rect, float pixelsPerUnit, GraphicOutput& out) const = 0;
    // The size it would like for layout, or nothing to keep its rectangle's size.
    virtual std::optional<Vec2> PreferredSize(float /*width*/) const { return std::nullopt; }

protected:
    template <class T>
    static void DescribeGraphic(TypeBuilder<T>& type) {
        type.Field("color", &Graphic::color).Field("raycastTarget", &Graphic::raycastTarget);
    }
};

enum class ImageKind { Simple, Sliced, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };

// A sprite (or plain colour) drawn whole, nine-sliced, or filled in part. A radial fill is drawn as
// pieces that share the sprite's whole uv rectangle, so it maps only a plain sprite exactly.
class Image : public Graphic {
public:
    Sprite sprite;
    ImageKind kind = ImageKind::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    // Where filling starts: horizontal 0 left, 1 right; vertical 0 bottom, 1 top; radial 0 bottom,
    // 1 right, 2 top, 3 left.
    int fillOrigin = 0;
    bool fillClockwise = true;
    float fillAmount = 1;  // clamped to 0..1 when drawn, NaN as 0
    bool preserveAspect = false;
    bool grey = false;
    int renderQueue = 3000;  // the material's queue, for the renderer; canvas order decides drawing

    static void Describe(TypeBuilder<Image>& type) {
        DescribeGraphic(type);
        type.Field("sprite", &Image::sprite)
            .Field("imageType", &Image::kind)
            .Field("fillMethod", &Image::fillMethod)
            .Field("fillOrigin", &Image::fillOrigin)
            .Field("fillClockwise", &Image::fillClockwise)
            .Field("fillAmount", &Image::fillAmount)
            .Field("preserveAspect", &Image::preserveAspect)
            .Field("grey", &Image::grey)
            .Field("renderQueue", &Image::renderQueue);
    }

    void Draw(const Rect& rect, float pixelsPerUnit, GraphicOutput& out) const override;
    std::optional<Vec2> PreferredSize(float width) const override;
};

enum class TextAlignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

// Everything a label asks of the text engine.
struct TextSettings {
    std::string text;  // UTF-8
    float fontSize = 32;
    TextAlignment alignment = TextAlignment::UpperLeft;
    bool wrap = false;
    // Shrinks the text, between the two sizes, until it fits the rectangle.
    bool bestFit = false;
    float minFontSize = 10;
    float maxFontSize = 40;
    bool richText = true;
    Color outlineColor{0, 0, 0, 1};
    float outlineWidth = 0;  // no outline at 0
    bool bold = false;
    float lineSpacing = 1;
};

// Lays out and draws text; the application supplies the one that uses its fonts.
class TextRenderer {
public:
    virtual ~TextRenderer() = default;
    // The size the text takes, in the units of `settings.fontSize`; it wraps at `width` when
    // `settings.wrap` is on and `width` > 0.
    virtual Vec2 Measure(const TextSettings& settings, float width) const = 0;
    // Appends the glyph quads of the text laid into `rect` (in the same units, y up) in `color`;
    // `pixelsPerUnit` is the screen pixels one unit covers.
    virtual void AppendQuads(const TextSettings& settings, Color color, const Rect& rect, float pixelsPerUnit,
                             std::vector<Quad>& out) const = 0;
};

// The running interface module's text renderer, or null.
const TextRenderer* CurrentTextRenderer();

// Text in its rectangle; its settings are the template's fields.
class Label : public Graphic, public TextSettings {
public:
    Label() { raycastTarget = false; }
    static void Describe(TypeBuilder<Label>& type) {
        DescribeGraphic(type);
        type.Field("text", &TextSettings::text)
            .Field("fontSize", &TextSettings::fontSize)
            .Field("alignment", &TextSettings::alignment)
            .Field("wrap", &TextSettings::wrap)
            .Field("bestFit", &TextSettings::bestFit)
            .Field("minFontSize", &TextSettings::minFontSize)
            .Field("maxFontSize", &TextSettings::maxFontSize)
            .Field("richText", &TextSettings::richText)
            .Field("outlineColor", &TextSettings::outlineColor)
            .Field("outlineWidth", &TextSettings::outlineWidth)
            .Field("bold", &TextSettings::bold)
            .Field("lineSpacing", &TextSettings::lineSpacing);
    }
    const TextSettings& Settings() const { return *this; }

    void Draw(const Rect& rect, float pixelsPerUnit, GraphicOutput& out) const override;
    std::optional<Vec2> PreferredSize(float width) const override;
};

// A mesh drawn at its place in the canvas, fitted into the element's rectangle: the mesh's space
// from -extent to +extent on each axis fills the rectangle's shorter side.
class MeshPreview : public Graphic {
public:
    MeshHandle mesh;
    Material material;
    Vec3 rotation{0, 0, 0};  // Euler degrees of the model
    float extent = 1;

    MeshPreview() { raycastTarget = false; }
    static void Describe(TypeBuilder<MeshPreview>& type) {
        DescribeGraphic(type);
        type.Field("rotation", &MeshPreview::rotation).Field("extent", &MeshPreview::extent);
    }
    void Draw(const Rect& rect, float pixelsPerUnit, GraphicOutput& out) const override;
};

}  // namespace velmora
