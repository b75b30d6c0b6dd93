/*
 * Moves an object in world or local space in one of two ways. Runs between two points store both
 * at the start and set the position from a progress of 0 to 1, so each step is independent of the
 * one before. Offset runs store only the offset and add the increment they receive to the current
 * position.
 */
#include "core/animation/position_animations.h"

#include "common/geometry/interpolation.h"
#include "engine/scene/transform.h"

namespace velmora {

void Ani2Pos::Begin(Vec3 pos, const AniTail& tail) {
    m_start = GetTransform().Position();
    m_end = pos;
    PlayValue(0, 1, tail);
}

void Ani2Pos::BeginX(float x, const AniTail& tail) {
    // Set before the run starts, because `MyUpdata` picks between the full move and the x-only
    // move by this flag.
    m_isX = true;
    m_xStar = GetTransform().Position().x;
    m_xEnd = x;
    PlayValue(0, 1, tail);
}

void Ani2Pos::MyUpdata(float value) {
    Transform& transform = GetTransform();
    if (!m_isX) {
        transform.SetPosition(Commonfun::Vector3Lerp(m_start, m_end, value));
        return;
    }
    // Read afresh at each step so that y and z changes made elsewhere survive; x from 2 to 10 at
    // progress 0.25 gives 4.
    Vec3 position = transform.Position();
    position.x = m_xStar + (m_xEnd - m_xStar) * value;
    transform.SetPosition(position);
}

void AniLp2Lp::Begin(Vec3 from, Vec3 to, const AniTail& tail) {
    m_start = from;
    m_end = to;
    PlayValue(0, 1, tail);
}

void AniLp2Lp::MyUpdata(float value) {
    GetTransform().SetLocalPosition(Commonfun::Vector3Lerp(m_start, m_end, value));
}

void AniOffect::Begin(Vec3 offset, const AniTail& tail) {
    m_offset = offset;
    PlayDelta(tail);
}

void AniOffect::MyUpdata(float value) {
    Transform& transform = GetTransform();
    transform.SetLocalPosition(transform.LocalPosition() + m_offset * value);
}

void AniTranslate::Begin(Vec3 offset, const AniTail& tail) {
    m_offset = offset;
    PlayDelta(tail);
}

void AniTranslate::MyUpdata(float value) {
    Transform& transform = GetTransform();
    // Turning the share by the current rotation means that an object which rotates during the run
    // follows a bent path.
    transform.SetPosition(transform.Position() + transform.TransformDirection(m_offset * value));
}

void AniTr2Tr::Begin(const Transform& start, const Transform& end, const AniTail& tail) {
    // Both positions are copied here, so the run does not depend on `end` staying alive or in
    // place.
    m_start = start.Position();
    m_end = end.Position();
    PlayValue(0, 1, tail);
}

void AniTr2Tr::MyUpdata(float value) {
    GetTransform().SetPosition(Commonfun::Vector3Lerp(m_start, m_end, value));
}

}  // namespace velmora
