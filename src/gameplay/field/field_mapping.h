#pragma once

#include "engine/base/math.h"

namespace velmora {

// The pointer and the play field. Field points are (x, depth): the second component is world z.
// Every value is read afresh from `Data`, the box and the screen at each call.
namespace Commonfun {

// At a fixed 100 pixels a unit from the screen centre, kept 0.1 inside the box (0.8 at the near edge).
Vec2 MouseWorldPosition();
// The whole screen spread over the visible field, kept where a piece's centre may go; z is 0.
Vec3 DDMouseWorldPosition();
// A field point (x, depth, z) in canvas units from the canvas centre; z stays.
Vec3 GetUIPostionByGamePos(Vec3 _wpos);
// The play area, 7.6 units wide and as deep as the box, in canvas units.
Vec2 GetGameUIRect();

}  // namespace Commonfun
}  // namespace velmora
