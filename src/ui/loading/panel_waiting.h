#pragma once

namespace velmora {

// The modal input blocker over everything.
class PanelWaiting {
public:
    // Releases every holder and removes the blocker at once.
    static void DestoryForce();
};

}  // namespace velmora
