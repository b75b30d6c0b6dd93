#pragma once

#include <vector>

#include "engine/scene/fields.h"
#include "ui/loading/stepped_loading.h"

namespace velmora {

// The transition screen between the main menu and a level: three ticks a step, the bar filled at the
// end and the screen gone 0.3 s later (a level it enters, once that level is whole). It lives under the
// loading slot, so it outlasts the menu or the level interface that its own steps remove.
class PanelLoadingLevel : public SteppedLoading<PanelLoadingLevel> {
public:
    PanelLoadingLevel() { loopTime = 10; }
    static void Describe(TypeBuilder<PanelLoadingLevel>& type);

    static PanelLoadingLevel* Create();
    void SetInit(std::vector<Delegate<void()>> steps) { RunSteps(std::move(steps), 3); }
    void End() override;

    // No ad lies over the screen: the banner waits until it is gone, and the screen keeps out of sight
    // while a full-screen ad opened on the way to it is up.
    void RegistEvent() override;
    void RemoveEvent() override;
    void OnUpdate() override;

    // Leaves the running level for the main menu: the level state goes at once, the prop bar, level
    // root and top bar one step after another, and a menu made now is filled at the last step.
    static void EntryHome();
};

}  // namespace velmora
