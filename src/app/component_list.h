#pragma once

namespace velmora {

// Registers every component type that templates and scenes may name.
void RegisterComponentTypes();

}  // namespace velmora
