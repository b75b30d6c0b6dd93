/*
 * Lets the player buy a lost level back, replay it or leave. SetInit marks the level failed,
 * refills or counts down the revive stock kept in LocalData, and fills the labels. Both ways of
 * reviving, by video and by gold, end in ContinueGame, while replay and home leave through the
 * level restart or PanelLoadingLevel. The video buttons only start a video: the revive stock and
 * the gold change in AdCallBack and AdCallBack2, once success is reported.
 */
#include "ui/dialogs/panel_fail.h"

#include "content/clock/network_time.h"
#include "content/save/local_data.h"
#include "core/animation/counter_animations.h"
#include "core/layers/layer_control.h"
#include "core/log/my_debug.h"
#include "platform/analytics/game_events.h"
#include "ui/dialogs/local_placement.h"
#include "ui/loading/panel_loading_level.h"
#include "ui/loading/panel_waiting.h"
#include "ui/shop/panel_shop.h"
#include "ui/toasts/toask.h"

namespace velmora {

namespace {

constexpr int kRevives = 5;
// 18000 seconds is 5 hours, counted from the use of the last revive.
constexpr int kReviveRefillSeconds = 18000;
constexpr int kReviveGold = 1000;
constexpr int kVideoGold = 100;

}  // namespace

void PanelFail::Describe(TypeBuilder<PanelFail>& type) {
    type.Field("m_AdCount", &PanelFail::m_AdCount)
        .Field("m_resurgence", &PanelFail::m_resurgence)
        .Field("CD", &PanelFail::CD)
        .Field("pos", &PanelFail::pos)
        .Handler("Btn_AdContinue", &PanelFail::Btn_AdContinue)
        .Handler("Btn_GoldContinue", &PanelFail::Btn_GoldContinue)
        .Handler("ReTryQuickClick", &PanelFail::ReTryQuickClick)
        .Handler("Btn_AdsGold", &PanelFail::Btn_AdsGold)
        .Handler("Btn_Home", &PanelFail::Btn_Home);
}

PanelFail* PanelFail::Create() {
    PanelWaiting::DestoryForce();
    return Instantiate(LayerControl::LayerWindowUI);
}

void PanelFail::RegistEvent() {
    Panel::RegistEvent();
    if (AdmobManager* ads = AdmobManager::Instance.Get()) ads->HideBanner();
}

void PanelFail::RemoveEvent() {
    Panel::RemoveEvent();
    Fun::ShowBanner();
}

void PanelFail::SetInit() {
    Data::i()->gameState = GameState::fail;
    const int64_t now = NetworkTime::Now();
    // A saved time of 0 means that no refill is pending, so an empty stock alone does not refill.
    // Once a set time has passed, the stock goes from 0 to 5 and the time is cleared, before the
    // branch below picks the countdown or the revive count.
    if (LocalData::resurgence() == 0 && LocalData::resurgenceTime() != 0 &&
        LocalData::resurgenceTime() < now) {
        LocalData::Setresurgence(kRevives);
        LocalData::SetresurgenceTime(0);
    }
    if (LocalData::resurgence() <= 0) {
        const int64_t left = LocalData::resurgenceTime() - now;
        if (CD) AniRollTime::CreateZero(*CD, static_cast<float>(left), CDFormat::HHMMSS);
        MyDebug::LogViolet("复活倒计时 " + std::to_string(left));
        // The shift is relative to where the element stands, so a second SetInit on the same
        // dialog would raise it by another 30.
        if (pos) {
            const Vec3 at = dialogs::LocalOf(*pos);
            dialogs::PlaceLocal(*pos, {at.x, at.y + 30, at.z});
        }
    } else if (Label* cd = CD.Get()) {
        if (SceneObject* row = cd->Object().Parent()) row->SetActive(false);
    }
    Commonfun::SetLabel(m_AdCount, LocalData::GoldAds());
    Commonfun::SetLabel(m_resurgence, LocalData::resurgence());
    LogEventGold::LevelFail();
}

void PanelFail::Btn_AdContinue() {
    if (IsClosing()) return;
    if (LocalData::resurgence() <= 0) {
        Toask::Show(8);
    } else if (!Data::i()->isReadyReward()) {
        Toask::Show(3);
    } else {
        Global::ShowRewardedVideo({this, &PanelFail::AdCallBack}, adReason::AdRevive);
    }
}

void PanelFail::Btn_GoldContinue() {
    if (IsClosing()) return;
    Data& data = *Data::i();
    if (data.Gold() < kReviveGold) {
        // Too little gold opens the shop and leaves this dialog open, so the player can press the
        // button again afterwards.
        LogEventGold::Shoping_Open("Revive");
        if (PanelShop* shop = PanelShop::Create(LayerControl::LayerWindowUI.Get()))
            shop->SetInit(ShopType::Game);
        return;
    }
    // The reason is set first so that it is already in place when SetGold runs.
    data.commonreason = reason::ResurgenceConsume;
    data.SetGold(data.Gold() - kReviveGold);
    LogEventGold::Level_Revive("Coin");
    ContinueGame();
}

void PanelFail::ReTryQuickClick() {
    Throttled(&PanelFail::Btn_Replay);
}

// Templates reach this through ReTryQuickClick, which throttles it. The interstitial is requested
// before the energy check, so it precedes both the restart and the trip home.
void PanelFail::Btn_Replay() {
    if (IsClosing()) return;
    ClickSound();
    Fun::ShowInterstitial(InterstitialType::AdFailInterstitial);
    Data& data = *Data::i();
    if (data.Power() > 0 || data.isfreePower()) {
        data.commonreason = reason::LevelUsed;
        data.SetPower(data.Power() - 1);
        dialogs::RestartCurrentLevel();
        Close();
    } else {
        LogEventItem::Energy_Use();
        PanelLoadingLevel::EntryHome();
        World::Current().Destroy(Object());
    }
}

void PanelFail::Btn_AdsGold() {
    if (IsClosing() || LocalData::GoldAds() <= 0) return;
    if (!Data::i()->isReadyReward()) {
        Toask::Show(3);
        return;
    }
    Global::ShowRewardedVideo({this, &PanelFail::AdCallBack2}, adReason::AdGold);
}

void PanelFail::Btn_Home() {
    if (IsClosing()) return;
    ClickSound();
    Fun::ShowInterstitial(InterstitialType::AdFailInterstitial);
    PanelLoadingLevel::EntryHome();
    World::Current().Destroy(Object());
}

// The video may report back after the dialog has begun to close, hence the second IsClosing test
// besides the button's own.
void PanelFail::AdCallBack(AdResult result) {
    if (result != AdResult::Succ || IsClosing()) return;
    Toask::Show(7);
    LocalData::Setresurgence(LocalData::resurgence() - 1);
    // Only the use that empties the stock starts the wait: going from 2 to 1 sets no time, going
    // from 1 to 0 sets the refill 18000 seconds ahead.
    if (LocalData::resurgence() == 0)
        LocalData::SetresurgenceTime(NetworkTime::ToSaved(NetworkTime::Now() + kReviveRefillSeconds));
    LogEventGold::Level_Revive("Ads");
    ContinueGame();
}

void PanelFail::AdCallBack2(AdResult result) {
    if (result != AdResult::Succ || IsClosing()) return;
    Data& data = *Data::i();
    data.commonreason = reason::AdAward;
    data.SetGold(data.Gold() + kVideoGold);
    Toask::Show(7);
    LocalData::SetGoldAds(LocalData::GoldAds() - 1);
    Commonfun::SetLabel(m_AdCount, LocalData::GoldAds());
}

void PanelFail::ContinueGame() {
    Close();
    Data::i()->ContinueGame();
}

}  // namespace velmora
