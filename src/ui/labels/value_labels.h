#pragma once

#include "core/component/my_behaviour.h"

namespace velmora {

// The countdown label of an offer point's current pack.
class ItemUpdataGiftTime : public MyBehaviour {
public:
    // Counts down the pack of point `id`; the label's object goes when the time runs out.
    void SetGiftId(int id);
};

}  // namespace velmora
