#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "engine/base/math.h"
#include "tests/app/game_session.h"
#include "tests/play/holdings.h"

namespace velmora {

class Button;

// Sends random inputs to the real game, as a careless player and a hostile device would: taps aimed
// at the buttons that would take them, double taps, drags over the field, second fingers, the back
// key, focus losses, clock jumps, ads that fail, and restarts of the whole game on its save with
// another screen. Between inputs it watches for faults; `Run` stops at the first and names it.
class Monkey {
public:
    // `folder` holds the save the game starts on; it is kept across restarts.
    Monkey(unsigned seed, std::filesystem::path folder);
    ~Monkey();

    // Sends `inputs` inputs; the fault found, or empty.
    std::string Run(int64_t inputs);
    int64_t Sent() const { return sent_; }

    // Writes a save of a player somewhere in the game: level, purses, stocks and chests at random.
    static void WriteRandomSave(const std::filesystem::path& folder, std::mt19937& random);

private:
    void Start();
    void Input();
    void TapButton(bool twice);
    void DragOnField();
    void SecondFinger();
    void Wait();
    // Plays on from here by pressing live buttons and waiting; the fault when neither the menu is
    // reached nor a level ended within the limit.
    std::string CheckWayOut();
    // Follows an open tutorial step that asks for a piece in the hole; false when there is none.
    bool DragGuidedPiece();
    std::string CheckFaults(const Holdings& before);
    // The state of the game, for a fault report.
    std::string Describe() const;
    Button* RandomLiveButton();
    Vec2 RandomPoint();
    int Pick(int below) { return std::uniform_int_distribution<int>(0, below - 1)(random_); }

    std::mt19937 random_;
    std::filesystem::path folder_;
    std::unique_ptr<GameSession> game_;
    int width_ = 1080;
    int height_ = 1920;
    int64_t sent_ = 0;
    int64_t lastWayOut_ = 0;
    int failures_ = 0;
    std::string lastFailure_;
    std::string action_;  // the last input sent, for the fault report
    std::string fault_;   // found inside an input
};

}  // namespace velmora
