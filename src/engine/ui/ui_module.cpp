#include "engine/ui/ui_module.h"

#include "engine/ui/canvas_effects.h"

#include <algorithm>
#include <set>

#include "engine/scene/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/layout_groups.h"
#include "engine/ui/rect_layout.h"
#include "engine/ui/widgets.h"

namespace velmora {
namespace {

// The active, enabled canvases that are not inside another canvas, in drawing order.
// Canvases under another canvas belong to it, so the search goes no deeper than the first.
void CollectOuterCanvases(const SceneObject& object, std::vector<Canvas*>& canvases) {
    if (!object.ActiveInHierarchy()) return;
    const std::vector<Canvas*> own = object.GetComponents<Canvas>();
    if (!own.empty()) {
        if (object.IsDestroying()) return;
        for (Canvas* canvas : own) {
            if (canvas->Enabled()) canvases.push_back(canvas);
        }
        return;
    }
    for (const SceneObject* child : object.Children()) CollectOuterCanvases(*child, canvases);
}

std::vector<Canvas*> CanvasesInOrder(World& world) {
    std::vector<Canvas*> canvases;
    for (const SceneObject* root : world.Roots()) CollectOuterCanvases(*root, canvases);
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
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
    auto* handler =
        component && component->IsActiveAndEnabled() ? dynamic_cast<Interface*>(component) : nullptr;
    if (!handler) return;
    try {
        call(*handler);
    } catch (...) {
        World::ReportFailure(*component, std::current_exception());
    }
}

template <class Interface>
Interface* As(const Ref<Component>& component) {
    Component* target = component.Get();
    return target && target->IsActiveAndEnabled() ? dynamic_cast<Interface*>(target) : nullptr;
}

// Every object whose rectangle clips what lies below it.
std::set<const SceneObject*> ClippingObjects(World& world) {
    std::set<const SceneObject*> clipping;
    for (const ScrollView* view : world.FindAll<ScrollView>(true)) clipping.insert(&view->ViewportObject());
    return clipping;
}

float PixelsPerUnit(const SceneObject& object) {
    const Mat4& m = object.GetTransform().LocalToWorld();
    return glm::length(Vec2(m[0][0], m[0][1]));
}

void LayOutTree(SceneObject& object) {
    if (!object.ActiveSelf()) return;
    if (auto* layout = object.GetComponent<RectLayout>()) layout->Apply();
    if (auto* group = object.GetComponent<LinearLayout>(); group && group->Enabled()) group->Arrange();
    for (SceneObject* child : object.Children()) LayOutTree(*child);
}

void FitTree(SceneObject& object) {
    if (!object.ActiveSelf()) return;
    for (SceneObject* child : object.Children()) FitTree(*child);
    if (auto* fitter = object.GetComponent<ContentFitter>(); fitter && fitter->Enabled()) fitter->Fit();
}

struct DrawPass {
    std::vector<CanvasItem>& items;
    const std::set<const SceneObject*>& clipping;

    void Visit(const SceneObject& object, Rect clip, float alpha) {
        if (!object.ActiveInHierarchy()) return;
        for (const CanvasGroup* group : object.GetComponents<CanvasGroup>()) {
            if (group->Enabled()) alpha *= Clamp01(group->alpha);
        }
        const float pixels = PixelsPerUnit(object);
        const Rect rect = ObjectRect(object);
        for (const Graphic* graphic : object.GetComponents<Graphic>()) {
            if (!graphic->Enabled() || alpha <= 0) continue;
            GraphicOutput out;
            graphic->Draw(rect, pixels, out);
            size_t quad = 0;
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
                emitQuads(std::min(out.quadsBeforeMesh[mesh], out.quads.size()));
                CanvasMesh shown = out.meshes[mesh];
                const Vec2 low = ToScreen(object, shown.rect.Min()),
                           high = ToScreen(object, shown.rect.Max());
                shown.rect = {std::min(low.x, high.x), std::min(low.y, high.y), std::abs(high.x - low.x),
                              std::abs(high.y - low.y)};
                shown.clip = Intersect(shown.clip, clip);
                shown.material.color.a = Clamp01(shown.material.color.a) * alpha;
                items.emplace_back(shown);
            }
            emitQuads(out.quads.size());
        }
        if (clipping.contains(&object)) clip = Intersect(clip, ScreenBounds(object));
        for (const SceneObject* child : object.Children()) Visit(*child, clip, alpha);
    }
};

struct HitPass {
    Vec2 point;
    const std::set<const SceneObject*>& clipping;
    SceneObject* topmost = nullptr;

    void Visit(SceneObject& object, bool inside) {
        if (!object.ActiveInHierarchy()) return;
        for (const CanvasGroup* group : object.GetComponents<CanvasGroup>()) {
            if (group->Enabled() && !group->blocksRaycasts) return;
        }
        if (inside && Catches(object)) topmost = &object;
        if (clipping.contains(&object) && !ScreenBounds(object).Contains(point)) inside = false;
        for (SceneObject* child : object.Children()) Visit(*child, inside);
    }

