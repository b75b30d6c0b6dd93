/*
 * Runs the interface for a frame: it lays out the canvases, turns pointer events into handler
 * calls, feeds keys to the text being edited and builds the list of items to draw. BeginFrame
 * handles input, LateFrame lays out again, and Draw collects the items. Layout, drawing and hit
 * testing walk the same canvases in the same order, handing each parent's rectangle down, so what
 * is drawn last is also what a touch hits first. `press_` carries a press from Down to Up or
 * Cancel, and `laidOutAt_` tells whether the last layout still stands.
 */
#include "engine/ui/ui_module.h"

#include "engine/ui/canvas_effects.h"

#include <algorithm>
#include <set>
#include <utility>

#include "engine/scene/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/layout_groups.h"
#include "engine/ui/rect_layout.h"
#include "engine/ui/widgets.h"

namespace velmora {
namespace {

// Whether a canvas lies inside another canvas, which then draws it as part of itself.
bool InsideCanvas(const SceneObject& object) {
    // The search starts at the parent, so a canvas does not count as inside itself. A disabled
    // outer canvas counts too, which means that disabling it hides the canvases within.
    for (const SceneObject* at = object.Parent(); at; at = at->Parent()) {
        if (at->GetComponent<Canvas>()) return true;
    }
    return false;
}

// The active, enabled canvases that are not inside another canvas, in drawing order: by sorting
// order, equal ones in tree order.
std::vector<Canvas*> CanvasesInOrder(World& world) {
    std::vector<Canvas*> canvases;
    for (Canvas* canvas : world.ActiveComponentsOf<Canvas>()) {
        if (canvas->Enabled() && !InsideCanvas(canvas->Object())) canvases.push_back(canvas);
    }
    std::ranges::stable_sort(canvases, [](const Canvas* a, const Canvas* b) {
        if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
        return ComesBefore(a->Object(), b->Object());
    });
    return canvases;
}

// The first enabled component of the kind on `from` or above it.
template <class Interface>
Component* FindUp(SceneObject* from) {
    for (SceneObject* at = from; at; at = at->Parent()) {
        for (Component* component : at->Components()) {
            if (component->IsAlive() && component->IsActiveAndEnabled() &&
                dynamic_cast<Interface*>(component)) {
                return component;
            }
        }
    }
    return nullptr;
}

// Runs a handler as the frame runs a hook: what it throws is logged with the component's path.
template <class Interface, class Call>
void Send(Component* component, Call&& call) {
    // Tested again at the moment of the call, because a handler that ran earlier in the same event
    // may have disabled this component. A null component is skipped.
    auto* handler =
        component && component->IsActiveAndEnabled() ? dynamic_cast<Interface*>(component) : nullptr;
    if (!handler) return;
    try {
        call(*handler);
    } catch (...) {
        World::ReportFailure(*component, std::current_exception());
    }
}

// The component found at the press may have been destroyed or disabled by the time a later event
// needs it, and then this gives null.
template <class Interface>
Interface* As(const Ref<Component>& component) {
    Component* target = component.Get();
    return target && target->IsActiveAndEnabled() ? dynamic_cast<Interface*>(target) : nullptr;
}

// Every object whose rectangle clips what lies below it.
std::set<const SceneObject*> ClippingObjects(World& world) {
    std::set<const SceneObject*> clipping;
    for (const ScrollView* view : world.ComponentsOf<ScrollView>()) {
        // Whether the scroll view is enabled is not asked, so a disabled one still clips. Views
        // that share a viewport add it once.
        if (view->IsAlive() && !view->Object().IsDestroying()) clipping.insert(&view->ViewportObject());
    }
    return clipping;
}

Rect ScreenRect() {
    return {0, 0, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
}

bool Overlaps(const Rect& a, const Rect& b) {
    // Rectangles that only touch count as overlapping, so culling errs toward drawing.
    return a.x <= b.x + b.width && b.x <= a.x + a.width && a.y <= b.y + b.height && b.y <= a.y + a.height;
}

// Whether what a graphic draws for `rect` may reach the screen area `visible`. Images and previews
// keep inside their rectangles; text may run past its own, so it is given room on every side. Other
// graphics (skeletons, particles) are drawn wherever they are.
bool MayShow(const Graphic& graphic, const SceneObject& object, const Rect& rect, const Rect& visible) {
    Rect reach = rect;
    if (const auto* label = dynamic_cast<const Label*>(&graphic)) {
        // A label of 200 by 40 with a font size of 30 gets 200 + 60 = 260 on each side, so its
        // reach is 720 by 560.
        const float room = std::max({rect.width, rect.height, 0.0f}) + 2 * label->fontSize;
        reach = {rect.x - room, rect.y - room, rect.width + 2 * room, rect.height + 2 * room};
    } else if (!dynamic_cast<const Image*>(&graphic) && !dynamic_cast<const MeshPreview*>(&graphic)) {
        return true;
    }
    return Overlaps(ScreenBoundsOf(object, reach), visible);
}

float PixelsPerUnit(const SceneObject& object) {
    const Mat4& m = object.GetTransform().LocalToWorld();
    // The length of the local x axis on the screen, which rotation does not change: at scale 0.5
    // turned by 90 degrees the axis is (0, 0.5), still 0.5 long.
    return glm::length(Vec2(m[0][0], m[0][1]));
}

// Places the tree from the top down, each rectangle within the one its parent lends.
void LayOutTree(SceneObject& object, const Rect& parentRect) {
    if (!object.ActiveSelf()) return;
    // The order matters: the element is placed first, then its group arranges the children, and
    // only then is each child visited, so that it is placed from the fields as the group left
    // them.
    if (auto* layout = object.GetComponent<RectLayout>()) layout->PlaceIn(parentRect);
    const Rect rect = ObjectRectIn(object, parentRect);
    if (auto* group = object.GetComponent<LinearLayout>(); group && group->Enabled()) group->Arrange(rect);
    for (SceneObject* child : object.Children()) LayOutTree(*child, rect);
}

int Depth(const SceneObject& object) {
    int depth = 0;
    for (const SceneObject* at = object.Parent(); at; at = at->Parent()) ++depth;
    return depth;
}

// Sizes every fitter on a shown canvas, deeper ones first, since an element's preferred size may be
// made of its children's.
void FitAll(World& world) {
    std::vector<std::pair<int, ContentFitter*>> fitters;
    for (ContentFitter* fitter : world.ActiveComponentsOf<ContentFitter>()) {
        if (!fitter->Enabled()) continue;
        // Only the nearest canvas above is asked whether it is enabled.
        const Canvas* canvas = fitter->Object().GetComponentInParent<Canvas>();
        if (canvas && canvas->Enabled()) fitters.emplace_back(Depth(fitter->Object()), fitter);
    }
    // Greater depth first: a list inside a panel has its final size before the panel is measured.
    // Fitters of equal depth keep the order they were found in.
    std::ranges::stable_sort(fitters, [](const auto& a, const auto& b) { return a.first > b.first; });
    for (const auto& [depth, fitter] : fitters) fitter->Fit();
}

// Collects draw items with parents before children and siblings in order, so later items cover
// earlier ones. `clip` and `alpha` are passed by value: what one subtree narrows or dims does not
// reach its siblings. `clip` is written into the items, while `visible` only decides what can be
// skipped.
struct DrawPass {
    std::vector<CanvasItem>& items;
    const std::set<const SceneObject*>& clipping;

    // `visible` is the part of the screen inside every clip above; what cannot reach it builds
    // nothing, and below a clip that leaves nothing of the screen, nothing is visited.
    void Visit(const SceneObject& object, const Rect& parentRect, Rect clip, const Rect& visible,
               float alpha) {
        if (!object.ActiveInHierarchy()) return;
        for (const CanvasGroup* group : object.GetComponents<CanvasGroup>()) {
            if (group->Enabled()) alpha *= Clamp01(group->alpha);
        }
        const float pixels = PixelsPerUnit(object);
        const Rect rect = ObjectRectIn(object, parentRect);
        for (const Graphic* graphic : object.GetComponents<Graphic>()) {
            // A transparent or disabled graphic draws nothing, but the walk still goes on to the
            // children.
            if (!graphic->Enabled() || alpha <= 0) continue;
            if (!MayShow(*graphic, object, rect, visible)) continue;
            GraphicOutput out;
            graphic->Draw(rect, pixels, out);
            size_t quad = 0;
            // Quads and meshes of one graphic keep their relative order. `quad` lives outside the
            // lambda, so each call resumes where the last one stopped: five quads with counts 2
            // and 3 before two meshes come out as two quads, mesh, one quad, mesh, two quads.
            auto emitQuads = [&](size_t until) {
                for (; quad < until; ++quad) {
                    Quad shown = out.quads[quad];
                    for (Vec2& corner : shown.corners) corner = ToScreen(object, corner);
                    for (Color& color : shown.colors) color.a = Clamp01(color.a) * alpha;
                    shown.clip = Intersect(shown.clip, clip);
                    items.emplace_back(shown);
                }
            };
            for (size_t mesh = 0; mesh < out.meshes.size(); ++mesh) {
                // The minimum keeps a count larger than the list from reading past its end.
                emitQuads(std::min(out.quadsBeforeMesh[mesh], out.quads.size()));
                CanvasMesh shown = out.meshes[mesh];
                const Vec2 low = ToScreen(object, shown.rect.Min()),
                           high = ToScreen(object, shown.rect.Max());
                // A mirrored element swaps its corners on the screen, so the rectangle is rebuilt
                // from the smaller coordinates and positive lengths.
                shown.rect = {std::min(low.x, high.x), std::min(low.y, high.y), std::abs(high.x - low.x),
                              std::abs(high.y - low.y)};
                shown.clip = Intersect(shown.clip, clip);
                shown.material.color.a = Clamp01(shown.material.color.a) * alpha;
                items.emplace_back(shown);
            }
            emitQuads(out.quads.size());
        }
        Rect shown = visible;
        // The clip starts here, after the object's own graphics were emitted, so it confines the
        // children and not the viewport's own background.
        if (clipping.contains(&object)) {
            const Rect bounds = ScreenBoundsOf(object, rect);
            clip = Intersect(clip, bounds);
            if (!Overlaps(visible, bounds)) return;
            shown = Intersect(visible, bounds);
        }
        for (const SceneObject* child : object.Children()) Visit(*child, rect, clip, shown, alpha);
    }
};

// Finds the element under a point by walking in drawing order and letting each later catch replace
// the earlier one. There is no early exit, since any element further on may cover the present one.
struct HitPass {
    Vec2 point;
    const std::set<const SceneObject*>& clipping;
    SceneObject* topmost = nullptr;

    void Visit(SceneObject& object, const Rect& parentRect, bool inside) {
        if (!object.ActiveInHierarchy()) return;
        for (const CanvasGroup* group : object.GetComponents<CanvasGroup>()) {
            // The whole subtree is left out, so a group further down cannot make its elements
            // touchable again.
            if (group->Enabled() && !group->blocksRaycasts) return;
        }
        const Rect rect = ObjectRectIn(object, parentRect);
        if (inside && Catches(object, rect)) topmost = &object;
        // The object itself was tested before this, so only what lies below is cut off. Once
        // `inside` is false it stays so for the entire subtree.
        if (clipping.contains(&object) && !ScreenBoundsOf(object, rect).Contains(point)) inside = false;
        for (SceneObject* child : object.Children()) Visit(*child, rect, inside);
    }

    bool Catches(const SceneObject& object, const Rect& rect) const {
        bool target = false;
        for (const Graphic* graphic : object.GetComponents<Graphic>())
            target |= graphic->Enabled() && graphic->raycastTarget;
        bool filtered = false;
        // Filters come before the graphics' rectangle test: any enabled filter can refuse the
        // point, and if all of them accept, the element is hit even without a raycast target or a
        // `RectLayout`.
        for (const TouchFilter* filter : object.GetComponents<TouchFilter>()) {
            if (!filter->Enabled()) continue;
            if (!filter->Catches(point)) return false;
            filtered = true;
        }
        if (filtered) return true;
        const auto* layout = object.GetComponent<RectLayout>();
        if (!target || !layout) return false;
        // The point is taken into the element's own space, so rotated and scaled elements are
        // tested by their true shape and not by their screen bounds.
        const Vec2 local = layout->ScreenToLocal(point);
        return local.x >= rect.x && local.x <= rect.x + rect.width && local.y >= rect.y &&
               local.y <= rect.y + rect.height;
    }
};

}  // namespace

// Registers the concrete types only; the shared base `LinearLayout` and the abstract `TouchFilter`
// cannot be created on their own.
void RegisterUiComponents() {
    RegisterComponent<Canvas>("Canvas");
    RegisterComponent<CanvasScaler>("CanvasScaler");
    RegisterComponent<CanvasGroup>("CanvasGroup");
    RegisterComponent<RectLayout>("RectLayout");
    RegisterComponent<RowLayout>("RowLayout");
    RegisterComponent<ColumnLayout>("ColumnLayout");
    RegisterComponent<ContentFitter>("ContentFitter");
    RegisterComponent<Image>("Image");
    RegisterComponent<Label>("Label");
    RegisterComponent<MeshPreview>("MeshPreview");
    RegisterComponent<CanvasSkeleton>("CanvasSkeleton");
    RegisterComponent<CanvasParticles>("CanvasParticles");
    RegisterComponent<Button>("Button");
    RegisterComponent<Slider>("Slider");
    RegisterComponent<ScrollView>("ScrollView");
    RegisterComponent<TextInput>("TextInput");
}

UiModule::UiModule(const InputState& input, std::unique_ptr<TextRenderer> text)
    : input_(input), text_(std::move(text)) {}

void UiModule::BeginFrame() {
    gui_.BeginFrame(input_, text_.get());
    // Elements made or moved since the last layout are placed before anything is hit; with no
    // pointer to hit and no such change, the layout of the last frame stands.
    if (!input_.PointerEvents().empty() || Engine::Current().GetWorld().ShapeChanges() != laidOutAt_)
        Layout();
    // Hover follows each event, not the whole batch, so enter and exit calls come in step with
    // presses and see the changes that the event's handlers made.
    for (const PointerEvent& event : input_.PointerEvents()) {
        Dispatch(event);
        Hover(&event);
    }
    if (input_.FocusLost()) {
        // A press that loses focus ends as a cancel: its handlers are released, but no click is
        // sent.
        if (press_.active) EndPress({PointerKind::Cancel, press_.last, 0, 0}, false);
        Hover(nullptr);
    }
    // Keys come last, because a press in this frame may have ended or changed the edit they belong
    // to.
    FeedKeys();
}

void UiModule::LateFrame() {
    // Unconditional, unlike the layouts in BeginFrame and Draw.
    Layout();
}

void UiModule::Draw() {
    // What was made after the late layout (a scene is built at the frame's very end) is placed before
    // it is drawn, or its first frame would show it unscaled in the screen's corner.
    if (Engine::Current().GetWorld().ShapeChanges() != laidOutAt_) Layout();
    frameItems_ = BuildQuads();
}

void UiModule::Layout() {
    World& world = Engine::Current().GetWorld();
    const std::vector<Canvas*> canvases = CanvasesInOrder(world);
    // Canvases get their scale first. Fitters then settle their sizes, and the placement after
    // them uses those sizes; placing before fitting would show the previous frame's sizes.
    for (Canvas* canvas : canvases) canvas->Apply();
    FitAll(world);
    for (Canvas* canvas : canvases) LayOutTree(canvas->Object(), ScreenRect());
    // Read at the end, so changes counted during the layout itself do not call for another one.
    laidOutAt_ = world.ShapeChanges();
}

std::vector<CanvasItem> UiModule::BuildQuads() {
    World& world = Engine::Current().GetWorld();
    std::vector<CanvasItem> items;
    const std::set<const SceneObject*> clipping = ClippingObjects(world);
    DrawPass pass{items, clipping};
    for (Canvas* canvas : CanvasesInOrder(world))
        pass.Visit(canvas->Object(), ScreenRect(), kNoClip, ScreenRect(), 1);
    // The quads of `gui_` come after all canvases and so cover them.
    for (const Quad& quad : gui_.Quads()) items.emplace_back(quad);
    return items;
}

SceneObject* UiModule::Raycast(Vec2 screenPoint) {
    World& world = Engine::Current().GetWorld();
    const std::set<const SceneObject*> clipping = ClippingObjects(world);
    HitPass pass{screenPoint, clipping};
    // Canvases share one pass, so a hit on a later canvas replaces a hit on an earlier one. The
    // result is null when nothing catches the point.
    for (Canvas* canvas : CanvasesInOrder(world)) pass.Visit(canvas->Object(), ScreenRect(), true);
    return pass.topmost;
}

void UiModule::SetEditing(TextInput* input) {
    TextInput* previous = editing_.Get();
    // The new input is stored before the old one is ended, so code reached from EndEdit already
    // finds the new one here. Setting the same input again ends nothing, and null just ends the
    // current edit.
    editing_ = input;
    if (previous && previous != input) previous->EndEdit();
}

PointerData UiModule::DataFor(const PointerEvent& event) const {
    // The delta is taken against `press_.last`, so this must be called before that is moved on to
    // the event's position.
    return {event.position, press_.start, event.position - press_.last, event.touchCount, press_.hit.Get()};
}

void UiModule::ReleasePressed(const PointerData& data) {
    Component* pressed = press_.pressed.Get();
    // Cleared before the call, so a press is released at most once, even if the handler causes the
    // press to end.
    press_.pressed = nullptr;
    Send<ReleaseHandler>(pressed, [&](ReleaseHandler& handler) { handler.OnPointerRelease(data); });
}

void UiModule::Dispatch(const PointerEvent& event) {
    switch (event.kind) {
        case PointerKind::Down: {
            // A second Down without an Up in between first ends the old press as a cancel, so its
            // handlers are not left waiting.
            if (press_.active) EndPress({PointerKind::Cancel, press_.last, 0, event.time}, false);
            press_ = {};
            press_.active = true;
            press_.start = press_.last = event.position;
            SceneObject* hit = Raycast(event.position);
            press_.hit = hit;
            if (TextInput* editing = editing_.Get()) {
                // A press on the edited field or below it keeps the edit going; anywhere else,
                // empty space included, ends it.
                if (!hit || !hit->IsChildOf(editing->Object())) {
                    if (hit != &editing->Object()) editing->EndEdit();
                }
            }
            // The press stays active with no handlers, so later moves are still tracked but reach
            // nobody.
            if (!hit) return;
            // Each kind is looked for separately, so a click can belong to an inner element while
            // the drag goes to a scroll view around it.
            press_.clicked = FindUp<ClickHandler>(hit);
            press_.dragged = FindUp<DragHandler>(hit);
            Component* pressed = FindUp<PressHandler>(hit);
            Component* released = FindUp<ReleaseHandler>(hit);
            // What is remembered is the component that will hear of the release, which need not be
            // the one that hears of the press.
            press_.pressed = released;
            const PointerData data = DataFor(event);
            if (auto* handler = pressed ? dynamic_cast<PressHandler*>(pressed) : nullptr)
                handler->OnPointerPress(data);
            break;
        }
        case PointerKind::Move: {
            if (!press_.active) return;
            // Built before `press_.last` changes, or the delta would be zero.
            const PointerData data = DataFor(event);
            press_.last = event.position;
            // Measured from the start of the press and not between events, so slow movement adds
            // up to a drag as well. Passing the threshold rules out a click even where nothing
            // takes the drag.
            if (!press_.dragging && glm::length(event.position - press_.start) > kDragThreshold) {
                press_.dragging = true;
                press_.clickCancelled = true;
                if (auto* handler = As<DragHandler>(press_.dragged)) {
                    // A drag taken by something other than what holds the press releases it.
                    if (press_.pressed.Get() && press_.pressed.Get() != press_.dragged.Get())
                        ReleasePressed(data);
                    handler->OnDragBegin(data);
                }
            }
            // The move that begins a drag also delivers its first OnDrag, right after OnDragBegin.
            if (press_.dragging) {
                if (auto* handler = As<DragHandler>(press_.dragged)) handler->OnDrag(data);
            }
            break;
        }
        case PointerKind::Up:
        case PointerKind::Cancel:
            if (press_.active) EndPress(event, event.kind == PointerKind::Up);
            break;
    }
}

// Compares the chain under the pointer with the one from the last call and tells only the
// difference. Moving from one button of a panel to another exits the first and enters the second,
// while the panel hears nothing. A null event stands for no pointer, so everything is exited.
void UiModule::Hover(const PointerEvent* event) {
    // Kept as references that can turn null, because a handler called below may destroy objects
    // that are still in either list.
    std::vector<Ref<SceneObject>> under;
    for (SceneObject* at = event ? Raycast(event->position) : nullptr; at; at = at->Parent())
        under.emplace_back(at);
    const auto holds = [](const std::vector<Ref<SceneObject>>& list, const SceneObject* object) {
        return std::any_of(list.begin(), list.end(),
                           [object](const Ref<SceneObject>& entry) { return entry.Get() == object; });
    };
    // The new chain is stored before any handler runs.
    const std::vector<Ref<SceneObject>> before = std::exchange(hovered_, under);
    const PointerData data =
        event ? DataFor(*event) : PointerData{press_.last, press_.start, {0, 0}, 0, nullptr};
    const auto tell = [](SceneObject& object, auto call) {
        for (Component* component : object.Components()) Send<HoverHandler>(component, call);
    };
    // Exits run from the innermost object outward.
    for (const Ref<SceneObject>& was : before) {
        SceneObject* object = was.Get();
        if (object && !holds(under, object))
            tell(*object, [&data](HoverHandler& handler) { handler.OnPointerExit(data); });
    }
    // Enters run from the outermost object inward, so a parent is entered before its child.
    for (auto is = under.rbegin(); is != under.rend(); ++is) {
        SceneObject* object = is->Get();
        if (object && !holds(before, object))
            tell(*object, [&data](HoverHandler& handler) { handler.OnPointerEnter(data); });
    }
}

void UiModule::EndPress(const PointerEvent& event, bool released) {
    // Taken while `press_` still holds the start, last position and hit of this press, which the
    // next lines clear.
    const PointerData data = DataFor(event);
    Press ended = press_;
    // The state is reset before any handler runs, so a handler that leads back into this module
    // finds no press under way. Only `pressed` is put back, for ReleasePressed to use up.
    press_ = {};
    press_.pressed = ended.pressed;
    ReleasePressed(data);
    // The order is release, then drag end, then click. A press that turned into a drag gets no
    // click, and neither does one that was cancelled.
    if (ended.dragging) {
        Send<DragHandler>(ended.dragged.Get(), [&](DragHandler& handler) { handler.OnDragEnd(data); });
    }
    if (released && !ended.clickCancelled) {
        Send<ClickHandler>(ended.clicked.Get(), [&](ClickHandler& handler) { handler.OnPointerClick(data); });
    }
}

void UiModule::FeedKeys() {
    TextInput* editing = editing_.Get();
    // Keys count as taken when either `gui_` or a text input is being edited, but only the text
    // input is given its edits here.
    keysTaken_ = gui_.Editing() || (editing && editing->IsEditing());
    if (editing && editing->IsEditing()) editing->ApplyEdits(input_.TextEdits());
}

}  // namespace velmora
