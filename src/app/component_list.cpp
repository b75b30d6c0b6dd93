#include "app/component_list.h"

#include "engine/animation/animation_module.h"
#include "engine/audio/audio_source.h"
#include "engine/effects/effects_module.h"
#include "engine/graphics/scene_graphics.h"
#include "engine/physics/physics_module.h"

namespace velmora {

void RegisterComponentTypes() {
    Physics::RegisterComponents();
    Graphics::RegisterComponents();
    Audio::RegisterComponents();
    RegisterAnimationComponents();
    RegisterEffectComponents();
}

}  // namespace velmora
