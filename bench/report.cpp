/*
 * Reduces the samples to figures and prints them. Fill turns seconds into milliseconds, and Print
 * derives the ratios from those figures, most of them against the bare physics step, so that they
 * depend less on the speed of the machine. The peak memory and the time to the first playable
 * frame are not touched by Fill; the caller sets them on its own.
 */
#include "bench/report.h"

#include <cstdio>

namespace velmora::bench {
namespace {

constexpr double kMs = 1000;

// A whole of 0 means that part was not measured; the ratio is then 0 instead of a division by
// zero.
double Ratio(double part, double whole) {
    return whole > 0 ? part / whole : 0;
}

}  // namespace

// Parts that were not run are passed as empty values, and their figures come out as 0.
void Figures::Fill(const LevelFrames& full, const PlayedLevel& played, const LevelFrames& doubled,
                   const PlayedLevel& drawn, const Samples& menu) {
    bareMs = full.bare.Median() * kMs;
    movingMs = full.moving.Median() * kMs;
    // The mean, unlike the medians around it, lets a few heavy frames weigh in the figure for a
    // whole level of play.
    playedMs = played.frames.Mean() * kMs;
    settledMs = full.settled.Median() * kMs;
    // Each entry is already the longest frame of one run, so this is the median of the runs' worst
    // frames.
    entryMs = full.entries.Median() * kMs;
    moving300Ms = doubled.moving.Median() * kMs;
    pieces = full.pieces;
    pieces300 = doubled.pieces;
    drawCalls = drawn.mostDrawCalls;
    drawnMs = drawn.frames.Median() * kMs;
    drawnWorstMs = drawn.frames.Max() * kMs;
    menuMs = menu.Median() * kMs;
}

void Print(const Figures& f, bool json) {
    // Two ratios do not use the bare step: growth compares the doubled pile with the normal one,
    // and worst compares the slowest drawn frame with the median one.
    const double moving = Ratio(f.movingMs, f.bareMs), played = Ratio(f.playedMs, f.bareMs),
                 settled = Ratio(f.settledMs, f.bareMs), entry = Ratio(f.entryMs, f.bareMs),
                 growth = Ratio(f.moving300Ms, f.movingMs), menu = Ratio(f.menuMs, f.bareMs),
                 drawn = Ratio(f.drawnMs, f.bareMs), worst = Ratio(f.drawnWorstMs, f.drawnMs);
    if (json) {
        std::printf(
            "{\"moving_over_bare\": %.3f, \"played_over_bare\": %.3f, \"settled_over_bare\": %.3f, "
            "\"entry_over_bare\": %.2f, \"growth_150_to_300\": %.3f, \"menu_frame_over_bare\": %.3f, "
            "\"drawn_over_bare\": %.2f, \"worst_over_median\": %.2f, \"draw_calls\": %d, \"peak_mb\": %.1f, "
            "\"bare_ms\": %.3f, \"pieces\": %d, \"pieces_300\": %d, \"played_frame_ms\": %.3f, "
            "\"menu_frame_ms\": %.3f, \"drawn_frame_ms\": %.2f, \"drawn_frame_worst_ms\": %.2f, "
            "\"first_playable_s\": %.3f}\n",
            moving, played, settled, entry, growth, menu, drawn, worst, f.drawCalls, f.peakMegabytes,
            f.bareMs, f.pieces, f.pieces300, f.playedMs, f.menuMs, f.drawnMs, f.drawnWorstMs,
            f.firstPlayable);
        return;
    }
    // A reach is an upper limit that still counts as met: 2.5 ms over a bare step of 2 ms gives
    // 1.25, which meets a reach of 1.25.
    const auto line = [](const char* what, double value, const char* unit, double reach) {
        std::printf("%-48s %9.3f %-3s (reach %g: %s)\n", what, value, unit, reach,
                    value <= reach ? "met" : "missed");
    };
    std::printf("bare physics step, %d pieces all moving       %9.3f ms\n", f.pieces, f.bareMs);
    line("logic frame, all moving / bare", moving, "", 1.25);
    line("logic frame, level played / bare", played, "", 0.5);
    line("logic frame, pile asleep / bare", settled, "", 0.15);
    line("frame entering the level / bare", entry, "", 12);
    line("moving logic frame, 300 pieces / 150", growth, "", 3);
    line("home page at rest, logic frame / bare", menu, "", 0.3);
    line("drawn frame of the level, median / bare", drawn, "", 10);
    line("drawn frame of the level, worst / median", worst, "", 2);
    line("draw calls, busiest frame of the level", f.drawCalls, "", 60);
    line("peak memory without a graphics context", f.peakMegabytes, "MB", 100);
    std::printf("%-48s %9.3f ms\n", "logic frame, level played, mean", f.playedMs);
    std::printf("%-48s %9.3f ms\n", "logic frame, home page at rest, median", f.menuMs);
    // The reach is one frame at 60 a second, about 16.7 ms.
    line("drawn frame at 540x960, median", f.drawnMs, "ms", 1000.0 / 60);
    std::printf("%-48s %9.3f ms\n", "drawn frame at 540x960, worst", f.drawnWorstMs);
    line("start to the first playable frame", f.firstPlayable, "s", 1);
}

}  // namespace velmora::bench
