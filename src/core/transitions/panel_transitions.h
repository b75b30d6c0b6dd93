#pragma once

#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/scene/ref.h"

namespace velmora {

class CanvasGroup;

// Marks a descendant of a panel that keeps its size on screen while the panel scales.
class IgnoreTransition : public Component {};

// What the three panel motions share: each frame of unscaled time the root's scale factor moves
// towards its target at a steady speed while the canvas group's alpha moves at the speed that brings it
// from one end to the other in the same time; the marked descendants are scaled against it.
// A motion runs only while its object is active. A root without a canvas group scales without fading.
class TransitionMotion : public Component {
public:
    float m_CurrValue = 0.7f;
    float m_TargetValue = 1;
    Vec3 m_baseScale{1, 1, 1};
    // The marked descendants' scales at factor 1, in the order of `ignore`.
    std::vector<Vec3> m_baseScales;
    std::vector<Ref<IgnoreTransition>> ignore;
    float speed = 0;
    float alphaSpeed = 0;
    Ref<CanvasGroup> canvasGroup;
    bool isUp = false;
    bool isUpdate = true;

protected:
    // Sets the factor, target and speeds and finds the marked descendants. Scales recorded earlier are
    // kept; a marker beyond them has its present scale recorded.
    void Prepare(float _CurrValue, float _TargetValue, float _dur, float alpha);
    // One frame of the motion; `fadeIn` raises the alpha, else it falls.
    void Step(bool fadeIn);
    // `ignore` := the markers of the descendants, depth first, one per object, inactive ones too.
    void FindIgnore();
};

// The opening of a panel, on its root: each time the root is enabled it grows from 0.7 to full size
// while it fades in over 0.2 s of unscaled time; afterwards it rests until the next enabling.
class AniTransition : public TransitionMotion {
public:
    // Starts an opening at once.
    void Open(float _CurrValue, float _TargetValue, float _dur);
    // The same opening made of value animations on the unscaled clock, with the catalogue's curves
    // "AniTransition" for the root and "AniTransitioni" for the marked descendants.
    void NewOpen(float _CurrValue, float _TargetValue, float _dur);

    void OnEnabled() override;
    void OnUpdate() override;
};

// The closing of a panel: shrinks and fades its root, then destroys the root one frame after the
// motion arrives. `MyBehaviour::PanelClose` adds one with (1, 0.7, 0.2). Every close adds its own.
class AniTransitionClose : public TransitionMotion {
public:
    float m_dur = 0.4f;  // kept for templates; the duration given to `Close` governs

    AniTransitionClose() { m_CurrValue = 0.5f; }
    // Starts the motion from the root's present scale; the call itself changes no scale.
    void Close(float _CurrValue, float _TargetValue, float _dur);
    void OnUpdate() override;
};

// As the closing, but in the frame after arrival the root is deactivated with its alpha back at 1,
// keeping its shrunk scale, and this component goes.
class AniTransitionHide : public TransitionMotion {
public:
    float m_dur = 0.4f;

    AniTransitionHide() { m_CurrValue = 0.5f; }
    void Close(float _CurrValue, float _TargetValue, float _dur);
    void OnUpdate() override;
};

}  // namespace velmora
