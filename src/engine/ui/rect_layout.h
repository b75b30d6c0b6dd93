#pragma once

#include <array>

#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"

namespace velmora {

// The root of an interface tree drawn over the scene. Its transform is driven so that a world position
// below it is a screen pixel (origin bottom left, z ignored). Canvases draw by `sortingOrder`, equal
// ones in tree order; a canvas below another canvas is drawn as part of the outer one.
class Canvas : public Component {
public:
    int sortingOrder = 0;
    // Whether a canvas inside another one asks for an order of its own; set by what lifts an object
    // over its neighbours, and restored with it.
    bool overrideSorting = false;

    static void Describe(TypeBuilder<Canvas>& type) {
        type.Field("sortingOrder", &Canvas::sortingOrder).Field("overrideSorting", &Canvas::overrideSorting);
    }

    // Pixels per canvas unit, from a `CanvasScaler` on the same object (1 without one).
    float Scale() const;
    // The canvas in its own units: origin at the bottom left of the screen.
    Rect LocalRect() const;
    // Places the canvas object over the screen; the layout pass calls it.
    void Apply();
};

// Scales its canvas so that the reference width fills the screen's width.
class CanvasScaler : public Component {
public:
    Vec2 referenceResolution{1080, 1920};

    static void Describe(TypeBuilder<CanvasScaler>& type) {
        type.Field("referenceResolution", &CanvasScaler::referenceResolution);
    }
    float Scale() const;
};

// Settings for a whole subtree: alphas multiply down the tree, and a group that is not interactable
// or does not block raycasts makes every element below it so.
class CanvasGroup : public Component {
public:
    float alpha = 1;  // clamped to 0..1 when used, NaN as 0
    bool interactable = true;
    bool blocksRaycasts = true;

    static void Describe(TypeBuilder<CanvasGroup>& type) {
        type.Field("alpha", &CanvasGroup::alpha)
            .Field("interactable", &CanvasGroup::interactable)
            .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts);
    }
};

// An element's rectangle, placed in its parent's rectangle by anchors and a pivot. Only the object's
// local position is driven (x and y; z, rotation and scale stay the transform's own and apply).
//
// The anchors are fractions of the parent's rectangle; where they are apart the element stretches with
// the parent. `sizeDelta` is the size beyond the anchors' span, `anchoredPosition` the pivot's offset
// from the anchors' pivot-weighted point. A parent without a `RectLayout` lends the canvas's rectangle,
// or the screen's.
class RectLayout : public Component {
public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition{0, 0};
    Vec2 sizeDelta{100, 100};
    // Leaves the element out of any layout group above it.
    bool ignoreLayout = false;

    static void Describe(TypeBuilder<RectLayout>& type) {
        type.Field("anchorMin", &RectLayout::anchorMin)
            .Field("anchorMax", &RectLayout::anchorMax)
            .Field("pivot", &RectLayout::pivot)
            .Field("anchoredPosition", &RectLayout::anchoredPosition)
            .Field("sizeDelta", &RectLayout::sizeDelta)
            .Field("ignoreLayout", &RectLayout::ignoreLayout);
    }

    // The rectangle in the object's own space (the pivot at the origin), from the current fields of
    // this element and those above it. On a canvas object it is the canvas's rectangle.
    Rect LocalRect() const { return RectIn(ParentRect()); }
    // The same, placed in `parent`, the parent's rectangle: the layout pass hands that down the tree
    // instead of asking every ancestor again.
    Rect RectIn(const Rect& parent) const;
    Vec2 Size() const { return LocalRect().Size(); }
    // The rectangle of the parent that this element is placed in, in the parent's space.
    Rect ParentRect() const;
    // Sets the size; where the anchors are apart the parent's span is taken off.
    void SetSize(Vec2 size);
    void SetAnchoredPosition(Vec2 position);

    // Bottom left, bottom right, top right, top left, in screen pixels.
    std::array<Vec2, 4> WorldCorners() const;
    // Whether a screen point lies inside the rectangle as the transform places it.
    bool ContainsScreenPoint(Vec2 point) const;
    // A screen point in the rectangle's space.
    Vec2 ScreenToLocal(Vec2 point) const;

    // Moves the transform to where the fields place the pivot.
    void Apply() { PlaceIn(ParentRect()); }
    // The same within `parent`, the parent's rectangle; the layout pass calls it.
    void PlaceIn(const Rect& parent);
};

// The rectangle that an object's own space lends its children.
Rect ObjectRect(const SceneObject& object);
// The same, given the rectangle its parent lends (any rectangle for a root).
Rect ObjectRectIn(const SceneObject& object, const Rect& parent);
// Upright screen bounds of the object's rectangle (for clipping).
Rect ScreenBounds(const SceneObject& object);
// Upright screen bounds of `rect` in the object's space.
Rect ScreenBoundsOf(const SceneObject& object, const Rect& rect);
// The x and y of a transform's matrix as a plane map, for points at z = 0.
Vec2 ToScreen(const SceneObject& object, Vec2 local);

}  // namespace velmora
