#pragma once

#include <vector>

#include "engine/ui/graphics.h"
#include "engine/ui/rect_layout.h"
#include "platform/ads/advertising.h"
#include "ui/panels/panel.h"
#include "ui/widgets/small_widgets.h"

namespace velmora {

// The multiplier strip of the win dialog: a pointer sweeps across zones, each with its multiplier,
// until the player's video stops it.
class ItemPointVedio : public Component {
public:
    std::vector<float> _listPer;   // zone thresholds on the pointer's local x, ascending
    std::vector<int> _listBeishu;  // the multiplier of each zone; index 6 is the zone past the last threshold
    Ref<Label> txtBeishu;
    Ref<SceneObject> objPoint;
    bool IsStop = false;
    int m_beishu = 1;

    static void Describe(TypeBuilder<ItemPointVedio>& type);
    void OnFirstFrame() override;
    void OnUpdate() override;

    // The multiplier under the pointer now; 1 while either list is empty.
    int GetPointIdx() const;
    // Freezes the pointer where it is and keeps that multiplier.
    void StopMove();

private:
    void ShowBeishu();
};

// The dialog after a won level: its stars, the multiplier video, the level-chest progress, Next and
// Home. At most one lives, in `i`.
class PanelWin : public Panel<PanelWin> {
public:
    static inline Ref<PanelWin> i;

    Ref<Image> m_bar;
    Ref<Label> barDes;
    Ref<SceneObject> hide;  // every button of the dialog; hidden while the level chest opens
    Ref<Label> DDes;
    Ref<ItemPointVedio> ItemPoint;
    Ref<Image> ImgNext;
    Ref<RectLayout> ImgBg;
    Ref<SceneObject> m_pos;
    bool _hasClickDouble = false;
    Ref<SceneObject> m_light;
    Ref<SceneObject> button;
    Ref<SceneObject> StarUI;
    Ref<CanvasGroup> m_doubleLook;  // the multiply button, faded once its one use is spent
    Ref<SceneObject> ObjSkin;
    Ref<Image> ImgSkin;
    Ref<Label> TxtSkin;
    Ref<OnClickShield> m_shield;  // takes the touches while the buttons pop in

    static void Describe(TypeBuilder<PanelWin>& type);

    // Lifts the in-level bars under the game layer, hides the banner, and makes the dialog under UI3D.
    static PanelWin* Create();
    static void DestroyInstance();

    // The opening of a win that completes no level chest.
    void SetInitBar();
    // The opening of a win that completes a level chest; `fun` opens the chest once the dialog settled.
    void SetInitBar2(Delegate<void()> fun);
    // What both openings share.
    void SetInit();
    // The layout with the multiplier strip from the level that offers it on, without it before.
    void RefreshPointVedio();
    void end();
    void ShowSkinInfo() {}

    void Btn_Home();
    void NextQuickClick();
    void Btn_NextLevel();
    void OnVedioDouble();
    void AdCallBack(AdResult result);

    void RemoveEvent() override;
    void OnDestroyed() override;

private:
    void SettleUnderWindow();
    void SettleAndOpenChest();

    Delegate<void()> openChest_;
    int barFrom_ = 0;  // the figures that `end` shows
    int barTo_ = 0;
};

}  // namespace velmora
