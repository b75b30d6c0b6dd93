#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/ordered_map.h"

// The kind re-mapping of levels above the threshold: once per level number, each ordinary kind of the
// level is replaced by a kind of its own skin, and the result is kept in the preference store, so
// every later entry of that level number, in this run or the next, shows the same kinds.
namespace velmora {

// One kind of a level and what replaces it.
struct LvlReIdInfo {
    int m_beforeId = 0;  // the kind in the level row
    int m_resetId = 0;   // the kind that replaces it
    int m_idx = 0;       // its position in the level's kinds
};

// One target of a wave.
struct LvTargetData {
    int m_id = 0;   // the kind to collect
    int m_num = 0;  // how many
};

// Skin id to the re-mapped kinds of that skin, in the order the skins first appear in the level.
using LvlReIdMap = OrderedMap<int, std::vector<LvlReIdInfo>>;

namespace LevelRemap {

// The level number being played: the saved level index.
int LevelNumber();
// Levels up to this number keep the kinds of their rows.
int LastPlainLevel();

// Whether level number `level` has been re-mapped; kept in the preference store itself, not in the
// save store's memory copy.
bool IsDone(int level);
void SetDone(int level);
// The stored targets of `level`, or `fallback` when none are stored.
std::string StoredTargets(int level, std::string_view fallback);
// The stored kinds of `level`; none when nothing is stored.
std::vector<int> StoredKinds(int level);

// Groups the level's kinds by skin. Nothing when a kind is in no skin (`skinOf` gives 0).
std::optional<LvlReIdMap> GroupBySkin(const std::vector<int>& kids, const std::function<int(int)>& skinOf);
// Draws distinct kinds of each skin for its records; false, with the records left as they were, when a
// skin is missing (`kindsOf` gives null) or has fewer kinds than the level uses.
bool DrawReplacements(LvlReIdMap& map, const std::function<const std::vector<int>*(int skin)>& kindsOf);

// The targets text with every kind replaced, in the shape of `targets`. Nothing when the text holds
// no target, a target is not a kind and a count, or its kind has no record in its skin's list.
std::optional<std::string> MapTargets(std::string_view targets, const LvlReIdMap& map,
                                      const std::function<int(int)>& skinOf);
// The kinds with every recorded position replaced. Nothing when a record names a position the kinds
// do not have.
std::optional<std::vector<int>> MapKinds(const std::vector<int>& kids, const LvlReIdMap& map);

// Stores the re-mapped targets and kinds of `level`, joined by ",".
void Store(int level, std::string_view targets, const std::vector<int>& kinds);
// Says that `level` breaks the content's re-mapping rules and plays the kinds of its row.
void ReportBroken(int level);

}  // namespace LevelRemap
}  // namespace velmora
