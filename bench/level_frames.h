#pragma once

#include "bench/timing.h"

namespace velmora::bench {

// The frames of entering the fullest level and of its pile falling and coming to rest, with a bare
// copy of its physics stepped beside them.
struct LevelFrames {
    int pieces = 0;
    // For each entry, the longest frame from the press on Play until the level can be played.
    Samples entries;
    // Frames with one physics step while every piece moves, and the bare steps beside them.
    Samples moving;
    Samples bare;
    // Frames with one physics step while every piece sleeps.
    Samples settled;
};

struct LevelPlan {
    // The pieces of each kind multiplied by this, the box's scale shrunk to keep their volume.
    int pieceFactor = 1;
    int settledFrames = 120;
};

// Adds one entry's frames to `frames`. False when the level could not be entered or its pile never moved or
// slept as a whole; the reason is on stderr.
bool MeasureLevel(const LevelPlan& plan, LevelFrames& frames);

}  // namespace velmora::bench
