#pragma once

namespace velmora {

// The transition screen between the main menu and a level.
class PanelLoadingLevel {
public:
    // Leaves the running level for the main menu.
    static void EntryHome();
};

}  // namespace velmora
