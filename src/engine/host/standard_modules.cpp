/*
 * Puts together the engine's modules and names its component types. Input is added before the user
 * interface because that module is built from the input state, and the renderer comes last because
 * its source reads the user interface's items. The two functions do not call each other, so a
 * program that loads components by name needs both.
 */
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
#include "engine/scene/object_pool.h"
#include "engine/ui/font_text_renderer.h"
#include "engine/ui/ui_module.h"

namespace velmora {

void AddStandardModules(Engine& engine, ModuleOptions options) {
    InputModule& input = engine.AddModule(std::make_unique<InputModule>());
    engine.AddModule(std::make_unique<ResourceModule>()).Store().MountFolder(options.contentFolder);
    engine.AddModule(std::make_unique<HttpModule>());
    engine.AddModule(std::make_unique<ObjectPools>());
    engine.AddModule(std::make_unique<PhysicsModule>());
    engine.AddModule(std::make_unique<AnimationModule>());
    engine.AddModule(std::make_unique<EffectsModule>());
    engine.AddModule(std::make_unique<AudioModule>(options.audio));
    // The module's constructor opens the folder and throws when it cannot, which ends the setup
    // here. With an empty path there is no module, and `Preferences` falls back to defaults.
    if (!options.dataFolder.empty())
        engine.AddModule(std::make_unique<PreferencesModule>(options.dataFolder));
    // Must come before the move below, which leaves `options.text` empty.
    if (!options.text) options.text = std::make_unique<FontTextRenderer>();
    UiModule& ui = engine.AddModule(std::make_unique<UiModule>(input.State(), std::move(options.text)));
    // The source added below holds a reference to `ui`, so that module must stay alive for as long
    // as this one builds draw lists.
    RenderModule& render = engine.AddModule(std::make_unique<RenderModule>(options.renderer));
    // The canvas sequence comes over the scene, in the order the widgets built it.
    render.AddSource([&ui](DrawList& list) {
        for (const CanvasItem& item : ui.FrameItems()) {
            if (const auto* quad = std::get_if<Quad>(&item)) {
                list.AddQuad(*quad);
            } else {
                // `std::get` throws if the item is neither kind, so a new kind of canvas item
                // needs its own branch here.
                list.AddCanvasMesh(std::get<CanvasMesh>(item));
            }
        }
    });
}

void RegisterEngineComponents() {
    Physics::RegisterComponents();
    Graphics::RegisterComponents();
    Audio::RegisterComponents();
    RegisterAnimationComponents();
    RegisterEffectComponents();
    RegisterUiComponents();
}

}  // namespace velmora
