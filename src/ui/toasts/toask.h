#pragma once

namespace velmora {

// Short notices above everything.
class Toask {
public:
    // The text of row `id` of the notices table.
    static void Show(int id);
};

}  // namespace velmora
