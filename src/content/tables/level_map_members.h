#pragma once

#include "content/tables/Level.h"
#include "content/tables/level_remap.h"
#include "content/tables/row_cycle.h"
#include "content/tables/sheet_table.h"
#include "content/tables/table_settings.h"

namespace velmora {

// The level map's hand-written part. The map names the level row of level numbers 1 to 100; the
// numbers past 100, and those whose rows are missing, cycle over a tail of the map.
template <class Row>
class LevelMapInfoRules : public SheetRowMembers<Row> {
public:
    // The level row to play at the level number being played (callers pass that number; the map reads
    // it itself). Row 1 of the level table when the map leads nowhere.
    static LevelInfo* getLevelInfo(int /*i*/) {
        const int level = LevelRemap::LevelNumber();
        const Row* own = Row::GetInfoById(level);
        if (own && level <= 100) {
            if (LevelInfo* info = LevelInfo::GetInfoById(own->trueId)) return info;
        }
        if (LevelInfo* info = Played(CycledRow(level, TableSettings().m_lvCircle, 100))) return info;
        return LevelInfo::GetInfoById(1);
    }

private:
    static LevelInfo* Played(int mapId) {
        const Row* map = Row::GetInfoById(mapId);
        return map ? LevelInfo::GetInfoById(map->trueId) : nullptr;
    }
};

struct LevelMapInfo;
using LevelMapInfoMembers = LevelMapInfoRules<LevelMapInfo>;

}  // namespace velmora
