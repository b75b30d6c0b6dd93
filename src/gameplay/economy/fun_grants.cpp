// The grants of purchased shop offers and special packs.
#include "content/tables/ShopInfo.h"
#include "content/tables/SpecialPack.h"
#include "core/events/message_dispatcher.h"
#include "engine/base/log.h"
#include "engine/scene/world.h"
#include "gameplay/level/data.h"
#include "platform/ads/advertising.h"
#include "platform/analytics/game_events.h"
#include "ui/toasts/toask.h"

namespace velmora {

namespace {

constexpr int kPurchaseToast = 4;

}  // namespace

// A grant without an offer is a caller's fault; it is logged and grants nothing.
void Fun::PaySucceed(SceneObject* cell, ShopInfoInfo* offer, const std::string& id,
                     const std::string& location) {
    if (!offer) {
        Log::Error("没有商品可以发放");
        return;
    }
    ShopInfoInfo& info = *offer;
    Toask::Show(kPurchaseToast);
    DispathMethod::dispathEvent("ShopPaySucc");
    info.Setpurchased(info.purchased() + 1);
    // The cell is optional. The second test keeps one that is already being destroyed from being
    // destroyed again.
    if (info.BuyHide() && cell && !cell->IsDestroying()) World::Current().Destroy(*cell);
    LogEventGold::Shoping_Commodity_Reward(info, id, location);
    // The counts are granted as listed, not doubled. Award copies the reason into commonreason,
    // from where the gold and prop setters report it.
    Data::i()->Award(info.AwakeList(), false, reason::Stores);
}

// Works like PaySucceed, but without a purchase counter or a cell to remove, and the panel is left
// alone. The offer rotation does not move here: Data::OnGiftPaySucc records the purchase and picks
// the next pack.
void Fun::PayGiftSuccess(SceneObject* /*panel*/, SpecialPackInfo* pack, const std::string& id) {
    if (!pack) {
        Log::Error("没有礼包可以发放");
        return;
    }
    SpecialPackInfo& info = *pack;
    Toask::Show(kPurchaseToast);
    DispathMethod::dispathEvent("ShopPaySucc");
    LogEventGold::Gift_Commodity_Reward(info, id, "Gift");
    LogEventGold::Gift_Buy(info.m_logType);
    Data::i()->Award(info.AwakeList(), false, reason::Gift);
}

}  // namespace velmora