    bool Catches(const SceneObject& object) const {
        bool target = false;
        for (const Graphic* graphic : object.GetComponents<Graphic>())
            target |= graphic->Enabled() && graphic->raycastTarget;
        bool filtered = false;
        for (const TouchFilter* filter : object.GetComponents<TouchFilter>()) {
            if (!filter->Enabled()) continue;
            if (!filter->Catches(point)) return false;
            filtered = true;
        }
        if (filtered) return true;
        const auto* layout = object.GetComponent<RectLayout>();
        return target && layout && layout->ContainsScreenPoint(point);
    }
};

}  // namespace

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
    RegisterComponent<Toggle>("Toggle");
    RegisterComponent<Slider>("Slider");
    RegisterComponent<ScrollView>("ScrollView");
    RegisterComponent<TextInput>("TextInput");
}

UiModule::UiModule(const InputState& input, std::unique_ptr<TextRenderer> text)
    : input_(input), text_(std::move(text)) {}

void UiModule::BeginFrame() {
    gui_.BeginFrame(input_, text_.get());
    // Elements made since the last layout are placed before anything is hit.
    Layout();
    for (const PointerEvent& event : input_.PointerEvents()) Dispatch(event);
    if (input_.FocusLost() && press_.active) EndPress({PointerKind::Cancel, press_.last, 0, 0}, false);
    FeedKeys();
}

void UiModule::LateFrame() {
    Layout();
}

void UiModule::Draw() {
    frameItems_ = BuildQuads();
}

void UiModule::Layout() {
    for (Canvas* canvas : CanvasesInOrder(Engine::Current().GetWorld())) {
        canvas->Apply();
        FitTree(canvas->Object());
        LayOutTree(canvas->Object());
    }
}

std::vector<CanvasItem> UiModule::BuildQuads() {
    World& world = Engine::Current().GetWorld();
    std::vector<CanvasItem> items;
    const std::set<const SceneObject*> clipping = ClippingObjects(world);
    DrawPass pass{items, clipping};
    for (Canvas* canvas : CanvasesInOrder(world)) pass.Visit(canvas->Object(), kNoClip, 1);
    for (const Quad& quad : gui_.Quads()) items.emplace_back(quad);
    return items;
}

SceneObject* UiModule::Raycast(Vec2 screenPoint) {
    World& world = Engine::Current().GetWorld();
    const std::set<const SceneObject*> clipping = ClippingObjects(world);
    HitPass pass{screenPoint, clipping};
    for (Canvas* canvas : CanvasesInOrder(world)) pass.Visit(canvas->Object(), true);
    return pass.topmost;
}

void UiModule::SetEditing(TextInput* input) {
    TextInput* previous = editing_.Get();
    editing_ = input;
    if (previous && previous != input) previous->EndEdit();
}

PointerData UiModule::DataFor(const PointerEvent& event) const {
    return {event.position, press_.start, event.position - press_.last, event.touchCount, press_.hit.Get()};
}

void UiModule::ReleasePressed(const PointerData& data) {
    Component* pressed = press_.pressed.Get();
    press_.pressed = nullptr;
    Send<ReleaseHandler>(pressed, [&](ReleaseHandler& handler) { handler.OnPointerRelease(data); });
}

void UiModule::Dispatch(const PointerEvent& event) {
    switch (event.kind) {
        case PointerKind::Down: {
            if (press_.active) EndPress({PointerKind::Cancel, press_.last, 0, event.time}, false);
            press_ = {};
            press_.active = true;
            press_.start = press_.last = event.position;
            SceneObject* hit = Raycast(event.position);
            press_.hit = hit;
            if (TextInput* editing = editing_.Get()) {
                if (!hit || !hit->IsChildOf(editing->Object())) {
                    if (hit != &editing->Object()) editing->EndEdit();
                }
            }
            if (!hit) return;
            press_.clicked = FindUp<ClickHandler>(hit);
            press_.dragged = FindUp<DragHandler>(hit);
            Component* pressed = FindUp<PressHandler>(hit);
            Component* released = FindUp<ReleaseHandler>(hit);
            press_.pressed = released;
            const PointerData data = DataFor(event);
            if (auto* handler = pressed ? dynamic_cast<PressHandler*>(pressed) : nullptr)
                handler->OnPointerPress(data);
            break;
        }
        case PointerKind::Move: {
            if (!press_.active) return;
            const PointerData data = DataFor(event);
            press_.last = event.position;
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

void UiModule::EndPress(const PointerEvent& event, bool released) {
    const PointerData data = DataFor(event);
    Press ended = press_;
    press_ = {};
    press_.pressed = ended.pressed;
    ReleasePressed(data);
    if (ended.dragging) {
        Send<DragHandler>(ended.dragged.Get(), [&](DragHandler& handler) { handler.OnDragEnd(data); });
    }
    if (released && !ended.clickCancelled) {
        Send<ClickHandler>(ended.clicked.Get(), [&](ClickHandler& handler) { handler.OnPointerClick(data); });
    }
}

void UiModule::FeedKeys() {
    TextInput* editing = editing_.Get();
    keysTaken_ = gui_.Editing() || (editing && editing->IsEditing());
    if (editing && editing->IsEditing()) editing->ApplyEdits(input_.TextEdits());
}

}  // namespace velmora
