/*
 * Starts, ends and stops timer-driven runs by handing the hub a key and a finish step, then
 * destroying the component once the run is over.
 */
#include "core/animation/ani_base.h"

namespace velmora {
namespace {

// The hub keeps its own copy, so that a curve asset may go while the run lasts.
ProgressCurve ToProgress(const Curve* curve) {
    if (!curve) return {};
    return [shape = *curve](float k) { return shape.Evaluate(k); };
}

}  // namespace

void AniBase::End() {
    if (m_callBack) m_callBack();
    World::Current().Destroy(*this);
}

void AniBase::PlayValue(float start, float end, const AniTail& tail) {
    // Held here because the hub is given End as its finish step, and End is what runs the
    // callback.
    m_callBack = tail.callBack;
    DelayFunction::static_ProgressFunction(Updater(), {this, &AniBase::End}, &Object(), start, end, tail.dur,
                                           tail.delay, ToProgress(tail.curve), tail.isLoop,
                                           tail.isIgnoreTime);
}

void AniBase::PlayDelta(const AniTail& tail) {
    m_callBack = tail.callBack;
    DelayFunction::static_DeltaFunction(Updater(), {this, &AniBase::End}, &Object(), tail.dur, tail.delay,
                                        ToProgress(tail.curve), tail.isLoop, tail.isIgnoreTime);
}

void AniBase::Unregister() {
    // Removal must use a key equal to the one the start used; both kinds of run are removed, as
    // the kind is not recorded.
    const DelayFunction::FloatDelegate key = Updater();
    DelayFunction::Static_RemoveProgressFunction(key);
    DelayFunction::Static_RemoveDeltaFunction(key);
}

void AniBase::Stop() {
    Unregister();
    World::Current().Destroy(*this);
}

}  // namespace velmora
