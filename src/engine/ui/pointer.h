#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace velmora {

class SceneObject;

// The one pointer (mouse or touch), as a handler sees it. Positions are screen pixels.
struct PointerData {
    Vec2 position;
    Vec2 pressPosition;
    Vec2 delta;  // since the last event
    int touchCount = 0;
    // What the press hit, the topmost element under it.
    SceneObject* hit = nullptr;
};

// Handlers are interfaces that a component adds beside `Component`. Each kind is looked for on its own,
// from the hit element up the tree, and only enabled components on active objects take part.
class PressHandler {
public:
    virtual ~PressHandler() = default;
    virtual void OnPointerPress(const PointerData& pointer) = 0;
};

// Called on the component that took the press, when it ends: by release, cancel, lost focus, or a
// drag taken over by another component.
class ReleaseHandler {
public:
    virtual ~ReleaseHandler() = default;
    virtual void OnPointerRelease(const PointerData& pointer) = 0;
};

// A press and release with no drag past the threshold between them.
class ClickHandler {
public:
    virtual ~ClickHandler() = default;
    virtual void OnPointerClick(const PointerData& pointer) = 0;
};

class DragHandler {
public:
    virtual ~DragHandler() = default;
    virtual void OnDragBegin(const PointerData&) {}
    virtual void OnDrag(const PointerData& pointer) = 0;
    virtual void OnDragEnd(const PointerData&) {}
};

// The pointer comes over the element or leaves it, pressed or not (a desktop mouse hovers). The
// elements under the pointer are the topmost one it hits and those above it in the tree: each is
// entered when it joins them and left when it leaves them, so moving onto a child leaves its parent
// entered.
class HoverHandler {
public:
    virtual ~HoverHandler() = default;
    virtual void OnPointerEnter(const PointerData& pointer) = 0;
    virtual void OnPointerExit(const PointerData& pointer) = 0;
};

// Decides, in place of the rectangle, whether a touch at a screen point is caught by its element.
class TouchFilter : public Component {
public:
    virtual bool Catches(Vec2 screenPoint) const = 0;
};

}  // namespace velmora
