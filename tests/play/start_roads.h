#pragma once

#include <functional>
#include <string>

namespace velmora {

class GameSession;

// The ways into the game that the command line opens besides the plain start, walked as a tester does.

// With a content server: waits for the update screen to read the server's list, presses its update
// button when it asks for one, and waits until the game's menu shows. False when it never does.
// `shot`, when given, takes a picture of the screen as it asks and once the downloads are under way.
bool PassUpdateScreen(GameSession& game, const std::function<void(const std::string&)>& shot = {});

// With the developer panel: opens its switch group, turns the log viewer on with its button and closes
// the group again, all by taps where the panel draws them. False when the viewer did not open.
bool OpenLogViewer(GameSession& game);

// Closes the log viewer with its own button, which frees the lower part of the screen it covers.
bool CloseLogViewer(GameSession& game);

}  // namespace velmora
