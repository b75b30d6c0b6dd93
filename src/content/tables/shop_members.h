#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <fmt/core.h>

#include "common/text/time_texts.h"
#include "content/clock/network_time.h"
#include "content/save/local_data.h"
#include "content/tables/award_list.h"
#include "content/tables/sheet_table.h"
#include "core/log/my_debug.h"

namespace velmora {

// The shop table's hand-written part: an offer's goods, how often it has been taken, and the show
// windows of a time-limited offer, which repeat every `showTime` + `cdTime` seconds from the first
// launch. Times are seconds of the game clock.
template <class Row>
class ShopInfoInfoRules : public SheetRowMembers<Row> {
public:
    std::vector<MatInfo*> awakeList;   // the goods list built last
    bool isInfinitePower = false;      // a goods list held infinite energy; never cleared
    MatInfo* infinitePower = nullptr;  // the infinite-energy good of that list

    // Each of these builds the goods list anew, writing this offer's amounts into the shared goods.
    std::vector<MatInfo*> AwakeList() { return ResolveNext(); }
    bool IsInfinitePower() {
        ResolveNext();
        return isInfinitePower;
    }
    MatInfo* InfinitePowerInfo() {
        ResolveNext();
        return infinitePower;
    }

    bool isNormalGift() const { return !this->Self().image.empty(); }
    bool isShowMost() const { return !this->Self().goodsTopTitle.empty(); }

    // How many times the offer has been taken, kept in the save store.
    int purchased() const { return LocalData::GetInt(PurchasedKey(), 0); }
    void Setpurchased(int value) const { LocalData::SetInt(PurchasedKey(), value); }
    bool BuyHide() const { return purchased() >= this->Self().buyNum; }

    bool isTimeLimit() const { return this->Self().showTime > 0; }
    int HideTime() const { return LocalData::LaunchTime() + this->Self().showTime; }
    int ShowAgainTime() const {
        return LocalData::LaunchTime() + this->Self().showTime + this->Self().cdTime;
    }

    // The end of the show window that is open now or comes next. An offer whose windows do not repeat
    // (a cycle of no length) answers the first window's end.
    int NearsetHideTime() const {
        const int64_t end = int64_t{LocalData::LaunchTime()} + this->Self().showTime;
        const int64_t cycle = int64_t{this->Self().showTime} + this->Self().cdTime;
        const int64_t now = NetworkTime::Now();
        if (end >= now || cycle <= 0) return static_cast<int>(end);
        return static_cast<int>(end + (now - end + cycle - 1) / cycle * cycle);
    }

    // Whether a time-limited offer is inside a show window now; a window's first second is not.
    bool isShowItem() const {
        MyDebug::LogCyan("当前时间 " + Commonfun::GetTime3(NetworkTime::Now()));
        MyDebug::LogCyan("最近显示时间 " + Commonfun::GetTime3(NearsetHideTime() - this->Self().showTime));
        MyDebug::LogCyan("最近隐藏时间 " + Commonfun::GetTime3(NearsetHideTime()));
        const bool shown = NearsetHideTime() - this->Self().showTime < NetworkTime::Now();
        MyDebug::LogYellow(shown ? "显示中" : "隐藏中");
        return shown;
    }

    std::vector<MatInfo*> ResolveNext() {
        awakeList = AwardList(this->Self().goodsContent);
        for (MatInfo* good : awakeList) {
            if (good->m_Id != 4) continue;
            isInfinitePower = true;
            infinitePower = good;
        }
        return awakeList;
    }

private:
    std::string PurchasedKey() const { return fmt::format("ShopInfoInfopurchased{}", this->Self().m_Id); }
};

struct ShopInfoInfo;
using ShopInfoInfoMembers = ShopInfoInfoRules<ShopInfoInfo>;

}  // namespace velmora
