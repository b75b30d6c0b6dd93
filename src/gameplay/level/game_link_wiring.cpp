/*
 * Hands the platform layer a set of captureless lambdas that look their source up when called, not
 * when wired. Readings of the game state go through `Read`, which passes the `Data` from `Live` to
 * a small reader or returns the neutral value; setters call `Live` themselves and drop the write
 * when it gives null. The save store, clock, tunables and device identifier are reached directly,
 * without that check.
 */
#include "gameplay/level/game_link_wiring.h"

#include <string>

#include "common/files/data_folder.h"
#include "content/clock/network_time.h"
#include "content/save/local_data.h"
#include "engine/device/device_info.h"
#include "engine/scene/world.h"
#include "gameplay/bars/item_top_bar.h"
#include "gameplay/level/data.h"
#include "gameplay/level/other_settings.h"
#include "platform/game_link.h"

namespace velmora {

namespace {

// The game state while an engine runs; once it has gone (the platform's last records are written
// while the engine shuts down) each reading falls back to its neutral value.
Data* Live() {
    return World::Exists() ? Data::i() : nullptr;
}

// `Value` is deduced from the neutral argument, so that argument also fixes the return type: 0
// makes the reading an int, `std::string()` a string returned by value.
template <class Value, class Reader>
Value Read(Value neutral, Reader read) {
    const Data* data = Live();
    return data ? read(*data) : neutral;
}

}  // namespace

void LinkGameToPlatform() {
    GameLink& link = Game();
    link.IsDebug = [] { return Read(false, [](const Data& d) { return d.IsDebug; }); };
    link.SetIsPlayVedio = [](bool playing) {
        if (Data* data = Live()) data->IsPlayVedio = playing;
    };
    // The level and the day fall back to 1, the counts to 0.
    link.LevelIndex = [] { return Read(1, [](const Data& d) { return d.LevelIndex(); }); };
    link.isNewUsed = [] { return Read(false, [](const Data& d) { return d.isNewUsed(); }); };
    link.Gold = [] { return Read(0, [](const Data& d) { return d.Gold(); }); };
    link.Power = [] { return Read(0, [](const Data& d) { return d.Power(); }); };
    link.isInfinitePower = [] { return Read(false, [](const Data& d) { return d.isInfinitePower(); }); };
    link.PayOpenType = [] { return Read(std::string(), [](const Data& d) { return d.PayOpenType; }); };
    link.SetPayOpenType = [](std::string type) {
        if (Data* data = Live()) data->PayOpenType = std::move(type);
    };
    link.levelDuration = [] { return Read(0, [](const Data& d) { return d.levelDuration; }); };
    link.ModelNum = [] { return Read(0, [](const Data& d) { return d.ModelNum; }); };
    link.CalcLeftTargetNum = [] { return Read(0, [](const Data& d) { return d.CalcLeftTargetNum(); }); };
    link.star = [] { return Read(0, [](const Data& d) { return d.star; }); };
    link.CalcCombo = [] { return Read(0, [](const Data& d) { return d.CalcCombo(); }); };
    // Uses of one prop since `LevelInit` last zeroed the counters; a shake adds one to `Item_0`,
    // so `ItemUses(0)` goes from 0 to 1. An unknown index reads 0.
    link.ItemUses = [](int prop) {
        const Data* live = Live();
        if (!live) return 0;
        const Data& data = *live;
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
    // Depends on the top bar, not on `Data`: without a bar, or with a bar that has no timer, it
    // reads 0.
    link.LeftTime = [] {
        const ItemTopBar* bar = ItemTopBar::i.Get();
        const ItemTimeSecond* timer = bar ? bar->_timeSecond.Get() : nullptr;
        return timer ? timer->LeftTime() : 0;
    };
    link.DayFirstBegin = [] { return Read(false, [](const Data& d) { return d.DayFirstBegin(); }); };
    link.SetDayFirstBegin = [](bool first) {
        if (Data* data = Live()) data->SetDayFirstBegin(first);
    };
    link.GameDay = [] { return Read(1, [](const Data& d) { return d.GameDay(); }); };

    link.GetInt = [](std::string_view key, int defaultValue) { return LocalData::GetInt(key, defaultValue); };
    link.SetInt = [](std::string_view key, int value) { LocalData::SetInt(key, value); };
    link.GetBool = [](std::string_view key, bool defaultValue) {
        return LocalData::GetBool(key, defaultValue);
    };
    link.SetBool = [](std::string_view key, bool value) { LocalData::SetBool(key, value); };

    link.Now = [] { return NetworkTime::Now(); };
    // The lambda's deduced return type is a value, so the list is copied, not referenced.
    link.m_openPropLv = [] { return OtherSettings().m_openPropLv; };

    link.DeviceUniqueIdentifier = [] { return DeviceIdentifier(DataFolder::Path()); };
}

}  // namespace velmora
