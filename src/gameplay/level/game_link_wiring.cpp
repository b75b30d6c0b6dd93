#include "gameplay/level/game_link_wiring.h"

#include <string>

#include "common/files/data_folder.h"
#include "content/clock/network_time.h"
#include "content/save/local_data.h"
#include "engine/device/device_info.h"
#include "gameplay/bars/item_top_bar.h"
#include "gameplay/level/data.h"
#include "gameplay/level/other_settings.h"
#include "platform/game_link.h"

namespace velmora {

namespace {

Data& D() {
    return *Data::i();
}

}  // namespace

void LinkGameToPlatform() {
    GameLink& link = Game();
    link.IsDebug = [] { return D().IsDebug; };
    link.SetIsPlayVedio = [](bool playing) { D().IsPlayVedio = playing; };
    link.LevelIndex = [] { return D().LevelIndex(); };
    link.isNewUsed = [] { return D().isNewUsed(); };
    link.Gold = [] { return D().Gold(); };
    link.Power = [] { return D().Power(); };
    link.isInfinitePower = [] { return D().isInfinitePower(); };
    link.PayOpenType = [] { return D().PayOpenType; };
    link.SetPayOpenType = [](std::string type) { D().PayOpenType = std::move(type); };
    link.levelDuration = [] { return D().levelDuration; };
    link.ModelNum = [] { return D().ModelNum; };
    link.CalcLeftTargetNum = [] { return D().CalcLeftTargetNum(); };
    link.star = [] { return D().star; };
    link.CalcCombo = [] { return D().CalcCombo(); };
    link.ItemUses = [](int prop) {
        const Data& data = D();
        switch (prop) {
            case 0:
                return data.Item_0;
            case 1:
                return data.Item_1;
            case 2:
                return data.Item_2;
            case 3:
                return data.Item_3;
            default:
                return 0;
        }
    };
    link.LeftTime = [] {
        const ItemTopBar* bar = ItemTopBar::i.Get();
        const ItemTimeSecond* timer = bar ? bar->_timeSecond.Get() : nullptr;
        return timer ? timer->LeftTime() : 0;
    };
    link.DayFirstBegin = [] { return D().DayFirstBegin(); };
    link.SetDayFirstBegin = [](bool first) { D().SetDayFirstBegin(first); };
    link.GameDay = [] { return D().GameDay(); };

    link.GetInt = [](std::string_view key, int defaultValue) { return LocalData::GetInt(key, defaultValue); };
    link.SetInt = [](std::string_view key, int value) { LocalData::SetInt(key, value); };
    link.GetBool = [](std::string_view key, bool defaultValue) {
        return LocalData::GetBool(key, defaultValue);
    };
    link.SetBool = [](std::string_view key, bool value) { LocalData::SetBool(key, value); };

    link.Now = [] { return NetworkTime::Now(); };
    link.m_openPropLv = [] { return OtherSettings().m_openPropLv; };

    link.DeviceUniqueIdentifier = [] { return DeviceIdentifier(DataFolder::Path()); };
}

}  // namespace velmora
