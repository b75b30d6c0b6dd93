/*
 * Opens a panel by starting separate animations for the alpha, the root's scale and the marked
 * descendants, unlooped and on the unscaled clock, instead of stepping them frame by frame.
 */
#include "content/catalogue/load_manager.h"
#include "core/animation/scale_animations.h"
#include "core/animation/widget_animations.h"
#include "core/transitions/panel_transitions.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/rect_layout.h"

namespace velmora {

// Kept apart from the frame-driven motions: it needs the asset catalogue.
void AniTransition::NewOpen(float _CurrValue, float _TargetValue, float _dur) {
    canvasGroup = Object().GetComponent<CanvasGroup>();
    if (CanvasGroup* group = canvasGroup.Get()) {
        // Hidden at once, so that the panel does not show at its old alpha before the animation
        // first writes it.
        group->alpha = 0;
        AniAlphaCanvasGroup::Create(*group, 0.0f, 1.0f, _dur, 0.0f, nullptr, nullptr, false, true);
    }
    // The shared pointer keeps the curve alive while `Create` is given the raw one.
    const std::shared_ptr<Curve> rootCurve = LoadManager::LoadCurve("AniTransition");
    AniScale::Create(Object(), _CurrValue, _TargetValue, _dur, 0.0f, nullptr, rootCurve.get(), false, true);
    FindIgnore();
    const std::shared_ptr<Curve> markerCurve = LoadManager::LoadCurve("AniTransitioni");
    for (const Ref<IgnoreTransition>& marker : ignore) {
        AniScale::Create(marker->Object(), _CurrValue, _TargetValue, _dur, 0.0f, nullptr, markerCurve.get(),
                         false, true);
    }
}

}  // namespace velmora
