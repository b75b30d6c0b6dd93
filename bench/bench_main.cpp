// Measures the game's frame against a bare physics step in one run: the logic of a frame (everything
// but rasterising) while a full pile moves, while the game is played and while the pile sleeps, the
// frame that enters the fullest level, the growth to twice the pieces, the home page at rest, draw calls
// and memory; then every frame of the level drawn on the software rasteriser, and the time to the
// first playable frame.

#include <CLI/CLI.hpp>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "bench/bench_session.h"
#include "bench/level_frames.h"
#include "bench/menu_frames.h"
#include "bench/played_level.h"
#include "bench/report.h"
#include "engine/base/log.h"
#include "engine/render/renderer.h"
#include "engine/window/window.h"

namespace velmora::bench {
namespace {

// Frames of the home page at rest, measured after it has settled.
constexpr int kMenuFrames = 120;
// A short level for the quick run, which only shows that every measure runs.
constexpr int kQuickLevel = 2;

struct Plan {
    int repeats = 3;
    int settledFrames = 120;
    int playedLevel = kFullLevel;
    int menuFrames = kMenuFrames;
};

bool MeasureLevels(const Plan& plan, int factor, LevelFrames& frames) {
    for (int run = 0; run < plan.repeats; ++run) {
        if (!MeasureLevel({.pieceFactor = factor, .settledFrames = plan.settledFrames}, frames)) return false;
    }
    return true;
}

int Run(int argc, char** argv) {
    CLI::App app("Measures the game's frames against a bare physics step.", "velmora-bench");
    bool json = false;
    bool quick = false;
    app.add_flag("--json", json, "one JSON object on one line");
    app.add_flag("--quick", quick, "one short pass of every measure, to show that it runs");
    std::string part = "all";
    app.add_option(
           "--part", part,
           "only the fullest level's frames, its play, its drawn play or the home page, to profile them")
        ->check(CLI::IsMember({"all", "level", "played", "drawn", "menu"}));
    CLI11_PARSE(app, argc, argv);
    Plan plan;
    if (quick) plan = {.repeats = 1, .settledFrames = 10, .playedLevel = kQuickLevel, .menuFrames = 10};

    // Software rendering without a display, unless the caller chose otherwise.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 0);
    Log::SetTerminalLevel(LogLevel::Warning);
    int failures = 0;
    LogListener listener([&failures](LogLevel level, std::string_view) {
        if (level == LogLevel::Error || level == LogLevel::Failure) ++failures;
    });

    Figures figures;
    LevelFrames full;
    if (part == "drawn") {
        Window window;
        std::unique_ptr<Renderer> renderer;
        figures.firstPlayable = TimeToFirstPlayable(window, renderer);
        const PlayedLevel drawn = PlayLevel(plan.playedLevel, {&window, renderer.get()});
        figures.Fill(full, {}, {}, drawn, {});
        Print(figures, json);
        return drawn.won ? 0 : 1;
    }
    if (part == "menu") {
        figures.Fill(full, {}, {}, {}, MeasureMenu(plan.menuFrames));
        Print(figures, json);
        return 0;
    }
    if (part != "played" && !MeasureLevels(plan, 1, full)) return 1;
    if (part == "level") {
        figures.Fill(full, {}, {}, {}, {});
        Print(figures, json);
        return 0;
    }
    const PlayedLevel played = PlayLevel(plan.playedLevel, {});
    if (!played.won)
        std::fprintf(stderr, "velmora-bench: the test player did not win level %d\n", plan.playedLevel);
    figures.peakMegabytes = PeakMegabytes();
    if (part == "played") {
        figures.Fill(full, played, {}, {}, {});
        Print(figures, json);
        return 0;
    }

    LevelFrames doubled;
    if (!MeasureLevels(plan, 2, doubled)) return 1;
    const Samples menu = MeasureMenu(plan.menuFrames);

    Window window;
    std::unique_ptr<Renderer> renderer;
    figures.firstPlayable = TimeToFirstPlayable(window, renderer);
    const PlayedLevel drawn = PlayLevel(plan.playedLevel, {&window, renderer.get()});

    figures.Fill(full, played, doubled, drawn, menu);
    Print(figures, json);
    return failures == 0 && played.won && drawn.won && !menu.Empty() && figures.firstPlayable > 0 ? 0 : 1;
}

}  // namespace
}  // namespace velmora::bench

int main(int argc, char** argv) {
    return velmora::bench::Run(argc, argv);
}
