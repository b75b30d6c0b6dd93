/*
 * Drives a whole game for the benchmarks and times its frames. The constructor prepares a save
 * folder, starts the game on it and hooks each frame, so that the frame's seconds and its count of
 * fixed steps reach the caller's callback. ReachHome then runs the game to the home page, and the
 * queries on the pieces read the current level data through one shared counting template.
 */
#include "bench/bench_session.h"

#include <algorithm>

#include "engine/physics/physics_components.h"
#include "engine/storage/preference_store.h"
#include "gameplay/field/cell3d.h"
#include "gameplay/level/data.h"

namespace velmora::bench {
namespace {

// Enough energy for any number of levels, past the first launch, at `level`.
void WriteSave(const std::filesystem::path& folder, int level) {
    PreferenceStore store;
    store.Open(folder);
    store.SetInt("LocalKeyLevelIndex", level);
    store.SetInt("LocalKeyisLaucherEntryLevel", 0);
    store.SetInt("LocalKeypower", 50);
    store.Commit();
    store.Close();
}

// Calls `count` once for each cell that still exists and returns how many it accepted. Dead
// references are skipped, and without level data the answer is 0.
template <class Count>
int CountPieces(Count count) {
    const Data* data = Data::i();
    if (!data) return 0;
    int found = 0;
    for (const Ref<Cell3D>& ref : data->m_cells) {
        const Cell3D* cell = ref.Get();
        if (cell && count(*cell)) ++found;
    }
    return found;
}

}  // namespace

// Counts the fixed steps of a frame; added last, so its step comes after the physics.
struct BenchSession::StepCounter final : EngineModule {
    int steps = 0;
    void FixedStep() override { ++steps; }
};

BenchSession::BenchSession(Settings settings) : onFrame_(std::move(settings.onFrame)) {
    // The save must be on disk before the game is built below. Level 0 leaves the folder empty,
    // which is what makes a first launch.
    if (settings.level > 0) WriteSave(folder_.Path(), settings.level);
    GameSession::Settings game{.width = kWidth,
                               .height = kHeight,
                               .dataFolder = folder_.Path(),
                               .renderer = settings.renderer,
                               .drawList = true};
    game.timeFrame = [this](double seconds) {
        FrameRecord record{.seconds = seconds};
        // steps_ is still null for a frame run while the game is being built, so that record keeps
        // 0 steps. The exchange resets the counter, so two steps and then none are recorded as 2
        // and 0.
        if (steps_) record.fixedSteps = std::exchange(steps_->steps, 0);
        if (onFrame_) onFrame_(record);
    };
    game_ = std::make_unique<GameSession>(std::move(game));
    steps_ = &game_->GetEngine().AddModule(std::make_unique<StepCounter>());
}

BenchSession::~BenchSession() = default;

bool BenchSession::ReachHome() {
    // The loading screen goes first, as the test player waits for it.
    game_->RunFor(1);
    // Up to 120 polls a quarter of a second apart, in game time.
    for (double waited = 0; waited < 30; waited += 0.25) {
        if (game_->Find("PanelHome(Clone)") && game_->Find("Btn_Play")) return true;
        game_->RunFor(0.25);
    }
    return false;
}

bool BenchSession::LevelPlayable() {
    const Data* data = Data::i();
    return data && data->gameState == GameState::game && !data->m_cells.empty() &&
           !game_->Find("PanelLoadingLevel(Clone)");
}

int BenchSession::Pieces() const {
    return CountPieces([](const Cell3D&) { return true; });
}

int BenchSession::PiecesAsleep() const {
    return CountPieces([](const Cell3D& cell) {
        const auto* body = cell.Object().GetComponent<Rigidbody>();
        // A piece without a body counts as awake.
        return body && body->IsSleeping();
    });
}

int BenchSession::PiecesWithBodies() const {
    return CountPieces([](const Cell3D& cell) {
        const auto* collider = cell.Object().GetComponent<Collider>();
        return collider && collider->Body();
    });
}

int BenchSession::PiecesFree() const {
    return CountPieces([](const Cell3D& cell) {
        const auto* body = cell.Object().GetComponent<Rigidbody>();
        return body && body->Constraints() == None;
    });
}

float BenchSession::PieceSizes() const {
    float sum = 0;
    // The count is dropped; the walk over the cells is used only to add up their x scales.
    CountPieces([&sum](const Cell3D& cell) {
        sum += cell.GetTransform().LocalScale().x;
        return true;
    });
    return sum;
}

}  // namespace velmora::bench
