#pragma once

#include "core/animation/ani_base.h"
#include "engine/ui/rect_layout.h"

namespace velmora {

// Moves of interface elements. The layout pass drives the local x and y of every element with a layout
// rectangle, so a move of the local position would be undone at once; these move the rectangle's
// anchored position instead. An object without a layout rectangle moves its local position.

// From one point to another: `Create(go, from, to, tail...)`.
class AniRectMove : public AniMember<AniRectMove> {
public:
    Vec3 m_start{0, 0, 0};
    Vec3 m_end{0, 0, 0};

    template <class... Tail>
    void OnPlay(Vec3 from, Vec3 to, Tail&&... tail) {
        m_start = from;
        m_end = to;
        PlayValue(0, 1, AniTail(std::forward<Tail>(tail)...));
    }
    void MyUpdata(float value) override;
};

// By an offset from wherever it is: `Create(go, offset, tail...)`.
class AniRectOffset : public AniMember<AniRectOffset> {
public:
    Vec3 m_offset{0, 0, 0};

    template <class... Tail>
    void OnPlay(Vec3 offset, Tail&&... tail) {
        m_offset = offset;
        PlayDelta(AniTail(std::forward<Tail>(tail)...));
    }
    void MyUpdata(float value) override;
};

}  // namespace velmora
