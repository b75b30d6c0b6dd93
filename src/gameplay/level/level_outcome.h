#pragma once

#include <string_view>

namespace velmora {

// Sent by the win to the pause panel and to the buy-props dialog, which close themselves on it.
inline constexpr std::string_view kClosePauseMessage = "PanelPauseEventClose";
inline constexpr std::string_view kClosePurchaseMessage = "PanelPurchaseItemsEventClose";

// The waiting blocker's key of a win that completes a level chest: the win's earlier timed release
// (key 0) must not lift it before the chest is offered.
inline constexpr int kLevelChestBlockerKey = 1;

}  // namespace velmora
