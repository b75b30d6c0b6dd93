#pragma once

namespace velmora {

// Registers the foundation's component types under their class names, for templates and scenes.
// Call it with each new engine, beside the engine's own registration.
void RegisterCoreComponents();

}  // namespace velmora
