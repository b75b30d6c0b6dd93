#include "app/component_list.h"

#include "engine/host/standard_modules.h"

namespace velmora {

void RegisterComponentTypes() {
    RegisterEngineComponents();
}

}  // namespace velmora
