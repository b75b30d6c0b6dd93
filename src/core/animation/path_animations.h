#pragma once

#include "core/animation/ani_base.h"
#include "engine/base/math.h"

namespace velmora {

class Transform;

// Moves along a path worked out once, at the start; a target that moves later is not followed.
// Canvas units are those of `CanvasWidth`, in which an element's local position is taken to be.
// `tail...` is the common tail of `AniTail`.

// A 3D object along a quadratic curve in world space: to a random point between about 0.84 and 1 times
// `moveDis` away on the ground plane, at height `targetY`, over a control point 40 % of the way there
// and `upY` above the start. `Create(go, upY, targetY, moveDis, tail...)`.
class AniBezierDrop : public AniMember<AniBezierDrop> {
public:
    Vec3 m_start{0, 0, 0};
    Vec3 m_high{0, 0, 0};
    Vec3 m_end{0, 0, 0};

    template <class... Tail>
    void OnPlay(float upY, float targetY, float moveDis, Tail&&... tail) {
        Begin(upY, targetY, moveDis, AniTail(std::forward<Tail>(tail)...));
    }
    void MyUpdata(float value) override;

private:
    void Begin(float upY, float targetY, float moveDis, const AniTail& tail);
};

// An interface element along a quadratic curve in its parent's space, to the local position at which
// it is shown over `target`. `Create(go, target, tail...)` bends through a random point about 500
// canvas units from the start; `CreateNew(go, target, tail..., midH)` dips by a random depth between
// half `midH` and `midH` below the start, a little to the right.
class AniBezierUIMove : public AniMember<AniBezierUIMove> {
public:
    Vec3 m_start{0, 0, 0};
    Vec3 m_mid{0, 0, 0};
    Vec3 m_end{0, 0, 0};

    static void CreateNew(SceneObject& go, Transform& target, float dur, float delay,
                          Delegate<void()> callBack, const Curve* curve, bool isLoop, bool isIgnoreTime,
                          float midH);

    template <class... Tail>
    void OnPlay(Transform& target, Tail&&... tail) {
        Begin(target, AniTail(std::forward<Tail>(tail)...));
    }
    void OnPlayNew(Transform& target, float dur, float delay, Delegate<void()> callBack, const Curve* curve,
                   bool isLoop, bool isIgnoreTime, float midH);
    void MyUpdata(float value) override;

private:
    void Begin(const Transform& target, const AniTail& tail);
};

// From an element of an overlay canvas to where the main camera shows `transform`, by adding each
// step's share of the move to the local position. `Create(go, transform, tail...)`.
class AniSp2SpO2C : public AniMember<AniSp2SpO2C> {
public:
    Vec3 m_offset{0, 0, 0};

    template <class... Tail>
    void OnPlay(Transform& transform, Tail&&... tail) {
        Begin(transform, AniTail(std::forward<Tail>(tail)...));
    }
    void MyUpdata(float value) override;

private:
    void Begin(const Transform& target, const AniTail& tail);
};

// From where the element is shown to where `transform` is shown, each through an overlay canvas or the
// main camera as it belongs; moves by each step's share, so a run that does not loop ends over the
// target as it was shown at the start. `Create(go, transform, tail...)`.
class AniTr2TrUI : public AniMember<AniTr2TrUI> {
public:
    Vec3 m_offset{0, 0, 0};

    template <class... Tail>
    void OnPlay(Transform& transform, Tail&&... tail) {
        Begin(transform, AniTail(std::forward<Tail>(tail)...));
    }
    void MyUpdata(float value) override;

private:
    void Begin(const Transform& target, const AniTail& tail);
};

}  // namespace velmora
