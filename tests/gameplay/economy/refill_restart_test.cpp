#include <gtest/gtest.h>

#include <memory>

#include "content/clock/network_time.h"
#include "content/save/local_data.h"
#include "content/settings/settings_assets.h"
#include "engine/host/preferences.h"
#include "engine/scene/time.h"
#include "gameplay/level/data.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_engine.h"

namespace velmora {
namespace {

// One run of the game on a kept data folder, its clock at `now`.
struct GameRun {
    GameRun(const TempFolder& folder, int now) {
        engine.Get().AddModule(std::make_unique<PreferencesModule>(folder.Path()));
        auto settings = std::make_shared<ConfigOther>();
        settings->m_PowerMax = 5;
        settings->m_PowerRecover = 60;
        *ConfigOther::isReady = true;
        *ConfigOther::Instance = settings;
        NetworkTime::TimeStart = now;
        NetworkTime::GameTime = static_cast<float>(Time::UnscaledNow());
    }
    TestEngine engine;
};

// The refill is a stored moment, so energy spent before a restart comes back after it.
TEST(RefillRestartTest, EnergySpentBeforeARestartRefillsAfterIt) {
    LogCapture log;
    TempFolder folder;
    constexpr int kStart = 1'700'000'000;
    {
        GameRun first(folder, kStart);
        Data& data = *Data::i();
        data.commonreason = reason::LevelHomeUsed;
        data.SetPower(data.Power() - 2);
        EXPECT_EQ(data.Power(), 3);
        first.engine.Run();  // the frame's end saves
    }
    GameRun second(folder, kStart + 125);
    Data& data = *Data::i();
    EXPECT_EQ(data.Power(), 3);
    data.OnCountDown();
    EXPECT_EQ(data.Power(), 5);  // 65 s past the due moment: two points, up to the ceiling
    EXPECT_EQ(LocalData::powerTime(), 0);
}

}  // namespace
}  // namespace velmora
