#pragma once

#include <filesystem>

#include "engine/scene/engine.h"

namespace velmora {

// Every component type of the platform services that templates and scenes may name.
void RegisterPlatformComponents();

// The platform module with the local analytics file, Java side and ad cards, keeping their files in
// `dataFolder`.
void AddLocalPlatform(Engine& engine, const std::filesystem::path& dataFolder);

}  // namespace velmora
