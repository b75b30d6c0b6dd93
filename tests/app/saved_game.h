#pragma once

#include <memory>

#include "gameplay/bars/item_time_second.h"
#include "gameplay/bars/item_top_bar.h"
#include "gameplay/field/cell3d.h"
#include "gameplay/field/game3d.h"
#include "gameplay/level/data.h"
#include "tests/app/field_hands.h"
#include "tests/app/game_session.h"
#include "tests/support/temp_folder.h"
#include "ui/guide/panel_guide.h"

namespace velmora {

// The whole game on a save of its own, played through pointer events: the level is started from the
// home page, pieces are found where a press lifts them and carried into the hole, and buttons are
// tapped where they are shown.
class SavedGame {
public:
    // A first launch when `level` is 0, else a save on `level` with `values` on top.
    explicit SavedGame(int level, SaveValues values = {}, GameSession::Settings settings = {}) {
        if (level > 0) {
            values.emplace("LevelIndex", level);
            GameSession::WriteSave(data.Path(), values);
        }
        settings.dataFolder = data.Path();
        game = std::make_unique<GameSession>(settings);
    }

    static Data& Game() { return FieldHands::Game(); }
    static float LeftSeconds() { return ItemTopBar::i->_timeSecond->_leftSecond; }

    // Play on the home page, then until the level is open for play (its tutorial step shown).
    bool PlayFromHome() {
        game->RunFor(1);
        if (!game->TapButton("PanelHome(Clone)", "Btn_Play")) return false;
        return WaitForOpening();
    }
    bool WaitForOpening() {
        for (double waited = 0; waited < 10; waited += 0.25) {
            game->CloseAdvert();
            if (Game().gameState == GameState::game && Game().isHelp &&
                !game->Find("PanelLoadingLevel(Clone)"))
                return true;
            game->RunFor(0.25);
        }
        return false;
    }

    // A screen point at which a press lifts `cell`, near its centre.
    static bool PressPoint(const Cell3D& cell, Vec2& screen) {
        const Vec3 centre = cell.GetTransform().Position();
        for (float dx : {0.0f, 0.25f, -0.25f}) {
            for (float dz : {0.0f, 0.25f, -0.25f}) {
                screen = FieldHands::OnScreen(centre + Vec3{dx, 0, dz});
                if (FieldHands::PickAt(screen) == &cell) return true;
            }
        }
        return false;
    }
    // A free piece of `kind` that a press lifts, digging away what lies on such a piece; none when
    // there is no piece of that kind in the box.
    Cell3D* Free(int kind) {
        for (int dig = 0; dig < 12; ++dig) {
            Cell3D* buried = nullptr;
            for (const Ref<Cell3D>& ref : Game().m_cells) {
                Cell3D* cell = ref.Get();
                if (!cell || cell->m_id != kind || cell->m_state != CellState::Normal) continue;
                Vec2 at;
                if (PressPoint(*cell, at)) return cell;
                if (!buried || cell->GetPosY() > buried->GetPosY()) buried = cell;
            }
            if (!buried) return nullptr;
            const Vec2 at = FieldHands::OnScreen(buried->GetTransform().Position());
            if (FieldHands::PickAt(at))
                Carry(at, FieldHands::OverField(dig % 2 ? 1.5f : -1.5f, Game().Max_z - 1.5f));
            game->RunFor(1);
        }
        return nullptr;
    }
    // Presses where `from` shows, carries the piece to `to` and lets go, or keeps holding it. It takes
    // longer than a flick may.
    void Carry(Vec2 from, Vec2 to, bool letGo = true) {
        game->Press(from);
        game->Step(12);
        for (int i = 1; i <= 30; ++i) game->MoveTo(from + (to - from) * (static_cast<float>(i) / 30));
        game->Step(12);
        if (letGo) game->Release(to);
    }
    static Vec2 OverHole() { return FieldHands::OverField(0, FieldHands::FloorEdgeZ() - 0.6f); }
    // Carries a free piece of `kind` over the hole and lets go; false when none could be reached.
    bool Drop(int kind) {
        Cell3D* cell = Free(kind);
        Vec2 at;
        if (!cell || !PressPoint(*cell, at)) return false;
        Carry(at, OverHole());
        return true;
    }
    bool Drop(Cell3D& cell) {
        Vec2 at;
        if (!PressPoint(cell, at)) return false;
        Carry(at, OverHole());
        return true;
    }

    TempFolder data;
    std::unique_ptr<GameSession> game;
};

}  // namespace velmora
