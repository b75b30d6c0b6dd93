/*
 * Opens, closes and hides panels by scaling the root and fading its canvas group frame by frame. A
 * start call settles the base scale and then has `Prepare` set the speeds and gather the markers;
 * `OnUpdate` calls `Step` until that clears `isUpdate` on arrival. After that the opening rests,
 * the closing destroys the root and the hiding deactivates it.
 */
#include "core/transitions/panel_transitions.h"

#include <cmath>

#include "core/component/my_behaviour.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "engine/ui/rect_layout.h"

namespace velmora {
namespace {

// Depth first, the root excluded, inactive ones included: one marker per object.
void CollectMarkers(const SceneObject& object, std::vector<Ref<IgnoreTransition>>& found) {
    for (SceneObject* child : object.Children()) {
        if (IgnoreTransition* marker = child->GetComponent<IgnoreTransition>()) found.emplace_back(marker);
        CollectMarkers(*child, found);
    }
}

}  // namespace

void MyBehaviour::PanelClose() {
    Object().AddComponent<AniTransitionClose>().Close(1, 0.7f, 0.2f);
}

void TransitionMotion::Prepare(float _CurrValue, float _TargetValue, float _dur, float alpha) {
    canvasGroup = Object().GetComponent<CanvasGroup>();
    if (CanvasGroup* group = canvasGroup.Get()) group->alpha = alpha;
    m_CurrValue = _CurrValue;
    m_TargetValue = _TargetValue;
    // From 0.7 to 1 in 0.2 s gives a speed of 1.5 and an alpha speed of 5 per second. `_dur` is
    // the divisor of both, so it must be above 0.
    speed = std::abs(_TargetValue - _CurrValue) / _dur;
    alphaSpeed = 1 / _dur;
    FindIgnore();
    // Earlier records stay, because a marker may still carry a counter-scale from the last run,
    // which would be taken for its base.
    for (size_t i = m_baseScales.size(); i < ignore.size(); ++i) {
        m_baseScales.push_back(ignore[i]->GetTransform().LocalScale());
    }
}

void TransitionMotion::FindIgnore() {
    ignore.clear();
    CollectMarkers(Object(), ignore);
}

void TransitionMotion::Step(bool fadeIn) {
    const float dt = Time::UnscaledDeltaTime();
    if (CanvasGroup* group = canvasGroup.Get()) {
        group->alpha = Clamp01(group->alpha + (fadeIn ? alphaSpeed : -alphaSpeed) * dt);
    }
    float v = isUp ? m_CurrValue + speed * dt : m_CurrValue - speed * dt;
    // An overshoot is set back to the target: from 0.99, a frame of 0.016 s at speed 1.5 gives
    // 1.014, which becomes 1 and ends the motion.
    if (isUp ? v > m_TargetValue : v <= m_TargetValue) {
        v = m_TargetValue;
        isUpdate = false;
    }
    m_CurrValue = v;
    GetTransform().SetLocalScale(m_baseScale * v);
    // Dividing by the root's factor cancels it: base 1 at factor 0.8 gets 1.25, and 0.8 × 1.25 is
    // 1. The factor must not reach 0.
    for (size_t i = 0; i < ignore.size(); ++i) {
        if (IgnoreTransition* marker = ignore[i].Get())
            marker->GetTransform().SetLocalScale(m_baseScales[i] / v);
    }
}

// --- opening ---

void AniTransition::OnEnabled() {
    // Hiding leaves the root shrunk, so the base is set to 1 rather than read from the transform.
    m_baseScale = {1, 1, 1};
    Open(0.7f, 1, 0.2f);
}

void AniTransition::Open(float _CurrValue, float _TargetValue, float _dur) {
    Prepare(_CurrValue, _TargetValue, _dur, 0);
    GetTransform().SetLocalScale(m_baseScale * _CurrValue);
    isUpdate = true;
    isUp = m_CurrValue < m_TargetValue;
}

void AniTransition::OnUpdate() {
    if (isUpdate) Step(true);
}

// --- closing and hiding ---

void AniTransitionClose::Close(float _CurrValue, float _TargetValue, float _dur) {
    m_baseScale = GetTransform().LocalScale();
    Prepare(_CurrValue, _TargetValue, _dur, 1);
    isUp = m_CurrValue < m_TargetValue;
}

void AniTransitionClose::OnUpdate() {
    if (isUpdate) {
        Step(false);
        return;
    }
    // Arrival was in an earlier update; the check avoids asking again for an object that is
    // already going.
    if (!Object().IsDestroying()) World::Current().Destroy(Object());
}

void AniTransitionHide::Close(float _CurrValue, float _TargetValue, float _dur) {
    m_baseScale = GetTransform().LocalScale();
    Prepare(_CurrValue, _TargetValue, _dur, 1);
    isUp = m_CurrValue < m_TargetValue;
}

void AniTransitionHide::OnUpdate() {
    if (isUpdate) {
        Step(false);
        return;
    }
    Object().SetActive(false);
    if (CanvasGroup* group = canvasGroup.Get()) group->alpha = 1;
    // Destroys the component and not the object, so the root can be enabled again.
    World::Current().Destroy(*this);
}

}  // namespace velmora
