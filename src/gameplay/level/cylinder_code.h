#pragma once

#include "core/component/my_behaviour.h"

namespace velmora {

// The root of a running level.
class CylinderCode : public MyBehaviour {
public:
    // Destroys the live level root's object; nothing without one.
    static void DestroyInstance();
};

}  // namespace velmora
