#include "engine/host/standard_modules.h"

#include "engine/animation/animation_module.h"
#include "engine/audio/audio_source.h"
#include "engine/effects/effects_module.h"
#include "engine/graphics/render_module.h"
#include "engine/graphics/scene_graphics.h"
#include "engine/host/input_module.h"
#include "engine/host/preferences.h"
#include "engine/host/service_modules.h"
#include "engine/physics/physics_module.h"
#include "engine/resources/resource_module.h"

namespace velmora {

void AddStandardModules(Engine& engine, const ModuleOptions& options) {
    engine.AddModule(std::make_unique<InputModule>());
    engine.AddModule(std::make_unique<ResourceModule>()).Store().MountFolder(options.contentFolder);
    engine.AddModule(std::make_unique<HttpModule>());
    engine.AddModule(std::make_unique<PhysicsModule>());
    engine.AddModule(std::make_unique<AnimationModule>());
    engine.AddModule(std::make_unique<EffectsModule>());
    engine.AddModule(std::make_unique<AudioModule>(options.audio));
    if (!options.dataFolder.empty())
        engine.AddModule(std::make_unique<PreferencesModule>(options.dataFolder));
    engine.AddModule(std::make_unique<RenderModule>(options.renderer));
}

void RegisterEngineComponents() {
    Physics::RegisterComponents();
    Graphics::RegisterComponents();
    Audio::RegisterComponents();
    RegisterAnimationComponents();
    RegisterEffectComponents();
}

}  // namespace velmora
