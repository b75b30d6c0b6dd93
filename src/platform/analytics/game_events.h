#pragma once

#include <string>
#include <string_view>

#include "platform/ads/advertising.h"
#include "platform/analytics/log_event.h"

namespace velmora {

// The level, pause, ad, shop, offer, chest and home-screen reports. Nearly all carry "Level_ID"
// (the level played next, the running one in a level) and "IsNew" (the first game day), go to the
// attribution service too, and are echoed to the debug log.
//
// The first attempt at a level reports "New" as its level type; once it has ended by a win, a fail
// or a quit, every later report of the level says "Continue " (the blank belongs to the value).
class LogEventGold {
public:
    static void Level_Start();
    static void LevelWin();
    static void LevelFail();
    static void LevelQuit(std::string_view LevelType);
    static void Level_Revive(std::string_view ReviveType);
    static void Game_Pause();
    static void Game_Pause_Close(std::string_view type);

    static void Ads_Click(adReason reason);
    static void Ads_Suc(adReason reason);
    static void Ads_Return(adReason reason);
    static void Ads_Fail(adReason /*reason*/) {}

    static void Shoping_Open(std::string_view reason);
    // A shop row (`logType`, `price`, `m_CommodityItem`); the grant count of its log type goes up first.
    template <class ShopRow>
    static void Shoping_Commodity_Reward(const ShopRow& info, std::string_view Dill_ID,
                                         std::string_view gtype) {
        ShopRowReward(info.logType, static_cast<float>(info.price), TextForm(info.m_CommodityItem), Dill_ID,
                      gtype);
    }
    // A special pack (`m_logType`, `m_CommodityItem`).
    template <class PackRow>
    static void Gift_Commodity_Reward(const PackRow& info, std::string_view Dill_ID, std::string_view gtype) {
        PackReward(info.m_logType, TextForm(info.m_CommodityItem), Dill_ID, gtype);
    }
    static void ShopRowReward(std::string_view logType, float price, std::string_view commodityItem,
                              std::string_view Dill_ID, std::string_view gtype);
    static void PackReward(std::string_view logType, std::string_view commodityItem, std::string_view Dill_ID,
                           std::string_view gtype);
    static void Gift_Buy(std::string_view id);
    static void Gift_Show(std::string_view id);
    static void BuyDirect_Show(std::string_view type);
    static void LevelBox_Reward(std::string_view RewardType, std::string_view logList);
    static void StarBox_Reward(std::string_view RewardType, std::string_view logList);
    static void Home_Button_Click(std::string_view location);
    static void Home_Frame_Open(std::string_view name, std::string_view type);

    // "New" or "Continue " for the level.
    static std::string LevelType(int level);
};

// Resource changes.
class LogEventItem {
public:
    static void Init() {}
    // "Item_Get" or "Item_Use": `num` is the stock after the change, `ItemNum` the change.
    static void Item_Event(std::string_view eventName, std::string_view type, int ItemNum, int num,
                           std::string_view Type);
    // "Coins_Get" or "Coins_Use", with the balance after the change.
    static void Gold_Event(std::string_view eventName, int ItemNum, std::string_view Type);
    static void Energy_Get(int ItemNum, std::string_view Type);
    static void Energy_Use();
};

// Login, leaving and level entry.
class LogEventLogin {
public:
    static void Start_Login();
    // Carries the time since the start-up began timing it.
    static void Leave_Game();
    static void Start_Begin_Game();
    // Once a game day: the day's report and the "PlayDays" user property.
    static void LoginDaily_Firstday();
};

}  // namespace velmora
