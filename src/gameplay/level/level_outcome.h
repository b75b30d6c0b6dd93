#pragma once

namespace velmora {

// The waiting blocker's key of a win that completes a level chest: the win's earlier timed release
// (key 0) must not lift it before the chest is offered.
inline constexpr int kLevelChestBlockerKey = 1;

}  // namespace velmora
