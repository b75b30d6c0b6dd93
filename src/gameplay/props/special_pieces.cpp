// The special pieces: made from the level row, and what each does when it falls into the hole.

#include <algorithm>
#include <string>

#include "common/text/text_parsing.h"
#include "content/settings/settings_assets.h"
#include "core/effects/effect_objects.h"
#include "core/events/message_dispatcher.h"
#include "engine/base/log.h"
#include "engine/scene/world.h"
#include "gameplay/field/cell3d.h"
#include "gameplay/level/data.h"

namespace velmora {
namespace {

constexpr float kLightningGap = 0.1f;
constexpr int kMostHintEffects = 3;
constexpr const char* kHintEffect = "ItemHintFX";

void GiveHintEffect(Cell3D& piece) {
    piece.m_obsTx = ItemRecieveFX::Create(&piece.Object(), kHintEffect);
}

}  // namespace

void Data::CreateObs() {
    if (!CurrLevel || CurrLevel->m_obs.empty()) return;
    for (const std::string& part : Commonfun::SplitFromStringList(CurrLevel->m_obs, ";")) {
        if (part.empty()) continue;
        const std::vector<int> kindAndCount = Commonfun::SplitFromList(part, "_");
        if (kindAndCount.size() < 2) {
            Log::Warning("特殊块格式错误: " + part);
            continue;
        }
        const int kind = kindAndCount[0];
        LoadMesh(kind);
        if (!m_models.contains(kind)) continue;  // logged by `LoadMesh`
        for (int idx = 0; idx < kindAndCount[1]; ++idx) CreateCellById(kind, idx);
    }
}

void Data::DoLightning() {
    std::vector<Ref<Cell3D>> list;
    GetCellListByShake(list);
    StartRoutine(LightningOneByOne(std::move(list)));
}

void Data::GetCellListByShake(std::vector<Ref<Cell3D>>& list) {
    const ConfigOther* other = ConfigOther::i();
    const size_t wanted = other ? static_cast<size_t>(std::max(other->m_shakeNum, 0)) : 0;
    for (const Ref<Cell3D>& piece : m_cells) {
        if (list.size() >= wanted) break;
        Cell3D* live = piece.Get();
        if (!live || !live->IsNormal() || std::ranges::find(m_targetIds, live->m_id) != m_targetIds.end())
            continue;
        live->m_state = CellState::Lightning;
        list.push_back(piece);
    }
}

// The routine belongs to the level entry that started it: once a restart, the next level or leaving
// has moved the entry serial on, it stops before touching anything of the next one.
Routine Data::LightningOneByOne(std::vector<Ref<Cell3D>> list) {
    const int entry = m_levelEntry;
    for (size_t index = 0; index < list.size(); ++index) {
        if (m_levelEntry != entry) co_return;
        Cell3D* piece = list[index].Get();
        if (!piece || piece->Object().IsDestroying()) continue;
        if (piece->m_state == CellState::Lightning) piece->RemoveByShake();
        if (index + 1 < list.size()) {
            auto gap = Wait::Seconds(kLightningGap);
            co_await gap;
        }
    }
}

void Data::DoAddTime(float seconds) {
    DoTimeChange(seconds);
    DispathMethod::dispathEvent("EveentTimeUpdate");
}

void Data::DoScaleCell() {
    if (m_listTargetNow.empty()) return;
    const int kind = m_listTargetNow.front().m_id;
    for (const Ref<Cell3D>& piece : m_cells) {
        Cell3D* live = piece.Get();
        if (live && live->IsNormal() && live->m_id == kind && live->m_scaleByObs == 1) {
            live->DoScaleByObs();
            return;
        }
    }
}

void Data::InitObsTx(Cell3D& cell) {
    if (m_obsTxNum >= kMostHintEffects) {
        m_cellsEmptyObs.push_back(&cell);
        return;
    }
    m_obsTxNum += 1;
    GiveHintEffect(cell);
}

void Data::ObsCellCollect(Cell3D& cell) {
    // A piece that is not waiting was given the effect when it was counted, whether or not its
    // template could be made, so the count stays true to what was handed out.
    const auto waiting = std::ranges::find_if(
        m_cellsEmptyObs, [&cell](const Ref<Cell3D>& entry) { return entry.Get() == &cell; });
    if (waiting != m_cellsEmptyObs.end()) {
        m_cellsEmptyObs.erase(waiting);
    } else {
        if (ItemRecieveFX* effect = cell.m_obsTx.Get()) World::Current().Destroy(effect->Object());
        cell.m_obsTx = nullptr;
        m_obsTxNum -= 1;
    }
    std::erase_if(m_cellsEmptyObs, [](const Ref<Cell3D>& entry) { return !entry; });
    if (m_obsTxNum >= kMostHintEffects || m_cellsEmptyObs.empty()) return;
    Cell3D* next = m_cellsEmptyObs.front().Get();
    m_cellsEmptyObs.erase(m_cellsEmptyObs.begin());
    m_obsTxNum += 1;
    GiveHintEffect(*next);
}

}  // namespace velmora
