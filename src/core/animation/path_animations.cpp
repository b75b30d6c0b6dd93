/*
 * Each run fixes its geometry when it begins and then only evaluates it. The curve classes store
 * start, control and end points, run a progress from 0 to 1 and overwrite the position at every
 * step, so a move made by something else meanwhile is lost. The offset classes instead turn a
 * difference between two screen positions into canvas units and add it share by share, which keeps
 * such moves.
 */
#include "core/animation/path_animations.h"

#include "common/geometry/interpolation.h"
#include "common/geometry/random_points.h"
#include "core/animation/screen_share.h"
#include "core/screen/canvas_width.h"
#include "engine/base/random.h"
#include "engine/scene/transform.h"

namespace velmora {
namespace {

// Scales a fraction of the screen to canvas units: on a canvas 1000 wide and 2000 high, (0.25,
// -0.1) becomes (250, -200, 0). The zero z keeps an element's depth unchanged.
Vec3 InCanvasUnits(Vec2 screenShare) {
    return {screenShare.x * *CanvasWidth::width, screenShare.y * *CanvasWidth::height, 0};
}

void MoveLocal(Transform& transform, Vec3 step) {
    transform.SetLocalPosition(transform.LocalPosition() + step);
}

}  // namespace

void AniBezierDrop::Begin(float upY, float targetY, float moveDis, const AniTail& tail) {
    m_start = GetTransform().Position();
    // Only x and z of the random point are used; the landing height comes from `targetY`.
    const Vec3 ground = Commonfun::RandonCircularXZ(m_start, moveDis, 0.7f);
    m_end = {ground.x, targetY, ground.z};
    // The curve bends towards this control point without reaching it: with start and target both
    // at height 0 and `upY` 4, the height halfway through is 2.
    m_high = {m_start.x + (m_end.x - m_start.x) * 0.4f, m_start.y + upY,
              m_start.z + (m_end.z - m_start.z) * 0.4f};
    PlayValue(0, 1, tail);
}

void AniBezierDrop::MyUpdata(float value) {
    GetTransform().SetPosition(Commonfun::Bezier_2(m_start, m_high, m_end, value));
}

void AniBezierUIMove::CreateNew(SceneObject& go, Transform& target, float dur, float delay,
                                Delegate<void()> callBack, const Curve* curve, bool isLoop, bool isIgnoreTime,
                                float midH) {
    // The lambda borrows the arguments by reference and moves `callBack` out, so it has to run
    // before this function returns, and only once.
    Launch(go, [&](AniBezierUIMove& made) {
        made.OnPlayNew(target, dur, delay, std::move(callBack), curve, isLoop, isIgnoreTime, midH);
    });
}

void AniBezierUIMove::Begin(const Transform& target, const AniTail& tail) {
    m_start = GetTransform().LocalPosition();
    m_end = AniScreen::LocalPositionOver(GetTransform(), target);
    m_mid = Commonfun::RandonCircularXY(m_start, 500, 0.99f);
    PlayValue(0, 1, tail);
}

void AniBezierUIMove::OnPlayNew(Transform& target, float dur, float delay, Delegate<void()> callBack,
                                const Curve* curve, bool isLoop, bool isIgnoreTime, float midH) {
    m_start = GetTransform().LocalPosition();
    m_end = AniScreen::LocalPositionOver(GetTransform(), target);
    // With `midH` 200 and a drawn h of 150, the control point lies 75 to the right of the start
    // and 150 below it.
    const float h = Random::Range(midH * 0.5f, midH);
    m_mid = {m_start.x + h * 0.5f, m_start.y - h, m_start.z};
    PlayValue(0, 1, AniTail(dur, delay, std::move(callBack), curve, isLoop, isIgnoreTime));
}

void AniBezierUIMove::MyUpdata(float value) {
    GetTransform().SetLocalPosition(Commonfun::Bezier_2(m_start, m_mid, m_end, value));
}

void AniSp2SpO2C::Begin(const Transform& target, const AniTail& tail) {
    // Target minus element, so the offset points towards the target. Each side is measured through
    // the view that draws it, which makes the two screen shares comparable.
    m_offset = InCanvasUnits(AniScreen::ThroughCamera(target) - AniScreen::ThroughOverlay(GetTransform()));
    PlayDelta(tail);
}

void AniSp2SpO2C::MyUpdata(float value) {
    // `value` is the increment since the last step: for an offset of 300, increments of 0.2, 0.3
    // and 0.5 add 60, 90 and 150.
    MoveLocal(GetTransform(), m_offset * value);
}

void AniTr2TrUI::Begin(const Transform& target, const AniTail& tail) {
    m_offset = InCanvasUnits(AniScreen::Shown(target) - AniScreen::Shown(GetTransform()));
    PlayDelta(tail);
}

void AniTr2TrUI::MyUpdata(float value) {
    MoveLocal(GetTransform(), m_offset * value);
}

}  // namespace velmora
