#pragma once

#include <functional>
#include <memory>

#include "tests/app/game_session.h"
#include "tests/support/temp_folder.h"

namespace velmora {
class Renderer;
}

namespace velmora::bench {

// The logical screen every figure is taken on.
inline constexpr int kWidth = 540;
inline constexpr int kHeight = 960;
// The level with the most pieces, 150 with its special ones.
inline constexpr int kFullLevel = 100;

// One frame as the session ran it.
struct FrameRecord {
    double seconds = 0;
    int fixedSteps = 0;
};

// The whole game on its own save, every frame building its draw list and timed. With `level`, the
// save opens the menu on that level past the first launch; without, it is a first launch.
class BenchSession {
public:
    struct Settings {
        int level = 0;
        Renderer* renderer = nullptr;
        // Called after every frame the session runs.
        std::function<void(const FrameRecord&)> onFrame;
    };
    explicit BenchSession(Settings settings);
    ~BenchSession();

    GameSession& Game() { return *game_; }
    // Runs until the home page offers Play; false when it never does.
    bool ReachHome();
    // The level started: in play, with its pieces, and no loading screen over it.
    bool LevelPlayable();
    // Pieces in the box, and how many of them are asleep.
    int Pieces() const;
    int PiecesAsleep() const;
    int PiecesWithBodies() const;
    // Pieces free to move along every axis: a dropped piece falls straight for its first moments.
    int PiecesFree() const;
    // The pieces' sizes added up, to see when they have finished growing in.
    float PieceSizes() const;

private:
    struct StepCounter;

    TempFolder folder_;
    std::unique_ptr<GameSession> game_;
    StepCounter* steps_ = nullptr;
    std::function<void(const FrameRecord&)> onFrame_;
};

}  // namespace velmora::bench
