// The props' work on the pieces: shake, hint marks and the magnet, and the piece queries they share.

#include <algorithm>
#include <array>

#include "common/widgets/widget_setters.h"
#include "content/settings/settings_assets.h"
#include "gameplay/field/cell3d.h"
#include "gameplay/field/game3d.h"
#include "gameplay/field/magnet_glow_fx.h"
#include "gameplay/level/data.h"

namespace velmora {
namespace {

constexpr int kSoundHint = 21;
constexpr int kSoundMagnet = 22;

}  // namespace

void Data::DoUpsetCells() {
    // A copy: a push may not change the list, but nothing here should depend on that.
    const std::vector<Ref<Cell3D>> pieces = m_cells;
    for (const Ref<Cell3D>& piece : pieces) {
        if (Cell3D* live = piece.Get()) live->OnUpSet();
    }
    Item_0 += 1;
}

void Data::DoHelpMark() {
    Commonfun::PlayAudio(kSoundHint);
    const ConfigOther* other = ConfigOther::i();
    const int wanted = other ? other->m_markNum : 0;
    int marked = 0;
    for (const Ref<Cell3D>& piece : m_cells) {
        if (marked >= wanted) break;
        Cell3D* live = piece.Get();
        if (!live || !live->IsNormal() || live->m_hasMark || CheckInNowTarget(live->m_id) < 0) continue;
        live->DoMark();
        ++marked;
    }
}

void Data::AutoPickCell() {
    if (gameState != GameState::game || m_listTargetNow.empty()) return;
    Commonfun::PlayAudio(kSoundMagnet);
    if (Cell3D* piece = GetGameNormalCellById(m_listTargetNow.front().m_id)) piece->AutoPick();
    if (magnetGlowFX* glow = magnetGlowFX::i.Get()) {
        glow->InitTime();
        return;
    }
    Game3D* box = Game3D::i.Get();
    if (!box) return;
    if (magnetGlowFX* glow = magnetGlowFX::Create(box->m_doorPlane.Get())) glow->InitTime();
}

Cell3D* Data::GetGameNormalCellById(int id) {
    for (const Ref<Cell3D>& piece : m_cells) {
        Cell3D* live = piece.Get();
        if (live && live->m_id == id && live->m_state == CellState::Normal) return live;
    }
    return nullptr;
}

Cell3D* Data::GetGameCellById(int id) {
    for (const Ref<Cell3D>& piece : m_cells) {
        Cell3D* live = piece.Get();
        if (live && live->m_id == id) return live;
    }
    return nullptr;
}

bool Data::IsGuideMove(int gid) const {
    // The tutorial steps that show a piece being dragged into the hole.
    constexpr std::array<int, 5> kDragSteps{1, 6, 7, 8, 9};
    return std::ranges::find(kDragSteps, gid) != kDragSteps.end();
}

}  // namespace velmora
