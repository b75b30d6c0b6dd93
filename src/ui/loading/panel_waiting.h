#pragma once

#include "core/component/my_behaviour.h"

namespace velmora {

// The modal input blocker, held by key or for a time. Keys of 0 or less are never listed.
class PanelWaiting : public MyBehaviour {
public:
    // Shows the blocker when none is live and adds a holder; with `delay` > 0 releases `key` after
    // that many unscaled seconds.
    static void Create(int key, float delay);
    static void DestoryKey(int key);
    static void DestoryForce();
};

}  // namespace velmora
