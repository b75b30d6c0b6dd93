#pragma once

namespace velmora {

// Registers the component types of the chest, piggy-bank and skin panels by name.
void RegisterRewardComponents();

}  // namespace velmora
