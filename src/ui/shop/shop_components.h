#pragma once

namespace velmora {

// Registers the component types of the shop, its cells and the top-up and offer panels by name.
void RegisterShopComponents();

}  // namespace velmora
