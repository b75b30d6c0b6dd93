#pragma once

#include <string>
#include <vector>

#include "engine/scene/fields.h"
#include "ui/loading/stepped_loading.h"

namespace velmora {

// A pool of template copies that start-up makes ready before the first tick.
struct StartupPool {
    std::string name;
    int count = 0;

    static void Describe(RecordBuilder<StartupPool>& record) {
        record.Field("name", &StartupPool::name).Field("count", &StartupPool::count);
    }
};

// The start-up screen. Twenty ticks: the game start at tick 5 (level 1 at once on a first launch,
// else the main menu), the platform services at tick 15; the screen goes 0.2 s after the last tick,
// its bar never showing more than 0.95, or, when it has entered level 1, once that level is whole.
class PanelLoading : public SteppedLoading<PanelLoading> {
public:
    std::vector<StartupPool> m_pools;

    PanelLoading() { loopTime = 2; }
    static void Describe(TypeBuilder<PanelLoading>& type);

    // Under the loading slot.
    static PanelLoading* Create();
    void SetInit();
    void Run(std::vector<Delegate<void()>> steps) { RunSteps(std::move(steps), 5); }
    void GameInit();
    // Starts the publisher SDK, analytics, attribution, ads and the social SDK, in that order, then
    // counts the launch and sends the launch reports. The developer panel also calls it.
    static void InitSDK();
    void End() override;
    void Btn_OnClick() {}

    // The install attribution's conversion data, as JSON text: on a first launch, its media source
    // ("Organic" without one) becomes the user property "Source".
    static void OnConversionDataSuccess(const std::string& text);
};

}  // namespace velmora
