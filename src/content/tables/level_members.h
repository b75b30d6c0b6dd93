#pragma once

#include <string>
#include <vector>

#include "content/tables/Skin.h"
#include "content/tables/level_remap.h"
#include "content/tables/sheet_table.h"

namespace velmora {

// The level table's hand-written part: a level's targets and kinds, re-mapped within their skins for
// level numbers above the threshold. The level number is the one being played, whichever row plays it.
template <class Row>
class LevelInfoRules : public SheetRowMembers<Row> {
public:
    // The target waves of the level, in the form of `m_targets`.
    std::string GetTargetStr() const {
        const int level = LevelRemap::LevelNumber();
        if (level <= LevelRemap::LastPlainLevel()) return this->Self().m_targets;
        RemapOnce(level);
        return LevelRemap::StoredTargets(level, this->Self().m_targets);
    }

    // The ordinary kinds of the level, position by position as `m_knums` counts them.
    std::vector<int> GetTidList() const {
        const int level = LevelRemap::LevelNumber();
        if (level <= LevelRemap::LastPlainLevel()) return this->Self().m_kids;
        RemapOnce(level);
        std::vector<int> kinds = LevelRemap::StoredKinds(level);
        return kinds.empty() ? this->Self().m_kids : kinds;
    }

    // Draws and stores the re-mapping of the level number being played. A level that breaks the
    // content's rules (a kind in no skin, more kinds of a skin than it has, a target that is not one of
    // its kinds) stores nothing and so keeps the kinds of its row.
    void ResetId() const {
        const Row& row = this->Self();
        std::optional<LvlReIdMap> map = LevelRemap::GroupBySkin(row.m_kids, &SkinInfo::GetSkinIdById);
        const auto kindsOf = [](int skin) -> const std::vector<int>* {
            const SkinInfo* info = SkinInfo::GetInfoById(skin);
            return info ? &info->m_Tids : nullptr;
        };
        if (!map || !LevelRemap::DrawReplacements(*map, kindsOf)) {
            LevelRemap::ReportBroken(LevelRemap::LevelNumber());
            return;
        }
        SaveNewIdInfo(*map);
    }

    // Stores the targets and kinds of the level number being played with the kinds of `map`.
    void SaveNewIdInfo(const LvlReIdMap& map) const {
        const Row& row = this->Self();
        const int level = LevelRemap::LevelNumber();
        const std::optional<std::string> targets =
            LevelRemap::MapTargets(row.m_targets, map, &SkinInfo::GetSkinIdById);
        const std::optional<std::vector<int>> kinds = LevelRemap::MapKinds(row.m_kids, map);
        if (!targets || !kinds) {
            LevelRemap::ReportBroken(level);
            return;
        }
        LevelRemap::Store(level, *targets, *kinds);
    }

private:
    // The flag follows both texts, so a run that ends in between draws again next time.
    void RemapOnce(int level) const {
        if (LevelRemap::IsDone(level)) return;
        ResetId();
        LevelRemap::SetDone(level);
    }
};

struct LevelInfo;
using LevelInfoMembers = LevelInfoRules<LevelInfo>;

}  // namespace velmora
