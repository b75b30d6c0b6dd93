// The end of a level: the win sequence, the fail and continue steps, time changes and leaving.
#include <algorithm>
#include <cmath>

#include "common/widgets/widget_setters.h"
#include "content/tables/LevelMap.h"
#include "content/tables/levelchest.h"
#include "core/effects/effect_objects.h"
#include "core/events/message_dispatcher.h"
#include "core/layers/layer_control.h"
#include "core/layers/message_channels.h"
#include "core/timing/delay_function.h"
#include "engine/scene/world.h"
#include "gameplay/bars/item_fly_star.h"
#include "gameplay/bars/item_top_bar.h"
#include "gameplay/economy/amounts.h"
#include "gameplay/level/data.h"
#include "gameplay/level/level_outcome.h"
#include "gameplay/level/other_settings.h"
#include "ui/dialogs/panel_fail.h"
#include "ui/dialogs/panel_pause.h"
#include "ui/dialogs/panel_win.h"
#include "ui/loading/panel_waiting.h"
#include "ui/rewards/chest_panel.h"
#include "ui/rewards/pig_win_panel.h"
#include "ui/shop/panel_purchase_items.h"

namespace velmora {

namespace {

constexpr int kWinSound = 6;
constexpr int kWinFanfare = 11;
constexpr float kStarCycle = 0.05f;
constexpr int kSecondsPerTimeStar = 30;

// Seconds left on the level timer; 0 without a top bar.
float LeftSeconds() {
    ItemTopBar* bar = ItemTopBar::i.Get();
    ItemTimeSecond* timer = bar ? bar->_timeSecond.Get() : nullptr;
    return timer ? timer->_leftSecond : 0.0f;
}

void ChangeLeftSeconds(float value) {
    ItemTopBar* bar = ItemTopBar::i.Get();
    if (ItemTimeSecond* timer = bar ? bar->_timeSecond.Get() : nullptr) timer->TimeChange(value);
}

void ShowWinHide(const Ref<PanelWin>& win) {
    if (PanelWin* panel = win.Get()) {
        if (SceneObject* hide = panel->hide.Get()) hide->SetActive(true);
    }
}

// The win panel's chest callback: opens the level chests that the raised count `index` completes.
void OpenLevelChests(int index) {
    const Ref<PanelWin> win(PanelWin::i.Get());
    for (levelchestInfo* row : levelchestInfo::GetAllInfo(1)) {
        if (row->m_Level != index) continue;
        PanelBaoxiang* chest = PanelBaoxiang::Create();
        if (!chest) continue;
        std::vector<MatInfo> goods;
        for (const MatInfo* good : row->AwakeList()) goods.push_back(*good);
        chest->SetInit(std::move(goods), BoxType::Blue, row->m_RewardsId);
        chest->DestroyCallBack = [win] { ShowWinHide(win); };
    }
}

template <class T>
void CloseAll() {
    for (T* panel : World::Current().FindAll<T>()) panel->Close();
}

}  // namespace

void Data::DoGameSucc() {
    // A piece in flight can win under the pause or top-up dialog; its buttons must not act on a
    // finished level.
    CloseAll<PanelPause>();
    CloseAll<PanelPurchaseItems>();
    HideObjectManager::DispathEvent(HideEvent::Control, false);
    Commonfun::PlayAudio(kWinSound);
    TimeAwardStar();
    SetLevelIndex(AddClamped(LevelIndex(), 1));
    commonreason = reason::LevelWin;
    SetTotalStar(AddClamped(TotalStar(), star));
    if (!isInfinitePower()) {
        commonreason = reason::LevelWin;
        SetPower(AddClamped(Power(), 1));
    }
    if (SceneObject* layer = LayerControl::UI3D.Get()) {
        if (jiao_caidai4* ribbon = jiao_caidai4::Create(layer))
            ribbon->SetInit({-500, -300, -800}, {0, 0, 0});
        if (jiao_caidai4* ribbon = jiao_caidai4::Create(layer))
            ribbon->SetInit({500, -300, -800}, {0, -180, 0});
    }
    Commonfun::PlayAudio(kWinFanfare);
    if (CheckPigOpen()) {
        PanelWaiting::Create(0, 1);
        PigAwardData();
        const int entry = m_levelEntry;
        DelayFunction::Static_RunFunctionForSeconds(
            [this, entry] {
                if (!IsLevelEntry(entry)) return;
                if (PanelPigWin* pig = PanelPigWin::Create()) pig->SetInit();
            },
            &Object(), 1);
    } else {
        PanelWaiting::Create(0, 2);
        ShowWin(1);
    }
}

void Data::ForceSucc() {
    gameState = GameState::win;
    DoGameSucc();
}

void Data::TimeAwardStar() {
    if (SceneObject* from = m_TimePos.Get()) {
        const int n = std::max(static_cast<int>(std::ceil(LeftSeconds() / kSecondsPerTimeStar)), 0);
        SetStar(AddClamped(star, n));
        const Vec3 at = from->GetTransform().Position();
        DelayFunction::Static_RunFunctionLoopCallBack(
            [at] {
                if (ItemFlyStar* fly = ItemFlyStar::Create(at.x, at.y, at.z)) fly->SetInit(nullptr);
            },
            LayerControl::newSceneObject, n, kStarCycle, 0, {});
    }
    DispathMethod::dispathEvent("ItemTopBarEventQuickTime");
}

void Data::PigAwardData() {
    m_showPigGold = Pig_Gold();
    SetPig_Gold(AddClamped(Pig_Gold(), OtherSettings().m_lvlAwardPig));
}

void Data::ShowWin(float _delay) {
    const int entry = m_levelEntry;
    DelayFunction::Static_RunFunctionForSeconds(
        [this, entry] {
            if (!IsLevelEntry(entry)) return;
            const bool chestDue = isReadyLevelChestBox();
            if (chestDue) PanelWaiting::Create(kLevelChestBlockerKey, 4.5f);
            SetLevelChestBoxIndex(AddClamped(LevelChestBoxIndex(), 1));
            PanelWin* win = PanelWin::Create();
            if (!win) return;
            if (chestDue) {
                const int index = LevelChestBoxIndex();
                win->SetInitBar2([index] { OpenLevelChests(index); });
            } else {
                win->SetInitBar();
            }
        },
        &Object(), _delay);
}

void Data::GameFail() {
    CheckGiftPointIOpen(6);
    ShowFail();
}

void Data::ShowFail() {
    if (PanelFail* fail = PanelFail::Create()) fail->SetInit();
}

// The last target may have been completed while the level stood failed, when the win test does not
// run; it runs again here, or the continued level could never be won.
void Data::ContinueGame() {
    const LevelInfo* row = LevelMapInfo::getLevelInfo(LevelIndex());
    const int half = row ? row->m_time / 2 : 0;
    if (LeftSeconds() < static_cast<float>(half)) ChangeLeftSeconds(static_cast<float>(half));
    gameState = GameState::game;
    DoJudgeGame();
}

void Data::DoTimeChange(float _time) {
    float v = LeftSeconds() + _time;
    if (v <= 0) v = 0;
    if (CurrLevel && v > static_cast<float>(CurrLevel->m_time)) v = static_cast<float>(CurrLevel->m_time);
    ChangeLeftSeconds(v);
}

// The level timer is stopped too: it would otherwise run out while the player is leaving and open
// the fail panel over the main menu. The entry serial moves on, so no timed step of the level
// outlives it.
void Data::CleanData() {
    ++m_levelEntry;
    DispathMethod::dispathEvent("ItemTopBarEventQuickTime");
    DestoryObj();
    m_IceOn = false;
    m_Skill1On = false;
    m_isDown = false;
    CleanAllCells();
}

}  // namespace velmora
