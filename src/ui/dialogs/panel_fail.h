#pragma once

#include "engine/ui/graphics.h"
#include "platform/ads/advertising.h"
#include "ui/panels/panel.h"

namespace velmora {

// The dialog at time-up: revive by video (from a stock that refills after a wait) or for gold, gold
// for a video, replay, or home.
class PanelFail : public Panel<PanelFail> {
public:
    Ref<Label> m_AdCount;
    Ref<Label> m_resurgence;
    Ref<Label> CD;  // its parent is the countdown row
    Ref<SceneObject> pos;

    static void Describe(TypeBuilder<PanelFail>& type);

    // Removes the waiting blocker and makes the dialog under the window layer.
    static PanelFail* Create();
    void SetInit();

    void Btn_AdContinue();
    void Btn_GoldContinue();
    void ReTryQuickClick();
    void Btn_Replay();
    void Btn_AdsGold();
    void Btn_Home();
    void AdCallBack(AdResult result);
    void AdCallBack2(AdResult result);
    // Closes the dialog and resumes the level with time on the clock.
    void ContinueGame();

    void RegistEvent() override;
    void RemoveEvent() override;
};

}  // namespace velmora
