#pragma once

#include "core/animation/ani_base.h"
#include "engine/base/math.h"
#include "engine/scene/ref.h"

namespace velmora {

class RectLayout;

// Scale and size. `tail...` is the common tail of `AniTail`.

// The uniform local scale (v, v, v) from `start` to `end`, written only while the object's own active
// switch is on; the run keeps its time, ends and calls back all the same.
class AniScale : public AniMember<AniScale> {
public:
    template <class... Tail>
    void OnPlay(float start, float end, Tail&&... tail) {
        PlayValue(start, end, AniTail(std::forward<Tail>(tail)...));
    }
    void MyUpdata(float value) override;
};

// The local scale from where it is to the one that gives the world scale (x, y, z), by the parent's
// world scale at the call. The object must have a parent.
class AniScaleGlobal : public AniVectorMember<AniScaleGlobal> {
public:
    Vec3 m_start{0, 0, 0};
    Vec3 m_end{0, 0, 0};

    void MyUpdata(float value) override;

private:
    void Begin(Vec3 world, const AniTail& tail) override;
};

// The local scale x from `start` to `end`; y and z stay as they were at the call.
class AniScaleX : public AniMember<AniScaleX> {
public:
    float original0 = 0;  // y
    float original1 = 0;  // z

    template <class... Tail>
    void OnPlay(float start, float end, Tail&&... tail) {
        Begin(start, end, AniTail(std::forward<Tail>(tail)...));
    }
    void MyUpdata(float value) override;

private:
    void Begin(float start, float end, const AniTail& tail);
};

// The local scale y from `start` to `end`; x and z stay as they were at the call.
class AniScaleY : public AniMember<AniScaleY> {
public:
    float original0 = 0;  // x
    float original1 = 0;  // z

    template <class... Tail>
    void OnPlay(float start, float end, Tail&&... tail) {
        Begin(start, end, AniTail(std::forward<Tail>(tail)...));
    }
    void MyUpdata(float value) override;

private:
    void Begin(float start, float end, const AniTail& tail);
};

// The layout rectangle's `sizeDelta` from (startX, startY) to (endX, endY). The object must carry a
// layout rectangle.
class AniSize : public AniMember<AniSize> {
public:
    Vec2 m_start{0, 0};
    Vec2 m_end{0, 0};
    Ref<RectLayout> m_rectTransform;

    template <class... Tail>
    void OnPlay(float startX, float startY, float endX, float endY, Tail&&... tail) {
        Begin({startX, startY}, {endX, endY}, AniTail(std::forward<Tail>(tail)...));
    }
    void MyUpdata(float value) override;

private:
    void Begin(Vec2 from, Vec2 to, const AniTail& tail);
};

}  // namespace velmora
