/*
 * Registers the component types of the reward panels, each under a string equal to its class name,
 * including the small `ItemMat` and `UIRoller` that are not panels of their own.
 */
#include "ui/rewards/reward_components.h"

#include "engine/scene/fields.h"
#include "ui/rewards/chest_panel.h"
#include "ui/rewards/pig_win_panel.h"
#include "ui/rewards/piggy_bank_panel.h"
#include "ui/rewards/skin_unlock_panel.h"

namespace velmora {

void RegisterRewardComponents() {
    RegisterComponent<ItemMat>("ItemMat");
    RegisterComponent<PanelBaoxiang>("PanelBaoxiang");
    RegisterComponent<PanelPigWin>("PanelPigWin");
    RegisterComponent<PanelPiggyBank>("PanelPiggyBank");
    RegisterComponent<UIRoller>("UIRoller");
    RegisterComponent<PanelCubeUnlock>("PanelCubeUnlock");
}

}  // namespace velmora
