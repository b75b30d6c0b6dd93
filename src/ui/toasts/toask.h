#pragma once

#include "core/component/my_behaviour.h"

namespace velmora {

// The short notice above everything; its texts are rows of the notices table.
class Toask : public MyBehaviour {
public:
    // Shows the text of row `id`.
    static void Show(int id);
};

}  // namespace velmora
