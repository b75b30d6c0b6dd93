#include "bench/level_frames.h"

#include <cmath>
#include <cstdio>
#include <optional>
#include <string>

#include "bench/bench_session.h"
#include "common/text/text_parsing.h"
#include "content/tables/LevelMap.h"
#include "engine/physics/physics_module.h"
#include "gameplay/level/data.h"
#include "tests/play/level_player.h"

namespace velmora::bench {
namespace {

// Game time allowed for each stage.
constexpr double kEntryLimit = 30;
constexpr double kSettleLimit = 60;

void GrowLevel(int factor) {
    if (factor == 1) return;
    LevelInfo* row = LevelInfo::GetInfoById(LevelMapInfo::GetInfoById(kFullLevel)->trueId);
    for (int& count : row->m_knums) count *= factor;
    // The special pieces too, written "kind_count" and joined by ";".
    std::string specials;
    for (const std::string& part : Commonfun::SplitFromStringList(row->m_obs, ";")) {
        const size_t mark = part.find('_');
        if (mark == std::string::npos) continue;
        if (!specials.empty()) specials += ";";
        specials += part.substr(0, mark + 1) + std::to_string(std::stoi(part.substr(mark + 1)) * factor);
    }
    row->m_obs = specials;
    row->m_Scale /= std::cbrt(static_cast<float>(factor));
}

bool Fail(const char* why) {
    std::fprintf(stderr, "velmora-bench: %s\n", why);
    return false;
}

}  // namespace

bool MeasureLevel(const LevelPlan& plan, LevelFrames& frames) {
    FrameRecord last;
    BenchSession session({.level = kFullLevel, .onFrame = [&last](const FrameRecord& r) { last = r; }});
    GameSession& game = session.Game();
    if (!session.ReachHome()) return Fail("the home page never offered Play");
    GrowLevel(plan.pieceFactor);

    LevelPlayer player(game, 1, {});
    double longest = 0;
    const auto note = [&longest, &last] { longest = std::max(longest, last.seconds); };
    if (!player.TapButton("PanelHome(Clone)", "Btn_Play")) return Fail("no Play button");
    // The press and the release each ran a frame of their own; the release is the one that acts.
    note();
    // From the first frame in which every piece has grown in and has a moving body free on every axis,
    // a bare copy of the physics steps beside the game, one step for each of the game's. A copy taken
    // sooner would keep the drop's locked axes for good, and step a cheaper pile than the game's.
    std::optional<BareWorld> bare;
    PhysicsWorld& physics = Physics::Module()->GetWorld();
    bool playable = false;
    float lastSizes = 0;
    for (double waited = 0; !playable || !bare || session.PiecesAsleep() == 0; waited += 1.0 / 60) {
        if (waited > kEntryLimit) return Fail("the level never became playable, or its pile never rested");
        const float sizes = session.PieceSizes();
        const bool grown = sizes > 0 && sizes == lastSizes;
        lastSizes = sizes;
        if (!bare && grown && session.PiecesWithBodies() == session.Pieces() &&
            session.PiecesFree() == session.Pieces() && session.PiecesAsleep() == 0) {
            bare = physics.BareCopy();
            frames.pieces = session.Pieces();
        }
        game.Step();
        if (!playable) note();
        playable = playable || session.LevelPlayable();
        if (!bare) continue;
        for (int i = 0; i < last.fixedSteps; ++i) {
            const double start = Now();
            bare->Step();
            const double took = Now() - start;
            if (bare->AwakeCount() >= frames.pieces) frames.bare.Add(took);
        }
        if (last.fixedSteps == 1 && session.PiecesAsleep() == 0) frames.moving.Add(last.seconds);
    }
    frames.entries.Add(longest);
    if (frames.moving.Count() < 5 || frames.bare.Count() < 5) return Fail("the pile never moved as a whole");

    // At rest: the special pieces come after a delay, and the whole pile must sleep.
    double waited = 0;
    for (; waited < kSettleLimit; waited += 1.0 / 60) {
        if (session.PiecesAsleep() == session.Pieces() && session.Pieces() >= frames.pieces) break;
        game.Step();
    }
    if (waited >= kSettleLimit) return Fail("the pile never came to rest");
    frames.pieces = session.Pieces();
    while (frames.settled.Count() < plan.settledFrames) {
        game.Step();
        if (session.PiecesAsleep() != session.Pieces()) return Fail("the pile woke on its own");
        if (last.fixedSteps == 1) frames.settled.Add(last.seconds);
    }
    return true;
}

}  // namespace velmora::bench
