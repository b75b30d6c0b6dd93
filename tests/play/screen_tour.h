#pragma once

#include <functional>
#include <string>

namespace velmora {

class GameSession;

// Opens every page and panel it can reach through their buttons, as a person would, and calls `shot`
// with a name for each once it has settled; the panels that no button opens it makes directly.
// Returns how many it could not open.
int TourScreens(GameSession& game, const std::function<void(const std::string&)>& shot);

}  // namespace velmora
