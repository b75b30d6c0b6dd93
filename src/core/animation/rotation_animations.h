#pragma once

#include "core/animation/ani_base.h"
#include "engine/base/math.h"

namespace velmora {

// Turns between Euler angles, in degrees, component by component and without wrapping: from 350 to
// 10 is a turn of 340 degrees backwards. `tail...` is the common tail of `AniTail`.
//
// Start angles read from the object come back in [0, 360). The members marked "adjusted" first bring
// each component above 180 down by 360, so that a start of 270 turns from -90.

// Local angles from where they are to (x, y, z): `Create(go, x, y, z, tail...)` or `Create(go, v3, tail...)`.
class AniLocalEulerAngles : public AniVectorMember<AniLocalEulerAngles> {
public:
    Vec3 m_start{0, 0, 0};
    Vec3 m_end{0, 0, 0};

    void MyUpdata(float value) override;

private:
    void Begin(Vec3 end, const AniTail& tail) override;
};

// Local angles from where they are to (x, y, z). `CreateNew(go, x, y, z, tail...)` turns only y: its
// end keeps the start's x and z.
class AniLocalRat : public AniMember<AniLocalRat> {
public:
    Vec3 m_start{0, 0, 0};
    Vec3 m_end{0, 0, 0};

    template <class... Tail>
    static void CreateNew(SceneObject& go, float x, float y, float z, Tail&&... tail) {
        Launch(go, [&](AniLocalRat& made) { made.OnPlayNew(x, y, z, std::forward<Tail>(tail)...); });
    }
    template <class... Tail>
    void OnPlay(float x, float y, float z, Tail&&... tail) {
        Begin({x, y, z}, false, AniTail(std::forward<Tail>(tail)...));
    }
    template <class... Tail>
    void OnPlayNew(float x, float y, float z, Tail&&... tail) {
        Begin({x, y, z}, true, AniTail(std::forward<Tail>(tail)...));
    }
    void MyUpdata(float value) override;

private:
    void Begin(Vec3 end, bool onlyY, const AniTail& tail);
};

// Local angles from (x, y, z) to (x1, y1, z1).
class AniLocalRat2Rat : public AniMember<AniLocalRat2Rat> {
public:
    Vec3 m_start{0, 0, 0};
    Vec3 m_end{0, 0, 0};

    template <class... Tail>
    void OnPlay(float x, float y, float z, float x1, float y1, float z1, Tail&&... tail) {
        Begin({x, y, z}, {x1, y1, z1}, AniTail(std::forward<Tail>(tail)...));
    }
    void MyUpdata(float value) override;

private:
    void Begin(Vec3 from, Vec3 to, const AniTail& tail);
};

// World angles from where they are, adjusted, to (x, y, z). Its tail has no `isIgnoreTime`: always the
// scaled clock.
class AniRat : public AniMember<AniRat> {
public:
    Vec3 m_start{0, 0, 0};
    Vec3 m_end{0, 0, 0};

    void OnPlay(float x, float y, float z, float dur, float delay = 0, Delegate<void()> callBack = {},
                const Curve* curve = nullptr, bool isLoop = false);
    void MyUpdata(float value) override;
};

// World angles from (x, y, z) to (x1, y1, z1).
class AniRat2Rat : public AniMember<AniRat2Rat> {
public:
    Vec3 m_start{0, 0, 0};
    Vec3 m_end{0, 0, 0};

    template <class... Tail>
    void OnPlay(float x, float y, float z, float x1, float y1, float z1, Tail&&... tail) {
        Begin({x, y, z}, {x1, y1, z1}, AniTail(std::forward<Tail>(tail)...));
    }
    void MyUpdata(float value) override;

private:
    void Begin(Vec3 from, Vec3 to, const AniTail& tail);
};

// World angles from where they are, adjusted, to (x, y, z).
class AniRatAngle : public AniVectorMember<AniRatAngle> {
public:
    Vec3 m_start{0, 0, 0};
    Vec3 m_end{0, 0, 0};

    void MyUpdata(float value) override;

private:
    void Begin(Vec3 end, const AniTail& tail) override;
};

// World angles between the adjusted start and (x, y, z), placed by a triangle wave of the scaled clock
// with a period of 5000 s that all instances share; the run's own progress is not used, but it still
// ends and calls back after `dur`.
class AniRatAngleSync : public AniVectorMember<AniRatAngleSync> {
public:
    Vec3 m_start{0, 0, 0};
    Vec3 m_end{0, 0, 0};

    void MyUpdata(float value) override;

private:
    void Begin(Vec3 end, const AniTail& tail) override;
};

// World angles from where they are, as read, to (x, y, z).
class AniRotate : public AniVectorMember<AniRotate> {
public:
    Vec3 m_start{0, 0, 0};
    Vec3 m_end{0, 0, 0};

    void MyUpdata(float value) override;

private:
    void Begin(Vec3 end, const AniTail& tail) override;
};

// Logs each step's increment in orange and turns the object 10 degrees about its own up axis, whatever
// the increment; (x, y, z) is kept and not used.
class AniSelfRat : public AniVectorMember<AniSelfRat> {
public:
    Vec3 m_end{0, 0, 0};

    void MyUpdata(float value) override;

private:
    void Begin(Vec3 end, const AniTail& tail) override;
};

}  // namespace velmora
