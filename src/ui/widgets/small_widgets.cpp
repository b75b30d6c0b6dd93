/*
 * Gives templates small behaviours for touch, drawing order, place in the tree, paged scrolling
 * and counting. Most widgets stand alone. UIBatches and UIBatchesBackUp work as a pair: the first
 * moves its element up the tree and leaves a placeholder, and the second, on that placeholder,
 * makes the element follow it in place, visibility and lifetime. ScrollViewHelper glides towards
 * `targetPos` in every update unless a drag holds it. Several steps are put off through
 * DelayFunction, so they run after the call that asked for them has returned.
 */
#include "ui/widgets/small_widgets.h"

#include <algorithm>
#include <cmath>

#include "common/scene/templates.h"
#include "core/animation/scale_animations.h"
#include "core/layers/layer_control.h"
#include "engine/effects/particle_emitter.h"
#include "engine/graphics/scene_graphics.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "engine/ui/graphics.h"

namespace velmora {
namespace {

// Walks the list itself, so an action must not add to it or remove from it.
void RunAll(const std::vector<Delegate<void()>>& actions) {
    for (const Delegate<void()>& action : actions) action();
}

}  // namespace

// A touch inside the hole is not caught and can reach what lies beneath; without a hole every
// touch is caught.
bool maskClickRect::Catches(Vec2 screenPoint) const {
    const RectLayout* hole = clickRect.Get();
    return !(hole && hole->ContainsScreenPoint(screenPoint));
}

void MyDrag::Describe(TypeBuilder<MyDrag>& type) {
    type.Field("canvas", &MyDrag::canvas)
        .Field("imgRect", &MyDrag::imgRect)
        .Field("imgReduceScale", &MyDrag::imgReduceScale)
        .Field("imgNormalScale", &MyDrag::imgNormalScale);
}

void MyDrag::OnPointerPress(const PointerData& pointer) {
    const RectLayout* area = canvas.Get();
    RectLayout* own = imgRect.Get();
    if (!area || !own) return;
    const Vec2 point = area->ScreenToLocal(pointer.position);
    // Keeps the distance between the element and the finger, so the element does not jump to the
    // touch. With the element at x 100 and a press at 90 the offset is 10, and a drag to 150 puts
    // it at 160. A point that cannot be projected is skipped, as it would spoil the position.
    if (std::isfinite(point.x) && std::isfinite(point.y)) offset = own->anchoredPosition - point;
}

void MyDrag::OnDrag(const PointerData& pointer) {
    const RectLayout* area = canvas.Get();
    RectLayout* own = imgRect.Get();
    if (!area || !own) return;
    const Vec2 point = area->ScreenToLocal(pointer.position);
    if (std::isfinite(point.x) && std::isfinite(point.y)) own->SetAnchoredPosition(offset + point);
}

void OnPointerUpDown::OnPointerPress(const PointerData& /*pointer*/) {
    RunAll(DownEvent);
}

void OnPointerUpDown::OnPointerRelease(const PointerData& /*pointer*/) {
    RunAll(UpEvent);
}

void OnButtonScale::OnPointerPress(const PointerData& /*pointer*/) {
    // The button may be destroyed during the 0.15 s of the animation, so the callback holds a Ref
    // and runs the actions only if it is still live. They therefore come after the shrinking, not
    // at the touch: with a `Scale` of 2 it goes from 2 to 1.9 first.
    const Ref<OnButtonScale> self = this;
    AniScale::Create(Object(), Scale, 0.95f * Scale, 0.15f, 0.0f, Delegate<void()>([self] {
                         if (OnButtonScale* live = self.Get()) RunAll(live->DownEvent);
                     }));
}

void OnButtonScale::OnPointerRelease(const PointerData& /*pointer*/) {
    const Ref<OnButtonScale> self = this;
    AniScale::Create(Object(), 0.95f * Scale, Scale, 0.15f, 0.0f, Delegate<void()>([self] {
                         if (OnButtonScale* live = self.Get()) RunAll(live->UpEvent);
                     }));
}

void OnClickShield::Dur(float dur) {
    Object().GetWorld().Destroy(Object(), dur);
}

void ChooseOption::Apply() {
    // Only this object's own copy of a mesh's material moves, so others drawn with it keep their place.
    for (MeshRenderer* mesh : Object().GetComponents<MeshRenderer>()) {
        const MaterialAsset* drawn = mesh->DrawnMaterial();
        // Compared first, so a mesh that already has the right queue goes on sharing its material.
        if (drawn && drawn->settings.renderQueue != renderQueue)
            mesh->MaterialInstance()->settings.renderQueue = renderQueue;
    }
    for (ParticleEmitter* particles : Object().GetComponents<ParticleEmitter>())
        particles->renderQueue = renderQueue;
    for (Image* image : Object().GetComponents<Image>()) image->renderQueue = renderQueue;
}

void PanelBlackMask::OnAwake() {
    // The dimmer becomes the first child, so the panel's own content comes after it.
    if (SceneObject* dimmer = CommonFunction::InstancePrefab(kTemplate, &Object(), false))
        dimmer->SetAsFirstSibling();
}

void ParentMoveUp::OnFirstFrame() {
    DelayFunction::Static_RunFunctionForFixed({this, &ParentMoveUp::MoveUp}, &Object(), 1);
}

void ParentMoveUp::MoveUp() {
    SceneObject* target = Object().Parent();
    // Counting starts at the parent: `layer` 0 keeps it, 1 gives the grandparent. The climb can
    // run past the root and end at null.
    for (int i = 0; i < layer && target; ++i) target = target->Parent();
    Object().SetParent(target);
    // Only this component goes; the moved object stays.
    Object().GetWorld().Destroy(*this);
}

// --- lifting an element ---

void UIBatches::Describe(TypeBuilder<UIBatches>& type) {
    type.Field("UpDeep", &UIBatches::UpDeep)
        .Field("isUpdatePos", &UIBatches::isUpdatePos)
        .Field("isUpdateRot", &UIBatches::isUpdateRot)
        .Field("isUpdateScale", &UIBatches::isUpdateScale);
}

SceneObject* UIBatches::FindParent(int deep) const {
    SceneObject* target = Object().Parent();
    // Unlike ParentMoveUp, this stops at the topmost ancestor, so the result is null only for an
    // element without a parent.
    for (int i = 0; i < deep && target && target->Parent(); ++i) target = target->Parent();
    return target;
}

void UIBatches::OnEnabled() {
    if (isEnable) return;
    // Set before the delay, so switching the element off and on again does not ask for a second
    // lift.
    isEnable = true;
    DelayFunction::Static_RunFunctionForFixed({this, &UIBatches::Lift}, &Object(), 1);
}

void UIBatches::Lift() {
    SceneObject& element = Object();
    SceneObject* oldParent = element.Parent();
    SceneObject* target = FindParent(UpDeep);
    World& world = element.GetWorld();
    SceneObject& placeholder = world.CreateObject("backUp(" + element.Name() + ")", oldParent);
    // Place, rotation and sibling index are copied while the element still hangs under its old
    // parent; after the move below they would describe its new place.
    placeholder.GetTransform().SetPosition(element.GetTransform().Position());
    placeholder.GetTransform().SetRotation(element.GetTransform().Rotation());
    placeholder.GetTransform().SetLocalScale(element.GetTransform().LocalScale());
    placeholder.SetSiblingIndex(element.SiblingIndex());
    UIBatchesBackUp& backUp = placeholder.AddComponent<UIBatchesBackUp>();
    backUp.SetInit(element, UpDeep, isUpdatePos, isUpdateRot, isUpdateScale);
    // Comes after SetInit, so that the placeholder already knows its element when it is switched
    // off with it.
    placeholder.SetActive(element.ActiveSelf());
    m_BackUp = &backUp;
    element.SetParent(target);
}

void UIBatchesBackUp::SetInit(SceneObject& lifted, int upDeep, bool isUpdatePos, bool isUpdateRot,
                              bool isUpdateScale) {
    original = &lifted;
    scale = lifted.GetTransform().LocalScale();
    // The element's own scale has been saved in `scale` above, so the placeholder can shrink to
    // nothing and still serve as a marker of place and rotation.
    GetTransform().SetLocalScale({0, 0, 0});
    m_UpDeep = upDeep;
    const Ref<UIBatchesBackUp> self = this;
    // The three choices are fixed at the lift; changing the flags of UIBatches later has no effect
    // on this placeholder.
    fun = [self, isUpdatePos, isUpdateRot, isUpdateScale] {
        UIBatchesBackUp* live = self.Get();
        if (!live) return;
        if (isUpdatePos) live->UpdatePos();
        if (isUpdateRot) live->UpdateRot();
        if (isUpdateScale) live->UpdateScale();
    };
}

void UIBatchesBackUp::UpdatePos() {
    if (SceneObject* lifted = original.Get()) lifted->GetTransform().SetPosition(GetTransform().Position());
}

void UIBatchesBackUp::UpdateRot() {
    if (SceneObject* lifted = original.Get()) lifted->GetTransform().SetRotation(GetTransform().Rotation());
}

void UIBatchesBackUp::UpdateScale() {
    SceneObject* lifted = original.Get();
    if (!lifted) return;
    // The lifted element left `m_UpDeep` levels behind it: the placeholder's parent and the ancestors
    // above it up to the one it now hangs under. Their scales are what it no longer inherits.
    Vec3 total = scale;
    const SceneObject* at = Object().Parent();
    for (int i = 0; i < m_UpDeep && at; ++i, at = at->Parent()) total *= at->GetTransform().LocalScale();
    // With a saved scale of 0.5, one level climbed and an old parent scaled by 2, the element gets
    // 1 and keeps its size on screen. It is worked out afresh from `scale`, so repeated updates do
    // not add up.
    lifted->GetTransform().SetLocalScale(total);
}

void UIBatchesBackUp::OnUpdate() {
    // `fun` is set in the same call as `original`, so a live element means that it can be called.
    if (original.Get()) fun();
}

void UIBatchesBackUp::OnEnabled() {
    if (SceneObject* lifted = original.Get()) lifted->SetActive(true);
}

void UIBatchesBackUp::OnDisabled() {
    // Hiding the old parent no longer reaches the lifted element by itself, so the placeholder
    // passes it on; OnEnabled does the reverse.
    if (SceneObject* lifted = original.Get()) lifted->SetActive(false);
}

void UIBatchesBackUp::OnDestroyed() {
    // The element still ends with its old surroundings, although it now hangs elsewhere in the
    // tree.
    if (SceneObject* lifted = original.Get()) lifted->GetWorld().Destroy(*lifted);
}

// --- paged scroll views ---

void ScrollViewHelper::OnCreated() {
    srect = Object().GetComponent<ScrollView>();
}

void ScrollViewHelper::SetPageValue(std::vector<float> list) {
    listPageValue = std::move(list);
    offset = listPageValue.empty() ? 0 : 0.5f / static_cast<float>(listPageValue.size());
}

void ScrollViewHelper::ToPage(int page) {
    if (page < 0 || page >= static_cast<int>(listPageValue.size())) return;
    // Only the target changes; OnUpdate does the gliding. A page out of range is ignored.
    targetPos = listPageValue[static_cast<size_t>(page)];
}

void ScrollViewHelper::SetPage(int page) {
    if (page < 0 || page >= static_cast<int>(listPageValue.size())) return;
    targetPos = listPageValue[static_cast<size_t>(page)];
    cruPage = page;
    // Position and target are set together, so the page shows at once and the next update does not
    // glide back to an older target.
    SetPosition(targetPos);
}

float ScrollViewHelper::Position() const {
    const ScrollView* view = srect.Get();
    if (!view) return 0;
    return view->vertical ? view->NormalizedPosition().y : view->NormalizedPosition().x;
}

void ScrollViewHelper::SetPosition(float value) {
    ScrollView* view = srect.Get();
    if (!view) return;
    Vec2 at = view->NormalizedPosition();
    (view->vertical ? at.y : at.x) = value;
    view->SetNormalizedPosition(at);
}

void ScrollViewHelper::OnUpdate() {
    if (isDrag || !srect.Get() || listPageValue.empty()) return;
    const float now = Position();
    // Covers a share of the remaining way, so the glide slows near its end: from 0 to 1 with a
    // share of 0.1 it reaches 0.1, then 0.19. The cap of 1 keeps a long frame from overshooting
    // the target.
    SetPosition(now + (targetPos - now) * std::min(1.0f, Time::DeltaTime() * smooting));
    const int page = static_cast<int>(Position() * static_cast<float>(listPageValue.size()));
    if (page != cruPage && callBack) {
        // Stored before the call, so the callback already sees the new page. Without a callback
        // `cruPage` does not follow the scrolling.
        cruPage = page;
        callBack(page);
    }
}

void ScrollViewHelper::OnDragBegin(const PointerData& /*pointer*/) {
    isDrag = true;
}

void ScrollViewHelper::OnDragEnd(const PointerData& /*pointer*/) {
    // `isDrag` stays set for this 0.25 s, so the view can run on from the drag before the glide
    // takes over.
    DelayFunction::Static_RunFunctionForSeconds({this, &ScrollViewHelper::GlideToNearest}, &Object(), 0.25f);
}

void ScrollViewHelper::GlideToNearest() {
    isDrag = false;
    if (listPageValue.empty()) return;
    const float now = Position();
    float nearest = listPageValue.front();
    for (const float value : listPageValue) {
        // A tie keeps the earlier page: halfway between 0 and 0.5, at 0.25, the view returns to 0.
        if (std::abs(value - now) < std::abs(nearest - now)) nearest = value;
    }
    targetPos = nearest;
}

// --- the counting helper ---

ScrollGold* ScrollGold::Create() {
    SceneObject* layer = LayerControl::LayerWindowUI.Get();
    return layer ? &layer->AddComponent<ScrollGold>() : nullptr;
}

void ScrollGold::SetInit(int value, float delay) {
    m_Title = value;
    int steps = time;
    // A value smaller than the step count moves by one each step: -3 takes 3 steps of -1. Dividing
    // it by `time` would give a delta of 0.
    if (std::abs(value) < time) {
        steps = std::abs(value);
        m_delta = value > 0 ? 1 : -1;
    } else {
        // Whole-number division: 25 over a `time` of 10 gives a delta of 2, with 5 left over.
        m_delta = value / time;
    }
    DelayFunction::Static_RunFunctionLoopCallBack({this, &ScrollGold::Step}, &Object(), steps, 0.05f, delay,
                                                  {this, &ScrollGold::Finish});
}

void ScrollGold::Finish() {
    // Create puts the component on the shared window layer, so only the component may go;
    // destroying its object would take the layer with it.
    Object().GetWorld().Destroy(*this);
}

}  // namespace velmora
