/*
 * Scrolls a content rectangle behind a viewport by changing the content's anchored position.
 * Bounds are compared in the viewport's own space, so canvas scale drops out, and OutOfBounds
 * gives the correction that dragging, the spring and the hard stop all build on. During a drag the
 * content follows the pointer, and OnLateUpdate only measures velocity. After it, OnLateUpdate
 * lets the content glide or springs it back. The bounds come from transforms, so code that has
 * changed fields must call PlaceByFields before measuring.
 */
#include "engine/ui/widgets.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"

namespace velmora {
namespace {

float UnscaledDelta() {
    return Engine::Current().Times().unscaledDeltaTime;
}

// A damped spring toward `target` that arrives in about `smoothTime` seconds without overshooting.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    // The floor keeps the division below finite when the time is zero.
    smoothTime = std::max(smoothTime, 1e-4f);
    const float omega = 2 / smoothTime;
    const float x = omega * dt;
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    return target + (change + temp) * decay;
}

// How far content dragged `overStretch` past an edge is shown to move: less and less, never past
// the view's size.
float RubberDelta(float overStretch, float viewSize) {
    if (viewSize <= 0) return 0;
    // With a view of 100, a stretch of 10 gives (1 - 1 / 1.055) * 100, about 5.2, and a very long
    // one approaches 100.
    return (1 - 1 / (std::abs(overStretch) * 0.55f / viewSize + 1)) * viewSize *
           (overStretch < 0 ? -1.0f : 1.0f);
}

// Places the rectangle of `object` and every rectangle above it, from the top down, since each is placed in
// its parent's.
void PlaceWithAncestors(SceneObject& object) {
    // Placing only the object itself would measure it against ancestors whose transforms may still
    // be stale.
    std::vector<SceneObject*> chain;
    for (SceneObject* at = &object; at; at = at->Parent()) chain.push_back(at);
    Rect rect{0, 0, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
    for (auto at = chain.rbegin(); at != chain.rend(); ++at) {
        if (auto* layout = (*at)->GetComponent<RectLayout>()) layout->PlaceIn(rect);
        rect = ObjectRectIn(**at, rect);
    }
}

}  // namespace

const RectLayout* ScrollView::Viewport() const {
    // Without a viewport of its own the scroll view's rectangle serves, and the result is null if
    // that is missing too.
    if (const RectLayout* view = viewport.Get()) return view;
    return Object().GetComponent<RectLayout>();
}

const SceneObject& ScrollView::ViewportObject() const {
    const RectLayout* view = Viewport();
    return view ? view->Object() : Object();
}

Rect ScrollView::ViewBounds() const {
    const RectLayout* view = Viewport();
    return view ? view->LocalRect() : Rect{};
}

Rect ScrollView::ContentBounds() const {
    const RectLayout* view = Viewport();
    const RectLayout* moved = content.Get();
    if (!view || !moved) return {};
    // The box of the content's corners as seen from the viewport, so content that is scaled or
    // turned is measured by its outer extent.
    Vec2 low{INFINITY, INFINITY}, high{-INFINITY, -INFINITY};
    for (const Vec2& corner : moved->WorldCorners()) {
        const Vec2 local = view->ScreenToLocal(corner);
        low = glm::min(low, local);
        high = glm::max(high, local);
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

// Returns what must be added to the content's position, after moving it by `delta`, to bring it
// back to the view's edges. Axes that do not scroll give 0.
Vec2 ScrollView::OutOfBounds(Vec2 delta) const {
    const Rect view = ViewBounds();
    Rect bounds = ContentBounds();
    bounds.x += delta.x;
    bounds.y += delta.y;
    Vec2 offset{0, 0};
    const bool axes[2] = {horizontal, vertical};
    for (int axis = 0; axis < 2; ++axis) {
        if (!axes[axis]) continue;
        float low = bounds.Min()[axis], high = bounds.Max()[axis];
        // Content smaller than the view keeps to its top (left) edge.
        const float extra = view.Size()[axis] - (high - low);
        // In a view from 0 to 100, content from 40 to 70 has 70 to spare. Vertically its low edge
        // becomes -30, so the high edge decides and the offset is 30, which brings the top to 100.
        if (extra > 0) {
            if (axis == 0) {
                high += extra;
            } else {
                low -= extra;
            }
        }
        if (low > view.Min()[axis]) {
            offset[axis] = view.Min()[axis] - low;
        } else if (high < view.Max()[axis]) {
            offset[axis] = view.Max()[axis] - high;
        }
    }
    return offset;
}

Vec2 ScrollView::PointerInView(Vec2 screenPoint) const {
    const RectLayout* view = Viewport();
    return view ? view->ScreenToLocal(screenPoint) : screenPoint;
}

void ScrollView::PlaceByFields() {
    RectLayout* moved = content.Get();
    if (!moved) return;
    PlaceWithAncestors(moved->Object());
    // The first call has already placed the viewport if the content lies below it.
    if (RectLayout* view = viewport.Get(); view && !moved->Object().IsChildOf(view->Object())) {
        PlaceWithAncestors(view->Object());
    }
}

void ScrollView::MoveContentTo(Vec2 anchored) {
    RectLayout* moved = content.Get();
    if (!moved) return;
    // An axis that does not scroll keeps its present value, whatever the caller computed for it.
    if (!horizontal) anchored.x = moved->anchoredPosition.x;
    if (!vertical) anchored.y = moved->anchoredPosition.y;
    moved->SetAnchoredPosition(anchored);
}

void ScrollView::OnPointerPress(const PointerData&) {
    StopMovement();
}

void ScrollView::OnDragBegin(const PointerData& pointer) {
    if (!content) return;
    dragging_ = true;
    velocity_ = {0, 0};
    // Starting from the press and not from the present position makes the content catch up with
    // the distance covered before the drag was recognised.
    dragStartPointer_ = PointerInView(pointer.pressPosition);
    dragStartContent_ = content->anchoredPosition;
    previousPosition_ = dragStartContent_;
    OnDrag(pointer);
}

void ScrollView::OnDrag(const PointerData& pointer) {
    if (!dragging_ || !content) return;
    // Measured from the start of the drag rather than added up per event, so a repeated call for
    // the same pointer position does not move the content twice.
    Vec2 position = dragStartContent_ + (PointerInView(pointer.position) - dragStartPointer_);
    const Vec2 offset = OutOfBounds(position - content->anchoredPosition);
    const Vec2 viewSize = ViewBounds().Size();
    for (int axis = 0; axis < 2; ++axis) {
        if (offset[axis] == 0) continue;
        // The full offset would bring the content to the edge, and the rubber part is given back.
        // In a view of 100, an offset of -10 becomes about -4.8, leaving some 5.2 of the stretch
        // visible.
        position[axis] += elastic ? offset[axis] - RubberDelta(offset[axis], viewSize[axis]) : offset[axis];
    }
    MoveContentTo(position);
}

void ScrollView::OnDragEnd(const PointerData&) {
    // The velocity is kept, as it drives the glide in OnLateUpdate.
    dragging_ = false;
}

void ScrollView::OnDisabled() {
    dragging_ = false;
    velocity_ = {0, 0};
}

void ScrollView::OnLateUpdate() {
    RectLayout* moved = content.Get();
    if (!moved) return;
    const float dt = UnscaledDelta();
    // The velocity measurement divides by the time step.
    if (dt <= 0) return;
    PlaceByFields();
    Vec2 position = moved->anchoredPosition;
    if (dragging_) {
        if (inertia) {
            const Vec2 measured = (position - previousPosition_) / dt;
            // Blends toward the measured speed, so one uneven frame does not set the glide. At 60
            // frames a second it moves about a sixth of the way, and from 0.1 seconds up it takes
            // the whole measurement.
            velocity_ += (measured - velocity_) * std::min(1.0f, dt * 10);
        }
        previousPosition_ = position;
        return;
    }
    const Vec2 offset = OutOfBounds({0, 0});
    for (int axis = 0; axis < 2; ++axis) {
        if (elastic && offset[axis] != 0) {
            position[axis] =
                SmoothDamp(position[axis], position[axis] + offset[axis], velocity_[axis], elasticity, dt);
            if (std::abs(offset[axis]) < 0.01f) position[axis] += offset[axis], velocity_[axis] = 0;
        } else if (inertia) {
            // The rate is the share of speed kept after one second, whatever the frame rate: at
            // 0.25, two half-second steps of 0.5 each also leave a quarter.
            velocity_[axis] *= std::pow(decelerationRate, dt);
            if (std::abs(velocity_[axis]) < 1) velocity_[axis] = 0;
            position[axis] += velocity_[axis] * dt;
        } else {
            velocity_[axis] = 0;
        }
    }
    if (!elastic) {
        // The step just computed may pass an edge, so it is tested before it is applied, and speed
        // is dropped on the axes that were stopped.
        const Vec2 back = OutOfBounds(position - moved->anchoredPosition);
        position += back;
        for (int axis = 0; axis < 2; ++axis) {
            if (back[axis] != 0) velocity_[axis] = 0;
        }
    }
    if (position != moved->anchoredPosition) MoveContentTo(position);
    previousPosition_ = moved->anchoredPosition;
}

Vec2 ScrollView::NormalizedPosition() const {
    const Rect view = ViewBounds(), bounds = ContentBounds();
    Vec2 result{0, 0};
    for (int axis = 0; axis < 2; ++axis) {
        const float hidden = bounds.Size()[axis] - view.Size()[axis];
        // 0 shows the low (left or bottom) end and 1 the high end. With a view from 0 to 100 and
        // content from -50 to 250, 200 are hidden and the result is 50 / 200 = 0.25. An axis with
        // nothing hidden reports 0.
        if (hidden > 0) result[axis] = (view.Min()[axis] - bounds.Min()[axis]) / hidden;
    }
    return result;
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
    RectLayout* moved = content.Get();
    if (!moved) return;
    PlaceByFields();
    const Rect view = ViewBounds(), bounds = ContentBounds();
    Vec2 anchored = moved->anchoredPosition;
    for (int axis = 0; axis < 2; ++axis) {
        const float hidden = bounds.Size()[axis] - view.Size()[axis];
        // NaN leaves an axis where it is, so a caller can set just one of them.
        if (hidden <= 0 || std::isnan(position[axis])) continue;
        // Continuing the example above, a position of 1 adds 0 - 200 + 50 = -150, so the content
        // runs from -200 to 100 and its top meets the view's.
        anchored[axis] += view.Min()[axis] - position[axis] * hidden - bounds.Min()[axis];
    }
    // Unlike MoveContentTo, this also moves an axis that the user cannot scroll.
    moved->SetAnchoredPosition(anchored);
    StopMovement();
    previousPosition_ = anchored;
}

}  // namespace velmora
