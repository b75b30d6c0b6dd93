#pragma once

#include "bench/level_frames.h"
#include "bench/played_level.h"
#include "bench/timing.h"

namespace velmora::bench {

// The measured figures, each against its reach.
struct Figures {
    double bareMs = 0;
    double movingMs = 0;
    double playedMs = 0;
    double settledMs = 0;
    double entryMs = 0;
    double moving300Ms = 0;
    int pieces = 0;
    int pieces300 = 0;
    int drawCalls = 0;
    double peakMegabytes = 0;
    double drawnMs = 0;  // median
    double drawnWorstMs = 0;
    double menuMs = 0;         // median
    double firstPlayable = 0;  // seconds

    void Fill(const LevelFrames& full, const PlayedLevel& played, const LevelFrames& doubled,
              const PlayedLevel& drawn, const Samples& menu);
};

// One JSON object on one line, or a line for each figure with its reach.
void Print(const Figures& figures, bool json);

}  // namespace velmora::bench
