#pragma once

namespace velmora {

// Registers the component types of the shop, top-up, reward, piggy-bank and skin panels by name.
void RegisterShopComponents();

}  // namespace velmora
