/*
 * Shows the piggy bank taking in the gold of a win and then passes on to the win dialog. `SetInit`
 * draws the state before the win from `m_showPigGold` and animates the label and the bar up to
 * `Pig_Gold`; a bank that already showed full gets a fixed "FULL" and a full bar instead. In both
 * cases a timer bound to the panel's object calls `HandOver`, which asks for the win dialog and
 * closes the panel. The bank's gold is only read here, not changed.
 */
#include "ui/rewards/pig_win_panel.h"

#include "common/text/time_texts.h"
#include "common/widgets/widget_setters.h"
#include "content/settings/settings_assets.h"
#include "core/animation/counter_animations.h"
#include "core/animation/rotation_animations.h"
#include "core/layers/layer_control.h"
#include "core/playback/skeleton_playback.h"
#include "engine/ui/canvas_effects.h"
#include "gameplay/bars/item_bottom_bar.h"
#include "gameplay/bars/item_top_bar.h"
#include "gameplay/level/data.h"
#include "platform/analytics/game_events.h"

namespace velmora {
namespace {

constexpr float kPiggyScale = 1.5f;
constexpr float kRollDelay = 1;
constexpr float kRollTime = 0.5f;
constexpr float kBarTime = 0.8f;
constexpr float kHandOver = 2;
constexpr float kWinDelay = 0.1f;

float BankShare(int gold) {
    const ConfigOther* config = ConfigOther::i();
    // Without a config or with a limit of 0 or less the bar counts as full, which also avoids a
    // division by zero. Otherwise 300 gold against a limit of 1200 gives 0.25. The cast comes
    // before the division, as whole numbers would give 0.
    if (!config || config->m_pigPer2 <= 0) return 1;
    return static_cast<float>(gold) / static_cast<float>(config->m_pigPer2);
}

// The piggy is drawn on the panel's canvas.
void BuildPiggy(SceneObject* parent, std::vector<int> animations) {
    if (!parent) return;
    SkeletonPlayer& piggy =
        MySpine::Create(*parent, "SpinePiggy", false, kPiggyScale, {}, {}, std::move(animations));
    // The piggy is decoration and must not catch presses meant for what lies under it.
    piggy.Object().AddComponent<CanvasSkeleton>().raycastTarget = false;
}

// Does nothing when either the object or the new parent is gone.
void MoveUnder(SceneObject* object, const Ref<SceneObject>& parent) {
    if (object && parent) object->SetParent(parent.Get(), true);
}

}  // namespace

void PanelPigWin::Describe(TypeBuilder<PanelPigWin>& type) {
    type.Field("m_pigParent", &PanelPigWin::m_pigParent)
        .Field("m_light", &PanelPigWin::m_light)
        .Field("m_bar", &PanelPigWin::m_bar)
        .Field("TextPig", &PanelPigWin::TextPig)
        .Handler("Btn_Close", &PanelPigWin::Btn_Close);
}

PanelPigWin* PanelPigWin::Create() {
    PanelPigWin* made = Instantiate(LayerControl::UI3D);
    i = made;
    return made;
}

void PanelPigWin::SetInit() {
    // A bar that does not exist at the moment is passed over.
    if (ItemTopBar* top = ItemTopBar::i.Get()) MoveUnder(&top->Object(), LayerControl::LayerGameUI);
    if (ItemBottomBar* bottom = ItemBottomBar::i.Get())
        MoveUnder(&bottom->Object(), LayerControl::LayerGameUI);
    LogEventGold::Home_Frame_Open("GoldPigWin", "Initiative");
    if (SceneObject* light = m_light.Get())
        AniRatAngle::Create(*light, 0.0f, 0.0f, 360.0f, 4.0f, 0.0f, Delegate<void()>{}, nullptr, true);

    Data& data = *Data::i();
    SceneObject* pig = m_pigParent.Get();
    if (data.isPiggyShowFull()) {
        BuildPiggy(pig, {2, 1});
        Commonfun::SetLabel(TextPig, std::string("FULL"));
        FillBar(1);
    } else {
        Commonfun::SetLabel(TextPig, Commonfun::Num2String(data.m_showPigGold));
        BuildPiggy(pig, {2, 0});
        if (Label* label = TextPig.Get()) {
            // The label rolls from the old amount to the new one, waiting 1 s and then taking 0.5
            // s. `RollEnded` runs last, so its "FULL" is not overwritten by the roll.
            AniRollInt::Create(*label, data.m_showPigGold, data.Pig_Gold(), kRollTime, kRollDelay,
                               Delegate<void()>{this, &PanelPigWin::RollEnded});
        }
        // Sets the old level at once. The progress below begins after 1 s, and until then the bar
        // would show whatever level the template has.
        FillBar(BankShare(data.m_showPigGold));
        DelayFunction::static_ProgressFunction({this, &PanelPigWin::FillBar}, {}, Ref<SceneObject>(Object()),
                                               BankShare(data.m_showPigGold), BankShare(data.Pig_Gold()),
                                               kBarTime, kRollDelay);
    }
    // The timing depends on the constants above: the roll ends at 1.5 s and the bar at 1.8 s, so
    // the hand-over at 2 s cuts neither short. Longer animations need a later `kHandOver`.
    DelayFunction::Static_RunFunctionForSeconds({this, &PanelPigWin::HandOver}, Ref<SceneObject>(Object()),
                                                kHandOver);
}

void PanelPigWin::RollEnded() {
    const ConfigOther* config = ConfigOther::i();
    // Only an amount exactly equal to the limit turns the label to "FULL"; with any other the
    // rolled number stays.
    if (config && Data::i()->Pig_Gold() == config->m_pigPer2)
        Commonfun::SetLabel(TextPig, std::string("FULL"));
}

void PanelPigWin::FillBar(float value) {
    Commonfun::SetFillAmount(m_bar, value);
}

void PanelPigWin::HandOver() {
    // A panel already closing does not bring up the win dialog.
    if (IsClosing()) return;
    Data::i()->ShowWin(kWinDelay);
    Close();
}

void PanelPigWin::Btn_Close() {
    ClickSound();
    Close();
}

}  // namespace velmora
