#pragma once

namespace velmora {

// A short notice above everything.
class Toask {
public:
    // The text of row `id` of the notices table; no row: nothing.
    static void Show(int id);
};

}  // namespace velmora
