// Stand-ins for operations of other areas that the level calls and that have not landed yet.
#include "gameplay/bars/item_bottom_bar.h"
#include "gameplay/bars/item_fly_star.h"
#include "gameplay/bars/item_top_bar.h"
#include "gameplay/field/cell3d.h"
#include "gameplay/field/game3d.h"
#include "gameplay/level/data.h"
#include "ui/dialogs/panel_fail.h"
#include "ui/dialogs/panel_win.h"
#include "ui/guide/panel_guide.h"
#include "ui/loading/panel_waiting.h"
#include "ui/rewards/chest_panel.h"
#include "ui/rewards/pig_win_panel.h"
#include "ui/rewards/skin_unlock_panel.h"
#include "ui/toasts/toask.h"

namespace velmora {

// awaiting: Cell3D (field)
Cell3D* Cell3D::Create(SceneObject* /*parent*/) {
    return nullptr;
}
// awaiting: Cell3D (field)
void Cell3D::SetInit(int id, int /*_idx*/) {
    m_id = id;
    m_state = CellState::Normal;
}
// awaiting: Cell3D (field)
void Cell3D::OnChooseFail() {}
// awaiting: Cell3D (field)
void Cell3D::DoFallInHoll() {}
// awaiting: Game3D (field)
void Game3D::StartGame() {}
// awaiting: Game3D (field)
void Game3D::LevaeGame() {}

// awaiting: ItemBottomBar (bars)
ItemBottomBar* ItemBottomBar::Create() {
    return nullptr;
}
// awaiting: ItemBottomBar (bars)
void ItemBottomBar::DestroyInstance() {}
// awaiting: ItemBottomBar (bars)
void ItemBottomBar::SetInit() {}
// awaiting: ItemTimeSecond (bars)
void ItemTimeSecond::TimeChange(float value) {
    _leftSecond = value;
}
// awaiting: ItemTimeSecond (bars)
int ItemTimeSecond::LeftTime() const {
    return _leftSecond > 0 ? static_cast<int>(_leftSecond) : 0;
}
// awaiting: ItemTopBar (bars)
ItemTopBar* ItemTopBar::Create() {
    return nullptr;
}
// awaiting: ItemTopBar (bars)
void ItemTopBar::DestroyInstance() {}
// awaiting: ItemTopBar (bars)
void ItemTopBar::SetInit() {}
// awaiting: ItemFlyStar (bars)
ItemFlyStar* ItemFlyStar::Create(Transform& /*from*/) {
    return nullptr;
}
// awaiting: ItemFlyStar (bars)
ItemFlyStar* ItemFlyStar::Create(float /*x*/, float /*y*/, float /*z*/) {
    return nullptr;
}
// awaiting: ItemFlyStar (bars)
void ItemFlyStar::SetInit(Transform* /*target*/) {}
// awaiting: Data's special pieces (bars)
void Data::CreateObs() {}

// awaiting: PanelGuide (dialogs)
PanelGuide* PanelGuide::Create() {
    return nullptr;
}
// awaiting: PanelGuide (dialogs)
void PanelGuide::SetInit(int /*step*/) {}
// awaiting: Toask (dialogs)
void Toask::Show(int /*id*/) {}
// awaiting: PanelWin (dialogs)
PanelWin* PanelWin::Create() {
    return nullptr;
}
// awaiting: PanelWin (dialogs)
void PanelWin::SetInitBar() {}
// awaiting: PanelWin (dialogs)
void PanelWin::SetInitBar2(Delegate<void()> /*fun*/) {}
// awaiting: PanelFail (dialogs)
PanelFail* PanelFail::Create() {
    return nullptr;
}
// awaiting: PanelFail (dialogs)
void PanelFail::SetInit() {}

// awaiting: PanelWaiting (uiframe)
void PanelWaiting::Create(int /*key*/, float /*delay*/) {}
// awaiting: PanelWaiting (uiframe)
void PanelWaiting::DestoryKey(int /*key*/) {}
// awaiting: PanelWaiting (uiframe)
void PanelWaiting::DestoryForce() {}

// awaiting: PanelPigWin (shop)
PanelPigWin* PanelPigWin::Create() {
    return nullptr;
}
// awaiting: PanelPigWin (shop)
void PanelPigWin::SetInit() {}
// awaiting: PanelBaoxiang (shop)
PanelBaoxiang* PanelBaoxiang::Create() {
    return nullptr;
}
// awaiting: PanelBaoxiang (shop)
void PanelBaoxiang::SetInit(std::vector<MatInfo> /*awakeList*/, BoxType /*box*/, std::string /*logwl*/) {}
// awaiting: PanelCubeUnlock (shop)
PanelCubeUnlock* PanelCubeUnlock::Create(SceneObject* /*parent*/) {
    return nullptr;
}
// awaiting: PanelCubeUnlock (shop)
void PanelCubeUnlock::SetInit(int /*skin*/) {}

}  // namespace velmora
