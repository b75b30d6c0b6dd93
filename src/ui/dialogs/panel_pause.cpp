/*
 * Runs one dialog in two forms that share the sound, music and vibration switches, plus a small
 * time-up offer. SetInit shows the m_model2 buttons and SetInit2 hides them; InLevel reads that
 * same active state to tell the forms apart, so one of the two must run after Create. Registering
 * raises IsPausePanelOn and pauses the combo in either form. RemoveEvent lowers the flag, but the
 * combo's resume message is sent by the Resume and Close buttons.
 */
#include "ui/dialogs/panel_pause.h"

#include "content/save/local_data.h"
#include "core/layers/layer_control.h"
#include "gameplay/bars/item_top_bar.h"
#include "platform/ads/advertising.h"
#include "platform/analytics/game_events.h"
#include "ui/dialogs/local_placement.h"
#include "ui/loading/panel_loading_level.h"
#include "ui/shop/panel_life.h"

namespace velmora {

namespace {

constexpr float kBonusSeconds = 60;

void Send(std::string_view message) {
    DispathMethod::dispathEvent(message);
}

}  // namespace

void PanelPause::Describe(TypeBuilder<PanelPause>& type) {
    type.Field("m_sounds", &PanelPause::m_sounds)
        .Field("m_bgms", &PanelPause::m_bgms)
        .Field("m_vibrates", &PanelPause::m_vibrates)
        .Field("m_model2", &PanelPause::m_model2)
        .Field("m_Setting", &PanelPause::m_Setting)
        .Field("m_title", &PanelPause::m_title)
        .Handler("Btn_Sound", &PanelPause::Btn_Sound)
        .Handler("Btn_BGM", &PanelPause::Btn_BGM)
        .Handler("Btn_Vibrate", &PanelPause::Btn_Vibrate)
        .Handler("Btn_Home", &PanelPause::Btn_Home)
        .Handler("ReTryQuickClick", &PanelPause::ReTryQuickClick)
        .Handler("Btn_Resume", &PanelPause::Btn_Resume)
        .Handler("Btn_Close", &PanelPause::Btn_Close);
}

PanelPause* PanelPause::Create() {
    return Instantiate(LayerControl::LayerWindowUI);
}

void PanelPause::RegistEvent() {
    Panel::RegistEvent();
    Data::i()->IsPausePanelOn = true;
    Send("ItemComboEventPause");
    if (AdmobManager* ads = AdmobManager::Instance.Get()) ads->HideBanner();
}

void PanelPause::RemoveEvent() {
    Panel::RemoveEvent();
    // Data is checked here, unlike in RegistEvent, so that removal works even when there is no
    // Data left.
    if (Data* data = Data::i()) data->IsPausePanelOn = false;
    if (InLevel()) Fun::ShowBanner();
}

// ActiveSelf looks at the object's own switch, which SetInit and SetInit2 set.
bool PanelPause::InLevel() const {
    return m_model2 && m_model2->ActiveSelf();
}

void PanelPause::SetInit() {
    InitShow();
    if (m_model2) m_model2->SetActive(true);
    if (m_title) m_title->text = "Paused";
    LogEventGold::Game_Pause();
    if (m_Setting) m_Setting->SetSize({906, 906});
    dialogs::PlaceLocal(Object(), {0, 0, 0});
}

void PanelPause::SetInit2() {
    InitShow();
    if (m_model2) m_model2->SetActive(false);
    if (m_title) m_title->text = "Settings";
    // Without the row of buttons the frame needs 480 units of height instead of 906, and the
    // dialog sits 100 lower.
    if (m_Setting) m_Setting->SetSize({906, 480});
    dialogs::PlaceLocal(Object(), {0, -100, 0});
}

// Turns each saved setting into the index of the look to show. The switch handlers call it after
// every change, so the picture follows the stored value.
void PanelPause::InitShow() {
    Commonfun::ShowItem(m_sounds, LocalData::IsSound() ? 1 : 0);
    Commonfun::ShowItem(m_bgms, LocalData::isMusic() ? 1 : 0);
    Commonfun::ShowItem(m_vibrates, LocalData::IsVibrate() ? 1 : 0);
}

void PanelPause::Btn_Sound() {
    ClickSound();
    // The setting is stored before the message goes out, so a listener that reads it finds the new
    // value.
    LocalData::SetIsSound(!LocalData::IsSound());
    Send("AudioControlSound");
    InitShow();
}

void PanelPause::Btn_BGM() {
    ClickSound();
    LocalData::SetisMusic(!LocalData::isMusic());
    Send("AudioControlBGM");
    InitShow();
}

void PanelPause::Btn_Vibrate() {
    ClickSound();
    LocalData::SetIsVibrate(!LocalData::IsVibrate());
    InitShow();
}

void PanelPause::Btn_Home() {
    if (IsClosing()) return;
    ClickSound();
    Fun::ShowInterstitial(InterstitialType::AdPausedInterstitial);
    PanelLoadingLevel::EntryHome();
    LogEventGold::LevelQuit("1");
    LogEventItem::Energy_Use();
    LogEventGold::Game_Pause_Close("Home");
    World::Current().Destroy(Object());
}

void PanelPause::ReTryQuickClick() {
    Throttled(&PanelPause::Btn_Replay);
}

// Checks energy before anything else: a refused replay opens Panellife, requests no interstitial
// and leaves the pause open. With energy left or free energy running, the level restarts first and
// then the dialog closes.
void PanelPause::Btn_Replay() {
    if (IsClosing()) return;
    ClickSound();
    Data& data = *Data::i();
    if (data.Power() <= 0 && !data.isfreePower()) {
        if (Panellife* life = Panellife::Create()) life->SetInit();
        return;
    }
    Fun::ShowInterstitial(InterstitialType::AdPausedInterstitial);
    data.commonreason = reason::LevelUsed;
    data.SetPower(data.Power() - 1);
    LogEventGold::Game_Pause_Close("Replay");
    dialogs::RestartCurrentLevel();
    Close();
}

void PanelPause::Btn_Resume() {
    ClickSound();
    if (IsClosing()) return;
    Send("ItemComboEventResume");
    Close();
}

// In a level the close button resumes like Resume: otherwise the combo meter and the shake's cooldown
// would stay paused for the rest of the level.
void PanelPause::Btn_Close() {
    ClickSound();
    if (IsClosing()) return;
    if (InLevel()) Send("ItemComboEventResume");
    Close();
}

// --- the time-up offer ---

void PanelTimeIsUp::Describe(TypeBuilder<PanelTimeIsUp>& type) {
    type.Handler("Btn_Continue", &PanelTimeIsUp::Btn_Continue)
        .Handler("Btn_Close", &PanelTimeIsUp::Btn_Close);
}

PanelTimeIsUp* PanelTimeIsUp::Create() {
    return Instantiate(LayerControl::LayerWindowUI);
}

// Adds to the time left rather than setting it, so 5 seconds become 65. The message follows the
// addition so that its listeners can read the raised time.
void PanelTimeIsUp::Btn_Continue() {
    ClickSound();
    if (IsClosing()) return;
    if (ItemTopBar* top = ItemTopBar::i.Get()) {
        if (ItemTimeSecond* timer = top->_timeSecond.Get()) timer->_leftSecond += kBonusSeconds;
    }
    Send("ItemUpdataLevelTimeUpdata");
    Close();
}

void PanelTimeIsUp::Btn_Close() {
    ClickSound();
    Close();
}

}  // namespace velmora
