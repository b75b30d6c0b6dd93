/*
 * Fills the component registry in one pass: engine, core and transitions first, then some single
 * types by name, then the game's areas through their own functions.
 */
#include "gameplay/game_components.h"

#include "content/catalogue/load_addressables.h"
#include "content/clock/count_down.h"
#include "content/clock/network_time.h"
#include "content/update/update_components.h"
#include "core/component/core_components.h"
#include "core/timing/delay_function.h"
#include "core/timing/delayed_removal.h"
#include "core/transitions/animation_starters.h"
#include "engine/host/standard_modules.h"
#include "engine/scene/fields.h"
#include "gameplay/bars/bars_components.h"
#include "gameplay/field/field_components.h"
#include "gameplay/level/level_components.h"
#include "platform/platform_components.h"
#include "ui/dialogs/dialog_components.h"
#include "ui/rewards/reward_components.h"
#include "ui/shop/shop_components.h"
#include "ui/ui_components.h"

namespace velmora {

// A new component type needs a line here or in one of the area functions called here, and the
// whole pass has to run before the first template using that type is built.
void RegisterGameComponents() {
    RegisterEngineComponents();
    RegisterCoreComponents();
    RegisterTransitionComponents();
    // The string is the name the type is registered under, so changing a spelling, odd ones
    // included, also means changing whatever looks it up.
    RegisterComponent<DelayFunction>("DelayFunction");
    RegisterComponent<DelayDestory>("DelayDestory");
    RegisterComponent<NetworkTime>("NetworkTime");
    RegisterComponent<AsynchAddressables>("AsynchAddressables");
    RegisterComponent<CountDown>("CountDown");
    RegisterComponent<TimeSystem>("TimeSystem");
    RegisterUpdateComponents();
    RegisterPlatformComponents();
    RegisterLevelComponents();
    RegisterFieldComponents();
    RegisterBarsComponents();
    RegisterInterfaceComponents();
    RegisterDialogComponents();
    RegisterShopComponents();
    RegisterRewardComponents();
}

}  // namespace velmora
