#pragma once

#include "core/component/my_behaviour.h"

namespace velmora {

// The hole at the near end of the box.
class Door3d : public MyBehaviour {};

}  // namespace velmora
