#pragma once

#include <filesystem>
#include <functional>
#include <random>
#include <set>
#include <string>

#include "engine/base/math.h"
#include "tests/app/game_session.h"

namespace velmora {

class Cell3D;
class SceneObject;

// How one level went.
struct LevelResult {
    int level = 0;
    bool won = false;
    int pieces = 0;
    int secondsLeft = 0;
    int piecesLost = 0;
};

// Plays levels of a running game as a person does: it reads the scene to decide, and acts only by
// pointer events at screen positions, at most one piece every 2 s. It follows the tutorial, digs for
// buried pieces, and presses the dialogs' buttons.
class LevelPlayer {
public:
    // `shot` is called with a picture name whenever a level or a dialog is first seen; may be empty.
    LevelPlayer(GameSession& game, unsigned seed, std::function<void(const std::string&)> shot);

    // From the home page: Play, then the level to its end.
    LevelResult PlayFromHome();
    // After a won level: through the reward panels and Next, then the next level to its end.
    LevelResult PlayNext();
    // Taps the button `button` of the open object `panel`; false when either is missing.
    bool TapButton(std::string_view panel, std::string_view button) { return game_.TapButton(panel, button); }

    // The level now starting, played to its end.
    LevelResult PlayLevel();
    // Presses through the reward panels after a win until the win dialog shows; false when it never does.
    bool ReachWinDialog();

private:
    bool WaitForLevel();
    // One decision: a tutorial step or a piece moved. False when nothing could be done.
    bool Act();
    // Closes an advertisement card that covers the game, as a person does; false when none is open.
    bool CloseAdvert();
    bool FollowGuide();
    bool MovePiece();
    // A screen point at which a press lifts `cell`, if there is one.
    bool ReachablePoint(Cell3D& cell, Vec2& screen) const;
    void Carry(Vec2 from, Vec2 to);
    Vec2 HoleScreen() const;
    Vec2 FreeSpotScreen(const Cell3D& moved);
    void CountLost(std::set<const Cell3D*>& lost) const;
    bool OutOfReach(const Cell3D& cell) const;
    void Shot(const std::string& name);

    GameSession& game_;
    std::mt19937 random_;
    std::function<void(const std::string&)> shot_;
    std::set<std::string> shown_;
    int levelNumber_ = 0;
    int moves_ = 0;
};

}  // namespace velmora
