/*
 * Starts value animations set up on a template. The base waits on the timer hub and then calls the
 * derived starter's `Play`, which hands its own fields and the common tail to an animation's
 * `Create`. When that animation ends, `Finish` runs the listed callbacks. The `Describe` functions
 * and the registration at the end make the fields and type names known to templates.
 */
#include "core/transitions/animation_starters.h"

#include "core/animation/position_animations.h"
#include "core/animation/rotation_animations.h"
#include "core/animation/scale_animations.h"
#include "core/timing/delay_function.h"
#include "core/transitions/panel_transitions.h"
#include "engine/scene/scene_object.h"

namespace velmora {

void AniStarter::OnFirstFrame() {
    DelayFunction::Static_RunFunctionForSecondsUnscaledTimeBool({this, &AniStarter::Play}, &Object(), delay,
                                                                unIgnoreTime);
}

// The calls run in list order, and none may change `FinsihFun` while the loop walks it.
void AniStarter::Finish() {
    for (const Delegate<void()>& call : FinsihFun) call();
}

void CreateAniLocalRat::Describe(TypeBuilder<CreateAniLocalRat>& type) {
    type.Field("start", &CreateAniLocalRat::start);
    DescribeStarter(type);
}

void CreateAniLocalRat::Play() {
    AniLocalEulerAngles::Create(Object(), start, dur, delay, Finished(), CurveOrNone(), loop, unIgnoreTime);
}

void CreateAniOffect::Describe(TypeBuilder<CreateAniOffect>& type) {
    type.Field("start", &CreateAniOffect::start);
    DescribeStarter(type);
}

void CreateAniOffect::Play() {
    AniOffect::Create(Object(), start, dur, delay, Finished(), CurveOrNone(), loop, unIgnoreTime);
}

void CreateAniScale::Describe(TypeBuilder<CreateAniScale>& type) {
    type.Field("start", &CreateAniScale::start).Field("end", &CreateAniScale::end);
    DescribeStarter(type);
}

void CreateAniScale::Play() {
    AniScale::Create(Object(), start, end, dur, delay, Finished(), CurveOrNone(), loop, unIgnoreTime);
}

void CreateAniScaleY::Describe(TypeBuilder<CreateAniScaleY>& type) {
    type.Field("start", &CreateAniScaleY::start).Field("end", &CreateAniScaleY::end);
    DescribeStarter(type);
}

void CreateAniScaleY::Play() {
    AniScaleY::Create(Object(), start, end, dur, delay, Finished(), CurveOrNone(), loop, unIgnoreTime);
}

// The closing and hiding motions are not registered here; `MyBehaviour::PanelClose` adds the
// closing from code.
void RegisterTransitionComponents() {
    RegisterComponent<AniTransition>("AniTransition");
    RegisterComponent<IgnoreTransition>("IgnoreTransition");
    RegisterComponent<CreateAniLocalRat>("CreateAniLocalRat");
    RegisterComponent<CreateAniOffect>("CreateAniOffect");
    RegisterComponent<CreateAniScale>("CreateAniScale");
    RegisterComponent<CreateAniScaleY>("CreateAniScaleY");
}

}  // namespace velmora
