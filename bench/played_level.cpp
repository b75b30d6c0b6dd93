/*
 * Plays a level through the test player, or times a first launch up to its first playable frame.
 * Both hang a callback on a BenchSession, and with a screen that callback also shows the frame the
 * session has just run.
 */
#include "bench/played_level.h"

#include <algorithm>
#include <chrono>
#include <memory>
#include <thread>

#include "bench/bench_session.h"
#include "engine/render/renderer.h"
#include "engine/window/window.h"
#include "tests/play/level_player.h"

namespace velmora::bench {
namespace {

// Shows the frame just drawn and waits for the device; the seconds that took.
double Show(const Screen& screen) {
    // Without a renderer nothing is added, so a frame's time is its logic alone.
    if (!screen.renderer) return 0;
    const double start = Now();
    screen.renderer->Present(*screen.window);
    screen.window->Swap();
    // Waiting inside the timed span charges the device's work to this frame and not to a later
    // one.
    screen.renderer->Finish();
    return Now() - start;
}

}  // namespace

PlayedLevel PlayLevel(int level, Screen screen) {
    PlayedLevel played;
    bool recording = false;
    BenchSession session(
        {.level = level, .renderer = screen.renderer, .onFrame = [&](const FrameRecord& record) {
             const double shown = Show(screen);
             if (!recording) return;
             played.frames.Add(record.seconds + shown);
             if (screen.renderer)
                 played.mostDrawCalls = std::max(played.mostDrawCalls, screen.renderer->DrawCalls());
         }});
    // The result then has no win and no samples.
    if (!session.ReachHome()) return played;
    LevelPlayer player(session.Game(), 1, {});
    recording = true;
    const LevelResult result = player.PlayFromHome();
    recording = false;
    played.won = result.won;
    played.pieces = result.pieces;
    return played;
}

double TimeToFirstPlayable(Window& window, std::unique_ptr<Renderer>& renderer) {
    const double start = Now();
    window.Open({.size = {kWidth, kHeight}});
    renderer = std::make_unique<Renderer>(RendererOptions{.size = {kWidth, kHeight}});
    const Screen screen{&window, renderer.get()};
    BenchSession session(
        {.renderer = renderer.get(), .onFrame = [&screen](const FrameRecord&) { Show(screen); }});
    // The session ran its first frame; each later one is due 1/60 s after the one before.
    double due = Now();
    for (int frame = 0; frame < 60 * 30; ++frame) {
        // Checked before the sleep, so the wait for the next frame is not counted.
        if (session.LevelPlayable()) return Now() - start;
        // The due time moves on by a fixed amount whatever the frame took: after a 30 ms frame the
        // next due time has already passed, and the loop steps without sleeping until it has
        // caught up.
        due += 1.0 / 60;
        const double wait = due - Now();
        if (wait > 0) std::this_thread::sleep_for(std::chrono::duration<double>(wait));
        session.Game().Step();
    }
    return -1;
}

}  // namespace velmora::bench
