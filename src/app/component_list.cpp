#include "app/component_list.h"

#include "app/launch_script.h"
#include "engine/scene/fields.h"
#include "gameplay/game_components.h"

namespace velmora {

void RegisterComponentTypes() {
    RegisterGameComponents();
    RegisterComponent<LaunchScript>("LaunchScript");
}

}  // namespace velmora
