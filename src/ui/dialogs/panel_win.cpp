/*
 * Presents a won level and pays out the star multiplier. Create lifts the bars and makes the
 * dialog, then the caller picks one opening, SetInitBar or SetInitBar2; both run SetInit, which
 * logs the win, so only one should run per dialog. A delayed call later moves the dialog under the
 * window layer and, in the second opening, starts the chest. ItemPointVedio keeps m_beishu in step
 * with its moving pointer, and AdCallBack stops it before multiplying the stars. OnDestroyed hands
 * the bars back to the window layer.
 */
#include "ui/dialogs/panel_win.h"

#include <algorithm>

#include "content/settings/settings_assets.h"
#include "core/animation/counter_animations.h"
#include "core/animation/widget_animations.h"
#include "core/layers/layer_control.h"
#include "gameplay/bars/item_bottom_bar.h"
#include "gameplay/bars/item_top_bar.h"
#include "platform/analytics/game_events.h"
#include "ui/dialogs/local_placement.h"
#include "ui/dialogs/rect_moves.h"
#include "ui/loading/panel_loading_level.h"
#include "ui/loading/panel_waiting.h"
#include "ui/toasts/toask.h"

namespace velmora {

using dialogs::Fraction;
using dialogs::PlaceLocal;

namespace {

constexpr Vec3 kPointerFrom{-382, 89, 0};
constexpr Vec3 kPointerTo{388, 89, 0};
// Matches a strip of six thresholds: zones 0 to 5 each end at one of them, and zone 6 lies beyond
// the last.
constexpr int kPastLastZone = 6;
// As long as the buttons take to pop in.
constexpr float kShieldSeconds = 0.5f;

// Either bar may be absent, so each is looked up and moved on its own.
void MoveBarsUnder(const Ref<SceneObject>& slot) {
    if (!slot) return;
    if (ItemTopBar* top = ItemTopBar::i.Get()) top->Object().SetParent(slot.Get(), true);
    if (ItemBottomBar* bottom = ItemBottomBar::i.Get()) bottom->Object().SetParent(slot.Get(), true);
}

}  // namespace

// --- the multiplier strip ---

void ItemPointVedio::Describe(TypeBuilder<ItemPointVedio>& type) {
    type.Field("_listPer", &ItemPointVedio::_listPer)
        .Field("_listBeishu", &ItemPointVedio::_listBeishu)
        .Field("txtBeishu", &ItemPointVedio::txtBeishu)
        .Field("objPoint", &ItemPointVedio::objPoint);
}

void ItemPointVedio::OnFirstFrame() {
    if (!objPoint) return;
    // The sweep lasts 2 seconds with no delay and no callback; it runs without a curve when
    // ConfigCurve is not there.
    const ConfigCurve* curves = ConfigCurve::i();
    AniRectMove::Create(*objPoint, kPointerFrom, kPointerTo, 2.0f, 0.0f, Delegate<void()>{},
                        curves ? &curves->m_01 : nullptr, true);
}

void ItemPointVedio::OnUpdate() {
    if (IsStop) return;
    m_beishu = GetPointIdx();
    ShowBeishu();
}

// Each threshold belongs to the zone it closes. With thresholds -250, -150, -50, 50, 150 and 250,
// an x of 60 lies between 50 and 150, so k is 3 and the zone is 4; an x of 150 is still zone 4,
// and 300 is zone 6. With only five multipliers, zone 6 reads index 4.
int ItemPointVedio::GetPointIdx() const {
    if (_listPer.empty() || _listBeishu.empty()) return 1;
    const float x = objPoint ? dialogs::LocalOf(*objPoint).x : kPointerFrom.x;
    const size_t n = _listPer.size();
    size_t zone = 0;
    if (x <= _listPer[0]) {
        zone = 0;
    } else if (x > _listPer[n - 1]) {
        zone = kPastLastZone;
    } else {
        for (size_t k = 0; k + 1 < n; ++k) {
            if (_listPer[k] < x && x <= _listPer[k + 1]) {
                zone = k + 1;
                break;
            }
        }
    }
    // A strip with too few multipliers for its zones reads its last one rather than past the list.
    return _listBeishu[std::min(zone, _listBeishu.size() - 1)];
}

// Reads the pointer again once its move has stopped, because the last OnUpdate may have seen an
// earlier position. IsStop then keeps OnUpdate from changing the result.
void ItemPointVedio::StopMove() {
    if (objPoint) AniBase::Shop<AniRectMove>(*objPoint);
    IsStop = true;
    m_beishu = GetPointIdx();
    ShowBeishu();
}

void ItemPointVedio::ShowBeishu() {
    Commonfun::SetLabel(txtBeishu, std::to_string(m_beishu));
}

// --- the win dialog ---

void PanelWin::Describe(TypeBuilder<PanelWin>& type) {
    type.Field("m_bar", &PanelWin::m_bar)
        .Field("barDes", &PanelWin::barDes)
        .Field("hide", &PanelWin::hide)
        .Field("DDes", &PanelWin::DDes)
        .Field("ItemPoint", &PanelWin::ItemPoint)
        .Field("ImgNext", &PanelWin::ImgNext)
        .Field("ImgBg", &PanelWin::ImgBg)
        .Field("m_pos", &PanelWin::m_pos)
        .Field("m_light", &PanelWin::m_light)
        .Field("button", &PanelWin::button)
        .Field("StarUI", &PanelWin::StarUI)
        .Field("m_doubleLook", &PanelWin::m_doubleLook)
        .Field("ObjSkin", &PanelWin::ObjSkin)
        .Field("ImgSkin", &PanelWin::ImgSkin)
        .Field("TxtSkin", &PanelWin::TxtSkin)
        .Field("m_shield", &PanelWin::m_shield)
        .Handler("Btn_Home", &PanelWin::Btn_Home)
        .Handler("NextQuickClick", &PanelWin::NextQuickClick)
        .Handler("OnVedioDouble", &PanelWin::OnVedioDouble);
}

// The banner is hidden here and comes back in RemoveEvent.
PanelWin* PanelWin::Create() {
    MoveBarsUnder(LayerControl::LayerGameUI);
    if (AdmobManager* ads = AdmobManager::Instance.Get()) ads->HideBanner();
    PanelWin* made = Instantiate(LayerControl::UI3D);
    i = made;
    return made;
}

void PanelWin::DestroyInstance() {
    if (PanelWin* live = i.Get()) World::Current().Destroy(live->Object());
}

void PanelWin::SetInit() {
    RefreshPointVedio();
    Data& data = *Data::i();
    data.gameState = GameState::win;
    LogEventGold::LevelWin();
    if (OnClickShield* shield = m_shield.Get()) shield->Dur(kShieldSeconds);
    if (DDes) AniRollInt::Create(*DDes, 0, data.star, 0.5f, 0.3f);
    Commonfun::PlayAudio(12);
}

void PanelWin::RefreshPointVedio() {
    const ConfigOther* config = ConfigOther::i();
    // Level 6 stands in when there is no config. The comparison includes the level itself: with 6,
    // level 5 gets the wide Next button and the 750-high frame, level 6 the strip, the small
    // square Next and the 943-high frame.
    const int from = config ? config->m_vedioStarLv : 6;
    const bool offered = Data::i()->LevelIndex() >= from;
    if (ItemPoint) ItemPoint->Object().SetActive(offered);
    if (ImgBg) ImgBg->SetSize(offered ? Vec2{1000, 943} : Vec2{1000, 750});
    if (Image* next = ImgNext.Get()) {
        CommonFunction::SetSprite(ImgNext, offered ? "btm" : "btm_win_next");
        if (auto* rect = next->Object().GetComponent<RectLayout>())
            rect->SetSize(offered ? Vec2{174, 174} : Vec2{559, 190});
        PlaceLocal(next->Object(), offered ? Vec3{-113, -237, 0} : Vec3{90, -237, 0});
    }
    if (m_pos) PlaceLocal(*m_pos, offered ? Vec3{0, 181, 0} : Vec3{0, 340, 0});
}

void PanelWin::SetInitBar() {
    PanelWaiting::DestoryForce();
    SetInit();
    const Data& data = *Data::i();
    const int step = data.LevelBoxValue2();
    const int done = data.LevelBoxValue1();
    // The test also guards the divisions by step. With 3 of 5 levels done, the label starts at
    // "2/5", the bar fills from 0.4 to 0.6, and `end` then writes "3/5".
    if (step > 0) {
        barFrom_ = done;
        barTo_ = step;
        Commonfun::SetLabel(barDes, Fraction(done - 1, step));
        if (m_bar) {
            AniImageFill::Create(*m_bar, static_cast<float>(done - 1) / static_cast<float>(step),
                                 static_cast<float>(done) / static_cast<float>(step), 1.0f, 0.0f,
                                 Delegate<void()>{this, &PanelWin::end});
        }
    } else {
        // Past the last level chest there is no step to fill: the bar stands full at the levels won.
        barFrom_ = barTo_ = std::max(done, 0);
        Commonfun::SetLabel(barDes, Fraction(barFrom_, barTo_));
        Commonfun::SetFillAmount(m_bar, 1);
    }
    DelayFunction::Static_RunFunctionForSeconds({this, &PanelWin::SettleUnderWindow}, Object(), 0.5f);
}

void PanelWin::SetInitBar2(Delegate<void()> fun) {
    SetInit();
    // The win completes the step, so the count comes from the step alone: for 5 the label goes
    // from "4/5" to "5/5" and the fill from 0.8 to 1. The minimum of 1 keeps the division valid.
    const int step = std::max(Data::i()->LevelBoxValue2(), 1);
    barFrom_ = barTo_ = step;
    Commonfun::SetLabel(barDes, Fraction(step - 1, step));
    if (m_bar) {
        AniImageFill::Create(*m_bar, static_cast<float>(step - 1) / static_cast<float>(step), 1.0f, 1.0f,
                             0.0f, Delegate<void()>{this, &PanelWin::end});
    }
    // The delayed method takes no argument, so the chest callback waits in this member until
    // SettleAndOpenChest runs.
    openChest_ = std::move(fun);
    DelayFunction::Static_RunFunctionForSeconds({this, &PanelWin::SettleAndOpenChest}, Object(), 2.0f);
}

// Called when the fill finishes, so the figure steps up only as the bar arrives at it.
void PanelWin::end() {
    Commonfun::SetLabel(barDes, Fraction(barFrom_, barTo_));
}

void PanelWin::SettleUnderWindow() {
    dialogs::SettleUnder(Object(), LayerControl::LayerWindowUI.Get());
}

void PanelWin::SettleAndOpenChest() {
    SettleUnderWindow();
    if (hide) hide->SetActive(false);
    if (openChest_) openChest_();
}

// Destroys the dialog directly, while Next goes through Close.
void PanelWin::Btn_Home() {
    if (IsClosing()) return;
    ClickSound();
    LogEventItem::Energy_Use();
    PanelLoadingLevel::EntryHome();
    Fun::ShowInterstitial(InterstitialType::AdWinInterstitial);
    World::Current().Destroy(Object());
}

void PanelWin::NextQuickClick() {
    Throttled(&PanelWin::Btn_NextLevel);
}

// Nothing here advances the level: RestartCurrentLevel starts whichever one LevelIndex() gives at
// this moment. Without energy or free energy a toast appears and the dialog stays open.
void PanelWin::Btn_NextLevel() {
    if (IsClosing()) return;
    ClickSound();
    Data& data = *Data::i();
    if (data.Power() <= 0 && !data.isfreePower()) {
        Toask::Show(1);
        return;
    }
    data.commonreason = reason::LevelHomeUsed;
    data.SetPower(data.Power() - 1);
    dialogs::RestartCurrentLevel();
    Close();
    Fun::ShowInterstitial(InterstitialType::AdWinInterstitial);
}

void PanelWin::OnVedioDouble() {
    ClickSound();
    // The flag is set in AdCallBack on success, so a video that fails or is broken off leaves the
    // button usable.
    if (_hasClickDouble || IsClosing()) return;
    if (!Data::i()->isReadyReward()) {
        Toask::Show(3);
        return;
    }
    Global::ShowRewardedVideo({this, &PanelWin::AdCallBack}, adReason::AdDoubleStar);
}

void PanelWin::AdCallBack(AdResult result) {
    // The flag is tested again so that a second success cannot multiply the already multiplied
    // stars.
    if (result != AdResult::Succ || _hasClickDouble) return;
    Toask::Show(7);
    if (ItemPoint) ItemPoint->StopMove();
    _hasClickDouble = true;
    if (CanvasGroup* look = m_doubleLook.Get()) look->alpha = 0.45f;
    Data& data = *Data::i();
    const int old = data.star;
    const int times = ItemPoint ? ItemPoint->m_beishu : 1;
    data.SetStar(times * old);
    // The total gains only the difference, which counts the original stars as already in it. With
    // 20 stars and a multiplier of 3, the level's stars become 60 and the total grows by 40.
    // SetStar must come first, since the sum reads the new data.star.
    data.SetTotalStar(data.TotalStar() + data.star - old);
    if (DDes) AniRollInt::Create(*DDes, old, data.star, 0.5f, 0.3f);
}

void PanelWin::RemoveEvent() {
    Panel::RemoveEvent();
    Fun::ShowBanner();
}

void PanelWin::OnDestroyed() {
    // The bars move back only while the bottom bar still lives.
    if (ItemBottomBar::i) MoveBarsUnder(LayerControl::LayerWindowUI);
    MyBehaviour::OnDestroyed();
}

}  // namespace velmora
