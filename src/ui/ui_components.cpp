/*
 * Fills the component registry for the interface, one call for each class, under a string equal to
 * the class name. The calls are grouped by the part of the interface they serve. Nothing is
 * created here; a class has to be entered before a template that names it can be built.
 */
#include "ui/ui_components.h"

#include "core/screen/canvas_width.h"
#include "engine/scene/fields.h"
#include "ui/home/panel_home.h"
#include "ui/loading/panel_loading.h"
#include "ui/loading/panel_loading_level.h"
#include "ui/loading/panel_waiting.h"
#include "ui/pages/menu_bars.h"
#include "ui/pages/panel_main_scroll_view.h"
#include "ui/rank/panel_rank.h"
#include "ui/screen/screen_fit.h"
#include "ui/widgets/small_widgets.h"

namespace velmora {

void RegisterInterfaceComponents() {
    RegisterComponent<PanelLoading>("PanelLoading");
    RegisterComponent<PanelLoadingLevel>("PanelLoadingLevel");
    RegisterComponent<PanelWaiting>("PanelWaiting");

    RegisterComponent<PanelMainScrollView>("PanelMainScrollView");
    RegisterComponent<MainPageMoveTarget>("MainPageMoveTarget");
    RegisterComponent<MainPageMove>("MainPageMove");
    RegisterComponent<CommonChooseMove>("CommonChooseMove");
    RegisterComponent<ItemHomeBottomBar>("ItemHomeBottomBar");
    RegisterComponent<ItemHomeTopBar>("ItemHomeTopBar");

    RegisterComponent<PanelHome>("PanelHome");
    RegisterComponent<ItemStarChest>("ItemStarChest");
    RegisterComponent<ItemLeveChest>("ItemLeveChest");
    RegisterComponent<ItemPiggy>("ItemPiggy");
    RegisterComponent<ItemHomeGift>("ItemHomeGift");
    // Gold, power and total star each have two classes whose names differ only by the ending
    // `Create`, so a class paired with the other's string would still compile.
    RegisterComponent<ItemGold>("ItemGold");
    RegisterComponent<ItemPower>("ItemPower");
    RegisterComponent<ItemTotalStar>("ItemTotalStar");
    RegisterComponent<ItemGoldCreate>("ItemGoldCreate");
    RegisterComponent<ItemPowerCreate>("ItemPowerCreate");
    RegisterComponent<ItemTotalStarCreate>("ItemTotalStarCreate");

    RegisterComponent<PanelRank>("PanelRank");
    RegisterComponent<ItemRank>("ItemRank");
    RegisterComponent<ItemRankMyself>("ItemRankMyself");

    RegisterComponent<CanvasWidth>("CanvasWidth");
    RegisterComponent<BackgroundFullScreen>("BackgroundFullScreen");
    RegisterComponent<BGLimitFull>("BGLimitFull");
    RegisterComponent<CanvasFullScreen>("CanvasFullScreen");
    RegisterComponent<CanvasFullScreenSafe>("CanvasFullScreenSafe");
    RegisterComponent<SizeDeltaFull>("SizeDeltaFull");
    RegisterComponent<UGUISize>("UGUISize");
    RegisterComponent<ScreenZero>("ScreenZero");

    // The small first letters of this entry and the next belong to the class names and are kept in
    // the strings.
    RegisterComponent<maskClickRect>("maskClickRect");
    RegisterComponent<clickOver>("clickOver");
    RegisterComponent<MyDrag>("MyDrag");
    RegisterComponent<OnPointerUpDown>("OnPointerUpDown");
    // The one entry with two types. OnButtonScale has DownEvent and UpEvent lists as
    // OnPointerUpDown does, but runs them after its scaling instead of at once.
    RegisterComponent<OnButtonScale, OnPointerUpDown>("OnButtonScale");
    RegisterComponent<OnClickShield>("OnClickShield");
    RegisterComponent<ChooseOption>("ChooseOption");
    RegisterComponent<PanelBlackMask>("PanelBlackMask");
    RegisterComponent<ParentMoveUp>("ParentMoveUp");
    RegisterComponent<UIBatches>("UIBatches");
    // UIBatches adds this one itself, to the placeholder it leaves behind.
    RegisterComponent<UIBatchesBackUp>("UIBatchesBackUp");
    RegisterComponent<ScrollViewHelper>("ScrollViewHelper");
    // Also added at run time, by its own Create, to the window layer.
    RegisterComponent<ScrollGold>("ScrollGold");
}

}  // namespace velmora
