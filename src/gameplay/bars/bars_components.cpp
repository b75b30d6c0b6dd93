/*
 * Ties each listed component class to a name by one RegisterComponent call, with the name spelled
 * exactly like the class.
 */
#include "gameplay/bars/bars_components.h"

#include "engine/scene/fields.h"
#include "gameplay/bars/fly_anchors.h"
#include "gameplay/bars/item_bottom_bar.h"
#include "gameplay/bars/item_combo.h"
#include "gameplay/bars/item_fly_star.h"
#include "gameplay/bars/item_ice_buff.h"
#include "gameplay/bars/item_time_second.h"
#include "gameplay/bars/item_top_bar.h"
#include "gameplay/bars/layout_follows_transform.h"
#include "gameplay/bars/target_strip.h"

namespace velmora {

// A new component class of the bars needs its own line here. The anchors built on ListedAnchor are
// registered one by one because each is a separate type with its own registry.
void RegisterBarsComponents() {
    RegisterComponent<ItemTimeSecond>("ItemTimeSecond");
    RegisterComponent<ItemTopBar>("ItemTopBar");
    RegisterComponent<ItemCombo>("ItemCombo");
    RegisterComponent<ItemTarget>("ItemTarget");
    RegisterComponent<ItemTargetTop>("ItemTargetTop");
    RegisterComponent<ItemFlyStar>("ItemFlyStar");
    RegisterComponent<ItemFly>("ItemFly");
    RegisterComponent<ItemPositionStar>("ItemPositionStar");
    // Despite its name this is no base of the anchors below; it is a sibling with a separate list.
    RegisterComponent<ItemFlyPosBase>("ItemFlyPosBase");
    RegisterComponent<ItemPositionGold>("ItemPositionGold");
    RegisterComponent<ItemPositionLife>("ItemPositionLife");
    RegisterComponent<ItemPositionTips>("ItemPositionTips");
    RegisterComponent<ItemPositionBack>("ItemPositionBack");
    RegisterComponent<ItemLock>("ItemLock");
    RegisterComponent<ItemBottomBar>("ItemBottomBar");
    RegisterComponent<ItemIceBuff>("ItemIceBuff");
    RegisterComponent<LayoutFollowsTransform>("LayoutFollowsTransform");
}

}  // namespace velmora
