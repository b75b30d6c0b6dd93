/*
 * Plays levels with taps and drags on a GameSession and reports how each one ended. PlayFromHome
 * and PlayNext both lead into PlayLevel, which repeats Act until the game state changes or the
 * time limit is reached. PlayNext first lets ReachWinDialog clear the dialogs that follow a win,
 * so it needs a won level behind it. Each act closes an advert, obeys the guide or moves a piece,
 * in that order of preference. Positions come from the live scene and are turned into screen
 * points, between which pieces are dragged.
 */
#include "tests/play/level_player.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <vector>

#include "engine/graphics/scene_graphics.h"
#include "engine/physics/physics_module.h"
#include "gameplay/bars/item_time_second.h"
#include "gameplay/bars/item_top_bar.h"
#include "gameplay/field/cell3d.h"
#include "gameplay/field/game3d.h"
#include "gameplay/level/data.h"
#include "tests/app/field_hands.h"
#include "ui/guide/panel_guide.h"

namespace velmora {
namespace {

// Game seconds left after each act, so that a released piece can fall and be collected before the
// next choice.
constexpr double kBetweenPieces = 2.0;
// The longest a level or a hand-over between dialogs is waited for, in seconds of game time.
constexpr double kLevelLimit = 900;
constexpr double kDialogLimit = 30;

// Dereferences without a check, so it may be used only once WaitForLevel has seen Data.
Data& State() {
    return *Data::i();
}

Vec3 WorldOf(const Cell3D& cell) {
    return cell.GetTransform().Position();
}

// Lists a kind once for each piece still to be sent. With 3 left and one piece of that kind
// already out of the Normal state, the kind appears twice; at zero or below it does not appear.
std::vector<int> WantedKinds() {
    std::vector<int> kinds;
    for (const TargetInfo& target : State().m_listTargetNow) {
        int left = target.LeftNum();
        // Pieces of the kind already on their way count as collected.
        for (const Ref<Cell3D>& ref : State().m_cells) {
            const Cell3D* cell = ref.Get();
            if (cell && cell->m_id == target.m_id && cell->m_state != CellState::Normal) --left;
        }
        for (int i = 0; i < left; ++i) kinds.push_back(target.m_id);
    }
    return kinds;
}

}  // namespace

LevelPlayer::LevelPlayer(GameSession& game, unsigned seed, std::function<void(const std::string&)> shot)
    : game_(game), random_(seed), shot_(std::move(shot)) {}

// A name is pictured once per player, which lets the polling loops call this on every round.
// Without a shot function nothing is remembered.
void LevelPlayer::Shot(const std::string& name) {
    if (!shot_ || shown_.contains(name)) return;
    shown_.insert(name);
    shot_(name);
}

LevelResult LevelPlayer::PlayFromHome() {
    // Looks every half second for up to 30 seconds. If the button never shows, the tap below fails
    // and a default result is returned.
    for (double waited = 0; !game_.Find("Btn_Play") && waited < kDialogLimit; waited += 0.5)
        game_.RunFor(0.5);
    Shot("home");
    if (!game_.TapButton("PanelHome(Clone)", "Btn_Play")) return {};
    return PlayLevel();
}

LevelResult LevelPlayer::PlayNext() {
    if (!ReachWinDialog()) return {};
    if (!game_.TapButton("PanelWin(Clone)", "Btn_Next")) return {};
    return PlayLevel();
}

bool LevelPlayer::WaitForLevel() {
    for (double waited = 0; waited < kDialogLimit; waited += 0.25) {
        const Data* data = Data::i();
        // The state alone is not enough: the pieces must exist and the loading panel must be gone
        // before a press can reach the field.
        if (data && data->gameState == GameState::game && !data->m_cells.empty() &&
            !game_.Find("PanelLoadingLevel(Clone)"))
            return true;
        game_.RunFor(0.25);
    }
    return false;
}

LevelResult LevelPlayer::PlayLevel() {
    LevelResult result;
    if (!WaitForLevel()) return result;
    game_.RunFor(1.0);  // the pieces settle in the box
    result.level = State().LevelIndex();
    // Kept in the object because the pictures of adverts and of the dialogs after the level are
    // named by it.
    levelNumber_ = result.level;
    result.pieces = static_cast<int>(State().m_cells.size());
    Shot("level" + std::to_string(result.level));
    // A set, because the same piece is seen again on every round. Once counted it stays counted,
    // even if it later comes back into the box.
    std::set<const Cell3D*> lost;
    double played = 0;
    while (State().gameState == GameState::game && played < kLevelLimit) {
        // One picture of each tutorial step the level shows.
        if (PanelGuide::Ins.Get() && PanelGuide::Ins->m_info)
            Shot("level" + std::to_string(result.level) + "_guide" +
                 std::to_string(PanelGuide::Ins->m_info->m_Id));
        Act();
        CountLost(lost);
        // Waits in half-second parts to notice the end of the level soon. The full 2 seconds are
        // still added to played, so the limit of 900 allows at most 450 acts; time spent inside
        // Act is not added.
        for (int i = 0; i < 4 && State().gameState == GameState::game; ++i) game_.RunFor(kBetweenPieces / 4);
        played += kBetweenPieces;
    }
    // What lies out of reach when the level ends stays there.
    CountLost(lost);
    result.piecesLost = static_cast<int>(lost.size());
    // The bar or its timer may not exist, in which case secondsLeft keeps its default.
    if (const ItemTopBar* bar = ItemTopBar::i.Get(); bar && bar->_timeSecond)
        result.secondsLeft = bar->_timeSecond->LeftTime();
    // Settlement also counts as a win, since the state may have moved on from win by the time it
    // is read. Running into the time limit leaves the state at game, which is not a win.
    result.won = State().gameState == GameState::win || State().gameState == GameState::settlement;
    if (result.won) {
        game_.RunFor(0.6);  // the fanfare of the win, before its dialog
        Shot("level" + std::to_string(result.level) + "_won");
    } else {
        game_.RunFor(2);
        Shot("level" + std::to_string(result.level) + "_fail");
    }
    return result;
}

// An advert comes first, and an active guide step takes the place of free play. False means that
// nothing could be done this round; PlayLevel ignores it and tries again after the wait.
bool LevelPlayer::Act() {
    if (CloseAdvert()) return true;
    if (PanelGuide::Ins.Get() && PanelGuide::Ins->m_info) return FollowGuide();
    return MovePiece();
}

bool LevelPlayer::CloseAdvert() {
    if (!game_.AdvertShows()) return false;
    Shot("level" + std::to_string(levelNumber_) + "_advert");
    return game_.CloseAdvert();
}

bool LevelPlayer::FollowGuide() {
    PanelGuide& guide = *PanelGuide::Ins.Get();
    // A move step wants its target piece carried to the hole; other steps want a tap on the object
    // they name. A missing target gives false and is looked for again on the next act.
    if (State().IsGuideMove(guide.m_info->m_Id)) {
        Cell3D* cell = guide.m_targetCell.Get();
        if (!cell) return false;
        Carry(FieldHands::OnScreen(WorldOf(*cell)), HoleScreen());
        return true;
    }
    SceneObject* button = game_.Find(guide.m_info->target);
    if (!button) return false;
    game_.Tap(*button);
    return true;
}

// Tries the centre and then eight points 0.25 around it in the floor plane, so a piece that is
// partly covered can still be taken by a free edge. The screen point is written only on success.
bool LevelPlayer::ReachablePoint(Cell3D& cell, Vec2& screen) const {
    const Vec3 centre = WorldOf(cell);
    constexpr float kStep = 0.25f;
    for (const Vec2& offset :
         {Vec2{0, 0}, Vec2{kStep, 0}, Vec2{-kStep, 0}, Vec2{0, kStep}, Vec2{0, -kStep}, Vec2{kStep, kStep},
          Vec2{-kStep, -kStep}, Vec2{kStep, -kStep}, Vec2{-kStep, kStep}}) {
        const Vec2 at = FieldHands::OnScreen(centre + Vec3{offset.x, 0, offset.y});
        // The pick must return this very piece; a hit on one lying above it does not count.
        if (FieldHands::PickAt(at) == &cell) {
            screen = at;
            return true;
        }
    }
    return false;
}

Vec2 LevelPlayer::HoleScreen() const {
    const Vec3 door = Game3D::i->m_door->GetTransform().Position();
    const Vec3 edge = Game3D::i->m_bottomPlane->GetTransform().Position();
    // Over the hole, a little nearer than the floor's edge, in the middle of the box.
    return FieldHands::OnScreen({0, 0, std::min(door.z, edge.z - 0.6f)});
}

// Tests a grid of 7 by 5 spots over the far half of the box and takes the one whose nearest other
// piece is farthest away. Only x and z are compared, so height plays no part.
Vec2 LevelPlayer::FreeSpotScreen(const Cell3D& moved) {
    const Data& data = State();
    const Game3D& box = *Game3D::i.Get();
    // Inside the walls by a piece's margin, in the far part of the box, away from the hole.
    const float left = box.m_leftPlane->GetTransform().Position().x + data.MaxBody;
    const float right = box.m_rightPlane->GetTransform().Position().x - data.MaxBody;
    const float far = box.m_upPlane->GetTransform().Position().z - data.MaxBody;
    const float near = box.m_bottomPlane->GetTransform().Position().z + data.MaxBody;
    const float middle = (far + near) / 2;
    Vec3 best{0, 0, far};
    float bestRoom = -1;
    // Drawn from the seeded generator, so the same seed gives the same sequence of shifts. It
    // varies x by up to 0.1 and leaves z alone.
    std::uniform_real_distribution<float> jitter(-0.1f, 0.1f);
    for (int ix = 0; ix <= 6; ++ix) {
        for (int iz = 0; iz <= 4; ++iz) {
            const Vec3 spot{left + (right - left) * static_cast<float>(ix) / 6 + jitter(random_), 0,
                            middle + (far - middle) * static_cast<float>(iz) / 4};
            float room = std::numeric_limits<float>::max();
            for (const Ref<Cell3D>& ref : data.m_cells) {
                const Cell3D* cell = ref.Get();
                // The moved piece leaves its place, so its own position must not make a spot look
                // taken.
                if (!cell || cell == &moved) continue;
                const Vec3 at = WorldOf(*cell);
                room = std::min(room, std::hypot(at.x - spot.x, at.z - spot.z));
            }
            // Strictly greater, so the first of equal spots wins. Starting from -1 guarantees that
            // some spot is chosen, even when no other piece is left.
            if (room > bestRoom) {
                bestRoom = room;
                best = spot;
            }
        }
    }
    return FieldHands::OnScreen(best);
}

bool LevelPlayer::MovePiece() {
    const std::vector<int> kinds = WantedKinds();
    std::vector<Cell3D*> wanted;
    for (const Ref<Cell3D>& ref : State().m_cells) {
        Cell3D* cell = ref.Get();
        // Pieces already on their way or lying out of reach are skipped, otherwise the player
        // could spend its acts on one it cannot deliver.
        if (cell && cell->m_state == CellState::Normal &&
            std::ranges::find(kinds, cell->m_id) != kinds.end() && !OutOfReach(*cell))
            wanted.push_back(cell);
    }
    if (wanted.empty()) return false;
    // The highest first: it is the likeliest to lie free, and the cheapest to dig for.
    std::ranges::sort(wanted, [](const Cell3D* a, const Cell3D* b) { return a->GetPosY() > b->GetPosY(); });
    for (Cell3D* cell : wanted) {
        Vec2 at;
        if (ReachablePoint(*cell, at)) {
            Carry(at, HoleScreen());
            return true;
        }
    }
    // Dig: move what lies on the highest wanted piece out of the way.
    Cell3D* buried = wanted.front();
    const Vec2 at = FieldHands::OnScreen(WorldOf(*buried));
    Cell3D* blocker = FieldHands::PickAt(at);
    // With nothing to pick, or only the buried piece itself, there is nothing to clear away.
    if (!blocker || blocker == buried) return false;
    Carry(at, FreeSpotScreen(*blocker));
    return true;
}

void LevelPlayer::Carry(Vec2 from, Vec2 to) {
    ++moves_;
    game_.Press(from);
    game_.Step(6);  // the piece comes up under the finger
    constexpr int kFrames = 24;
    // Moves in 24 equal parts instead of one jump: i = 12 is halfway and i = 24 lands exactly on
    // the goal.
    for (int i = 1; i <= kFrames; ++i)
        game_.MoveTo(from + (to - from) * (static_cast<float>(i) / static_cast<float>(kFrames)));
    game_.Step(6);  // let it come over the spot before letting go
    game_.MoveTo(to);
    game_.Release(to);
}

bool LevelPlayer::OutOfReach(const Cell3D& cell) const {
    // A piece that has left the Normal state may pass the walls or the floor on its way, so its
    // position says nothing about being lost.
    if (cell.m_state != CellState::Normal) return false;
    const Game3D& box = *Game3D::i.Get();
    const Vec3 at = WorldOf(cell);
    // Past a side or the far wall, beyond the hole, or under the floor.
    constexpr float kSlack = 0.5f;
    // The slack spares pieces that merely lean over a wall: with the left wall at x = -3, a piece
    // at -3.4 still counts as inside and one at -3.6 does not.
    const bool outside = at.x < box.m_leftPlane->GetTransform().Position().x - kSlack ||
                         at.x > box.m_rightPlane->GetTransform().Position().x + kSlack ||
                         at.z > box.m_upPlane->GetTransform().Position().z + kSlack ||
                         at.z < box.m_door->GetTransform().Position().z - 2;
    const bool under = at.y < box.m_planeCenter->GetTransform().Position().y - 1;
    return outside || under;
}

void LevelPlayer::CountLost(std::set<const Cell3D*>& lost) const {
    for (const Ref<Cell3D>& ref : State().m_cells) {
        const Cell3D* cell = ref.Get();
        if (cell && OutOfReach(*cell)) lost.insert(cell);
    }
}

bool LevelPlayer::ReachWinDialog() {
    for (double waited = 0; waited < kDialogLimit; waited += 0.5) {
        // These dialogs can be present together with the win dialog, so its button is not trusted
        // until they are gone.
        const bool blocked = game_.Find("PanelWaiting(Clone)") || game_.Find("PanelBaoxiang(Clone)") ||
                             game_.Find("PanelPigWin(Clone)") || game_.Find("PanelCubeUnlock(Clone)");
        if (SceneObject* win = blocked ? nullptr : game_.Find("PanelWin(Clone)")) {
            SceneObject* next = GameSession::FindUnder(*win, "Btn_Next");
            if (next && next->ActiveInHierarchy()) {
                game_.RunFor(1.0);
                Shot("level" + std::to_string(levelNumber_) + "_win");
                return true;
            }
        }
        // Handles at most one obstacle per round, the advert first, and then looks at everything
        // again. The waiting and pig win panels get no tap and are simply waited out.
        if (CloseAdvert()) {
        } else if (game_.Find("PanelWaiting(Clone)")) {
            Shot("level" + std::to_string(levelNumber_) + "_waiting");
        } else if (game_.Find("PanelBaoxiang(Clone)")) {
            Shot("level" + std::to_string(levelNumber_) + "_chest");
            game_.TapButton("PanelBaoxiang(Clone)", "Btn_Get");
        } else if (game_.Find("PanelPiggyBank(Clone)")) {
            Shot("level" + std::to_string(levelNumber_) + "_piggy");
            game_.TapButton("PanelPiggyBank(Clone)", "Btn_Close");
        } else if (game_.Find("PanelCubeUnlock(Clone)")) {
            Shot("level" + std::to_string(levelNumber_) + "_unlock");
            game_.TapButton("PanelCubeUnlock(Clone)", "Btn_Close");
        } else if (game_.Find("PanelPigWin(Clone)")) {
            // Pictured once it has faded in and the bank has begun to fill.
            if (shot_) game_.RunFor(1.2);
            Shot("level" + std::to_string(levelNumber_) + "_pigwin");
        }
        game_.RunFor(0.5);
    }
    return false;
}

}  // namespace velmora
