/*
 * Pays the piggy bank's gold out to the player. `SetInit` only sets the look of the button, while
 * `Btn_Buy` asks `isPiggyCanBuy` anew at the press and then leaves the transfer and the closing to
 * `GetPigAward`. The amounts live in `Data`, so the panel keeps no copy of them.
 */
#include "ui/rewards/piggy_bank_panel.h"

#include "common/widgets/widget_setters.h"
#include "core/layers/layer_control.h"
#include "gameplay/level/data.h"
#include "platform/analytics/game_events.h"
#include "ui/shop/closing.h"
#include "ui/toasts/toask.h"

namespace velmora {

void PanelPiggyBank::Describe(TypeBuilder<PanelPiggyBank>& type) {
    type.Field("Btn", &PanelPiggyBank::Btn)
        .Field("des", &PanelPiggyBank::des)
        .Handler("Btn_Buy", &PanelPiggyBank::Btn_Buy)
        .Handler("Btn_Close", &PanelPiggyBank::Btn_Close);
}

PanelPiggyBank* PanelPiggyBank::Create() {
    PanelPiggyBank* made = Instantiate(LayerControl::LayerWindowUI);
    i = made;
    return made;
}

void PanelPiggyBank::SetInit() {
    LogEventGold::Home_Frame_Open("GoldPig", "Click");
    if (!Data::i()->isPiggyCanBuy()) {
        // Graying changes the look only; a press still reaches `Btn_Buy`, which answers with a
        // toast.
        Commonfun::SetImageGray(Btn, true);
        Commonfun::SetTMPGray(des, true);
    }
}

void PanelPiggyBank::Btn_Buy() {
    ClickSound();
    if (IsClosing()) return;
    if (!Data::i()->isPiggyCanBuy()) {
        Toask::Show(11);
        return;
    }
    GetPigAward();
}

// Does not ask whether the bank holds enough; that is up to the caller, as `Btn_Buy` does.
void PanelPiggyBank::GetPigAward() {
    if (IsClosing()) return;
    Data& data = *Data::i();
    // Set ahead of `SetGold`, so that the reason is in place when the gold changes.
    data.commonreason = reason::Piggy;
    // The bank has to be added before it is emptied: 500 gold and a bank of 1200 make 1700, while
    // the other order would add 0.
    data.SetGold(data.Gold() + data.Pig_Gold());
    data.SetPig_Gold(0);
    Toask::Show(15);
    DispathMethod::dispathEvent("ItemUpdataPigGoldUpdata");
    CloseForGood(*this);
}

void PanelPiggyBank::Btn_Close() {
    ClickSound();
    if (!IsClosing()) CloseForGood(*this);
}

}  // namespace velmora
