#pragma once

#include "core/animation/ani_base.h"
#include "engine/base/math.h"

namespace velmora {

// Moves between positions. `tail...` is the common tail of `AniTail`; every form returns nothing.

// The world position from where it is at the call to `pos`. `CreateOnlyX(go, _x, tail...)` moves only
// the world x; y and z are taken as they are at each step.
class Ani2Pos : public AniMember<Ani2Pos> {
public:
    Vec3 m_start{0, 0, 0};
    Vec3 m_end{0, 0, 0};
    float m_xStar = 0;
    float m_xEnd = 0;
    bool m_isX = false;

    template <class... Tail>
    static void CreateOnlyX(SceneObject& go, float _x, Tail&&... tail) {
        Launch(go, [&](Ani2Pos& made) { made.OnPlayX(_x, std::forward<Tail>(tail)...); });
    }
    template <class... Tail>
    void OnPlay(Vec3 pos, Tail&&... tail) {
        Begin(pos, AniTail(std::forward<Tail>(tail)...));
    }
    template <class... Tail>
    void OnPlayX(float _x, Tail&&... tail) {
        BeginX(_x, AniTail(std::forward<Tail>(tail)...));
    }
    void MyUpdata(float value) override;

private:
    void Begin(Vec3 pos, const AniTail& tail);
    void BeginX(float x, const AniTail& tail);
};

// The local position from one given point to another: `Create(go, x1, y1, z1, x2, y2, z2, tail...)`
// or `Create(go, v1, v2, tail...)`.
class AniLp2Lp : public AniMember<AniLp2Lp> {
public:
    Vec3 m_start{0, 0, 0};
    Vec3 m_end{0, 0, 0};

    template <class... Tail>
    void OnPlay(float x1, float y1, float z1, float x2, float y2, float z2, Tail&&... tail) {
        Begin({x1, y1, z1}, {x2, y2, z2}, AniTail(std::forward<Tail>(tail)...));
    }
    template <class... Tail>
    void OnPlay(Vec3 v1, Vec3 v2, Tail&&... tail) {
        Begin(v1, v2, AniTail(std::forward<Tail>(tail)...));
    }
    void MyUpdata(float value) override;

private:
    void Begin(Vec3 from, Vec3 to, const AniTail& tail);
};

// Moves the local position by exactly the offset over the run, from wherever it is: each step adds
// its share, so moves that something else makes meanwhile are kept. A looping run goes back to where
// its cycle began. `Create(go, x, y, z, tail...)` or `Create(go, offset, tail...)`.
class AniOffect : public AniVectorMember<AniOffect> {
public:
    Vec3 m_offset{0, 0, 0};

    void MyUpdata(float value) override;

private:
    void Begin(Vec3 offset, const AniTail& tail) override;
};

// As `AniOffect`, along the object's own axes: the offset is turned by the object's rotation at each
// step and moves the world position.
class AniTranslate : public AniVectorMember<AniTranslate> {
public:
    Vec3 m_offset{0, 0, 0};

    void MyUpdata(float value) override;

private:
    void Begin(Vec3 offset, const AniTail& tail) override;
};

// `Create(start, end, tail...)`, two transforms: the component goes on start's object, whose world
// position runs from start's to end's, both taken at the call.
class AniTr2Tr : public AniMember<AniTr2Tr> {
public:
    Vec3 m_start{0, 0, 0};
    Vec3 m_end{0, 0, 0};

    template <class... Tail>
    void OnPlay(Transform& start, Transform& end, Tail&&... tail) {
        Begin(start, end, AniTail(std::forward<Tail>(tail)...));
    }
    void MyUpdata(float value) override;

private:
    void Begin(const Transform& start, const Transform& end, const AniTail& tail);
};

}  // namespace velmora
