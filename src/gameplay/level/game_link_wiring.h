#pragma once

namespace velmora {

// Fills every reading of the platform's game link from the game state, the save store, the game
// clock and the tunables. Call once at start-up, after the foundation has started.
void LinkGameToPlatform();

}  // namespace velmora
