#include "gameplay/level/level_tables.h"

#include "content/tables/Level.h"
#include "content/tables/LevelMap.h"
#include "content/tables/Model.h"
#include "content/tables/Skin.h"

namespace velmora {

void ReadLevelTables() {
    // Sheet 0 is the placeholder every table has, so the lookup cannot miss.
    LevelMapInfo::GetDic(0);
    LevelInfo::GetDic(0);
    ModelInfo::GetDic(0);
    SkinInfo::GetDic(0);
}

}  // namespace velmora
