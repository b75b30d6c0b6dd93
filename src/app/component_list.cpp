/*
 * Registers the component types of the game and the developer tools, then the launch script's own.
 */
#include "app/component_list.h"

#include "app/launch_script.h"
#include "devtools/devtools_components.h"
#include "engine/scene/fields.h"
#include "gameplay/game_components.h"

namespace velmora {

void RegisterComponentTypes() {
    RegisterGameComponents();
    RegisterDevtoolsComponents();
    RegisterComponent<LaunchScript>("LaunchScript");
}

}  // namespace velmora
