#pragma once

namespace velmora {

// Registers every component type of the game's tiers and of those below, so that any template of the
// game builds; registering again changes nothing.
void RegisterGameComponents();

}  // namespace velmora
