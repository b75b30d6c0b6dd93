#pragma once

namespace velmora {

// Which form the shop takes: the first main page, which has no close button, or a window opened
// over a dialog, which has one.
enum class ShopType { Main = 0, Game = 1 };

// The stocked prop that a top-up dialog sells: hint (`Data::Prop1`), magnet (`Prop2`), freeze (`Prop3`).
enum class BuyType { Tips = 0, Back = 1, Prop3 = 2 };

}  // namespace velmora
