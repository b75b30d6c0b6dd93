#include "gameplay/level/level_components.h"

#include "engine/scene/fields.h"
#include "gameplay/level/cylinder_code.h"
#include "gameplay/level/data.h"

namespace velmora {

// The two scene values of the game state; everything else starts as declared.
void Data::Describe(TypeBuilder<Data>& type) {
    type.Field("IsDebug", &Data::IsDebug).Field("isAdStatus", &Data::isAdStatus);
}

void RegisterLevelComponents() {
    RegisterComponent<Data>("Data");
    RegisterComponent<CylinderCode>("CylinderCode");
}

}  // namespace velmora
