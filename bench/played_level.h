#pragma once

#include <memory>

#include "bench/timing.h"

namespace velmora {
class Renderer;
class Window;
}  // namespace velmora

namespace velmora::bench {

// What the pictures are drawn with; none for the logic alone.
struct Screen {
    Window* window = nullptr;
    Renderer* renderer = nullptr;
};

struct PlayedLevel {
    bool won = false;
    int pieces = 0;
    // Every frame from the press on Play to the level's end, with a screen each one drawn and shown.
    Samples frames;
    // Of the drawn frames.
    int mostDrawCalls = 0;
};

// `level` played from the home page by the test player, every frame drawn and shown on the screen
// when there is one.
PlayedLevel PlayLevel(int level, Screen screen);

// From opening the window to the first frame in which the first level of a first launch can be
// played, with frames paced at 60 a second as the game's window paces them. Opens `window` and makes
// `renderer`. Negative when the level never becomes playable.
double TimeToFirstPlayable(Window& window, std::unique_ptr<Renderer>& renderer);

}  // namespace velmora::bench
