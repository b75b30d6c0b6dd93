#pragma once

#include <filesystem>
#include <memory>

#include "engine/audio/audio_mixer.h"
#include "engine/resources/resource_store.h"
#include "engine/scene/engine.h"
#include "engine/ui/graphics.h"

namespace velmora {

class Renderer;

struct ModuleOptions {
    // The built-in content.
    std::filesystem::path contentFolder = ResourceStore::DefaultFolder();
    // No preference store without one.
    std::filesystem::path dataFolder;
    AudioOutput audio = AudioOutput::Device;
    // Headless without one: the draw list is still built.
    Renderer* renderer = nullptr;
    // Labels are drawn with the game's fonts unless a test brings its own measure.
    std::unique_ptr<TextRenderer> text;
};

// Every engine module, in the order their phases must run, for the game, the test player and tests.
void AddStandardModules(Engine& engine, ModuleOptions options);
// Every component type of the engine that templates may name.
void RegisterEngineComponents();

}  // namespace velmora
