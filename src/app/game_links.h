#pragma once

namespace velmora {

// Connects the game's state to what runs beside it: the platform services read it, and the game
// clock's one-second tick drives its energy refill and level duration. Run after `StartFoundation`.
void StartGameLinks();

}  // namespace velmora
