#pragma once

namespace velmora {

// Registers the component types of the level and the economy: `Data` and `CylinderCode`.
void RegisterLevelComponents();

}  // namespace velmora
