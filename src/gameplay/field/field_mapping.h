#pragma once

#include "engine/base/math.h"

namespace velmora::Commonfun {

// Play-field coordinates (x, y, z) to canvas units.
Vec3 GetUIPostionByGamePos(Vec3 pos);

}  // namespace velmora::Commonfun
