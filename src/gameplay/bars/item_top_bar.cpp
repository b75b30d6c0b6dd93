/*
 * Drives the level timer's display and outcome through an ItemTimeSecond. A message with the
 * seconds starts the countdown, each change of the time left rewrites the label, and reaching zero
 * fails the level. Other messages stop the countdown or flash the sign for added time. SetInit
 * hands the origin of the bonus stars to Data.
 */
#include "gameplay/bars/item_top_bar.h"

#include <cmath>

#include "common/scene/show_hide.h"
#include "common/text/time_texts.h"
#include "core/layers/layer_control.h"
#include "engine/scene/world.h"
#include "gameplay/level/data.h"
#include "ui/dialogs/panel_pause.h"

namespace velmora {
namespace {

constexpr float kFlashSeconds = 1.5f;

}  // namespace

void ItemTopBar::Describe(TypeBuilder<ItemTopBar>& type) {
    type.Field("m_pos", &ItemTopBar::m_pos)
        .Field("time", &ItemTopBar::time)
        .Field("m_Targetpos", &ItemTopBar::m_Targetpos)
        .Field("m_Combopos", &ItemTopBar::m_Combopos)
        .Field("_timeFlyPos", &ItemTopBar::_timeFlyPos)
        .Field("_timeSecond", &ItemTopBar::_timeSecond)
        .Field("_objTx", &ItemTopBar::_objTx)
        .Handler("Btn_Pause", &ItemTopBar::Btn_Pause)
        .Handler("Btn_Close", &ItemTopBar::Btn_Close);
}

ItemTopBar* ItemTopBar::Create() {
    ItemTopBar* made = Instantiate(LayerControl::LayerWindowUI);
    i = made;
    return made;
}

void ItemTopBar::DestroyInstance() {
    if (ItemTopBar* live = i.Get()) World::Current().Destroy(live->Object());
}

void ItemTopBar::SetInit() {
    Data::i()->m_TimePos = m_pos;
}

void ItemTopBar::Btn_Pause() {
    // Until Data marks the level as ready for help, this button opens no pause dialog.
    if (!Data::i()->isHelp) return;
    ClickSound();
    if (PanelPause* pause = PanelPause::Create()) pause->SetInit();
}

void ItemTopBar::Btn_Close() {
    ClickSound();
    Close();
}

void ItemTopBar::RegistEvent() {
    const std::string group = EventGroup();
    DispathMethod::registerEvent2(group, "ItemTopBarEventCDTime", {this, &ItemTopBar::OnCDTime});
    DispathMethod::registerEvent2(group, "ItemTopBarEventQuickTime", {this, &ItemTopBar::OnQuickTime});
    DispathMethod::registerEvent2(group, "EveentTimeUpdate", {this, &ItemTopBar::OnTimeUpdate});
}

void ItemTopBar::RemoveEvent() {
    DispathMethod::removeEvent2(EventGroup());
}

void ItemTopBar::RefreshText(float leftTime) {
    Commonfun::SetLabel(time, Commonfun::IntChooseTime2(static_cast<int>(std::trunc(leftTime))));
}

void ItemTopBar::TimeUp() {
    Data::i()->GameFail();
}

void ItemTopBar::OnCDTime(const std::any& obj) {
    // Only an exact int is accepted: a float in the message gives null here and the timer stays as
    // it was.
    const int* seconds = std::any_cast<int>(&obj);
    if (!_timeSecond || !seconds) return;
    // Sending 60 shows 60 and, if nothing holds the level, 59 at once, because the countdown takes
    // its first step inside this call. The final true lets a freeze hold it.
    _timeSecond->StartTimeSecond(static_cast<float>(*seconds), 1, {this, &ItemTopBar::TimeUp},
                                 {this, &ItemTopBar::RefreshText}, true);
}

void ItemTopBar::OnQuickTime(const std::any& /*obj*/) {
    // Stopping skips TimeUp, so the level does not fail, and the time left is kept.
    if (_timeSecond) _timeSecond->StopTimeSecond();
}

void ItemTopBar::OnTimeUpdate(const std::any& /*obj*/) {
    Commonfun::SetActive(true, _objTx);
    DelayFunction::Static_RunFunctionForSeconds({this, &ItemTopBar::HideFlash}, &Object(), kFlashSeconds);
}

void ItemTopBar::HideFlash() {
    Commonfun::SetActive(false, _objTx);
}

}  // namespace velmora
