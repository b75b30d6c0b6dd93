/*
 * Shows and drains the combo bar in answer to four messages, while the count itself is kept in
 * Data. A combo message restarts the drain from full, and the drain's completion calls End, which
 * closes the combo. Pause stores the fill and resume drains on from it.
 */
#include "gameplay/bars/item_combo.h"

#include <fmt/format.h>

#include "common/widgets/widget_setters.h"
#include "content/settings/settings_assets.h"
#include "core/animation/scale_animations.h"
#include "core/animation/widget_animations.h"
#include "core/events/message_dispatcher.h"
#include "gameplay/level/data.h"

namespace velmora {
namespace {

constexpr const char* kGroup = "ItemComboEventGroup";
constexpr float kPulseSeconds = 0.4f;
constexpr float kPulseScale = 1.4f;

float ComboSeconds() {
    const ConfigTime* times = ConfigTime::i();
    return times ? times->m_comboDur : 0;
}

}  // namespace

void ItemCombo::Describe(TypeBuilder<ItemCombo>& type) {
    type.Field("m_Des", &ItemCombo::m_Des)
        .Field("m_Bar", &ItemCombo::m_Bar)
        .Handler("Btn_Close", &ItemCombo::Btn_Close);
}

void ItemCombo::SetInit() {
    Object().SetActive(false);
}

void ItemCombo::Btn_Close() {
    Commonfun::PlayAudio(1);
    PanelClose();
}

void ItemCombo::RegistEvent() {
    DispathMethod::registerEvent2(kGroup, "ItemComboEventCombo", {this, &ItemCombo::OnCombo});
    DispathMethod::registerEvent2(kGroup, "ItemComboEventHide", {this, &ItemCombo::OnHide});
    DispathMethod::registerEvent2(kGroup, "ItemComboEventPause", {this, &ItemCombo::OnPause});
    DispathMethod::registerEvent2(kGroup, "ItemComboEventResume", {this, &ItemCombo::OnResume});
}

void ItemCombo::RemoveEvent() {
    DispathMethod::removeEvent2(kGroup);
}

bool ItemCombo::Shown() const {
    return Object().ActiveSelf();
}

void ItemCombo::Drain(float from, float seconds) {
    if (!m_Bar) return;
    // The old drain goes first: left running, it would fight the new one over the same fill and
    // could call End while the combo is still alive.
    AniBase::Shop<AniImageFill>(m_Bar->Object());
    AniImageFill::Create(*m_Bar, from, 0.0f, seconds, 0.0f, Delegate<void()>{this, &ItemCombo::End});
}

void ItemCombo::OnCombo(const std::any& /*obj*/) {
    Object().SetActive(true);
    Drain(1, ComboSeconds());
    if (m_Des) {
        const ConfigCurve* curves = ConfigCurve::i();
        AniBase::Shop<AniScale>(m_Des->Object());
        AniScale::Create(m_Des->Object(), 1.0f, kPulseScale, kPulseSeconds, 0.0f, Delegate<void()>{},
                         curves ? &curves->m_06 : nullptr);
    }
    Commonfun::SetLabel(m_Des, fmt::format("combo x {0}", Data::i()->m_combo));
}

void ItemCombo::End() {
    Data& data = *Data::i();
    // The length is stored before the reset below; swapped, each entry would read 0.
    data.m_listCombos.push_back(data.m_combo);
    _nowPer = 0;
    data.m_combo = 0;
    Object().SetActive(false);
}

// Hides the meter without closing the combo: nothing is added to m_listCombos and m_combo keeps
// its value.
void ItemCombo::OnHide(const std::any& /*obj*/) {
    if (m_Bar) AniBase::Shop<AniImageFill>(m_Bar->Object());
    _nowPer = 0;
    Object().SetActive(false);
}

void ItemCombo::OnPause(const std::any& /*obj*/) {
    if (!Shown() || !m_Bar) return;
    _nowPer = m_Bar->fillAmount;
    AniBase::Shop<AniImageFill>(m_Bar->Object());
}

void ItemCombo::OnResume(const std::any& /*obj*/) {
    if (!Shown() || _nowPer <= 0) return;
    // The time shrinks with the fill, so the bar keeps its speed: with a window of 4 s and a fill
    // of 0.25, the rest drains in 1 s.
    Drain(_nowPer, ComboSeconds() * _nowPer);
}

}  // namespace velmora
