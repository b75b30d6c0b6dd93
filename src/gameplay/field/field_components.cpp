/*
 * One call ties the play field's component types to string names. A new component used by
 * templates needs its own line here, and a renamed string has to change in the templates too.
 */
#include "gameplay/field/field_components.h"

#include "engine/scene/fields.h"
#include "gameplay/field/cell3d.h"
#include "gameplay/field/door3d.h"
#include "gameplay/field/game3d.h"
#include "gameplay/field/game_camera.h"
#include "gameplay/field/gravity_system.h"
#include "gameplay/field/magnet_glow_fx.h"
#include "gameplay/field/ray_click3d.h"

namespace velmora {

void RegisterFieldComponents() {
    RegisterComponent<Cell3D>("Cell3D");
    RegisterComponent<Game3D>("Game3D");
    RegisterComponent<Door3d>("Door3d");
    RegisterComponent<GameCamera>("GameCamera");
    RegisterComponent<GravitySystem>("GravitySystem");
    RegisterComponent<RayClick3D>("RayClick3D");
    RegisterComponent<magnetGlowFX>("magnetGlowFX");
}

}  // namespace velmora
