/*
 * Builds a level's replacement kinds and target text and keeps them in the preference store under
 * keys made from the level number. The level row code calls GroupBySkin, then DrawReplacements,
 * then MapTargets and MapKinds with the same map, and last Store and SetDone. Sharing one map is
 * what keeps the targets naming kinds the level shows. Mapping before drawing would write the
 * initial replacement id 0. Rule breaks come back as false or an empty optional, so the caller can
 * stop before storing.
 */
#include "content/tables/level_remap.h"

#include <fmt/core.h>

#include <algorithm>

#include "common/random/list_draws.h"
#include "common/text/text_parsing.h"
#include "content/save/local_data.h"
#include "content/tables/table_settings.h"
#include "core/log/my_debug.h"
#include "engine/host/preferences.h"

namespace velmora::LevelRemap {
namespace {

// Level 12 gives "LVL_RESET_HAS_12". Changing any of these three key texts orphans what earlier
// runs stored.
std::string ResetKey(int level) {
    return fmt::format("LVL_RESET_HAS_{0}", level);
}
std::string TargetKey(int level) {
    return fmt::format("LVL_NEW_TARGET_{0}", level);
}
std::string KidsKey(int level) {
    return fmt::format("LVL_NEW_KIDS_{0}", level);
}

// Puts the separator between pieces only, so one piece comes back unchanged and an empty list
// gives an empty string.
std::string Join(const std::vector<std::string>& pieces, std::string_view separator) {
    std::string text;
    for (size_t i = 0; i < pieces.size(); ++i) {
        if (i > 0) text += separator;
        text += pieces[i];
    }
    return text;
}

}  // namespace

int LevelNumber() {
    return LocalData::GetInt("LocalKeyLevelIndex", 1);
}

// The level row code compares with <=, so with the initial setting of 6, level 6 is still plain
// and level 7 is the first re-mapped one.
int LastPlainLevel() {
    return TableSettings().m_lvlIdReset;
}

bool IsDone(int level) {
    return Preferences::GetInt(ResetKey(level), 0) != 0;
}
void SetDone(int level) {
    Preferences::SetInt(ResetKey(level), 1);
}

std::string StoredTargets(int level, std::string_view fallback) {
    return Preferences::GetString(TargetKey(level), fallback);
}

// The comma must match the one Store joins with.
std::vector<int> StoredKinds(int level) {
    return Commonfun::SplitFromList(Preferences::GetString(KidsKey(level), ""), ",");
}

std::optional<LvlReIdMap> GroupBySkin(const std::vector<int>& kids, const std::function<int(int)>& skinOf) {
    LvlReIdMap map;
    for (size_t i = 0; i < kids.size(); ++i) {
        const int skin = skinOf(kids[i]);
        if (skin == 0) return std::nullopt;
        // The position is recorded because grouping by skin loses the level's order, and MapKinds
        // needs it to put each replacement back.
        map[skin].push_back(LvlReIdInfo{.m_beforeId = kids[i], .m_idx = static_cast<int>(i)});
    }
    return map;
}

bool DrawReplacements(LvlReIdMap& map, const std::function<const std::vector<int>*(int skin)>& kindsOf) {
    // Every skin is checked before any record changes, which keeps the map untouched on failure
    // and lets the second loop dereference kindsOf without a test.
    for (const auto& [skin, records] : map) {
        const std::vector<int>* kinds = kindsOf(skin);
        if (!kinds || kinds->size() < records.size()) return false;
    }
    for (auto& [skin, records] : map) {
        const std::vector<int> drawn =
            Commonfun::RandomListByList(*kindsOf(skin), static_cast<int>(records.size()));
        for (size_t i = 0; i < records.size(); ++i) records[i].m_resetId = drawn[i];
    }
    return true;
}

// With 3 replaced by 8 and 5 by 9, "3_10,5_4;3_6" becomes "8_10,9_4;8_6": counts, wave order and
// separators stay.
std::optional<std::string> MapTargets(std::string_view targets, const LvlReIdMap& map,
                                      const std::function<int(int)>& skinOf) {
    std::vector<std::string> waves = Commonfun::SplitFromStringList(targets, ";");
    if (waves.empty()) return std::nullopt;
    for (std::string& wave : waves) {
        std::vector<std::string> mapped;
        for (const std::string& target : Commonfun::SplitFromStringList(wave, ",")) {
            const std::vector<int> parts = Commonfun::SplitFromList(target, "_");
            // Parts after the second are dropped from the result.
            if (parts.size() < 2) return std::nullopt;
            const LvTargetData data{.m_id = parts[0], .m_num = parts[1]};
            const auto records = map.find(skinOf(data.m_id));
            if (records == map.end()) return std::nullopt;
            const auto record = std::find_if(records->second.begin(), records->second.end(),
                                             [&](const LvlReIdInfo& r) { return r.m_beforeId == data.m_id; });
            if (record == records->second.end()) return std::nullopt;
            mapped.push_back(fmt::format("{}_{}", record->m_resetId, data.m_num));
        }
        if (mapped.empty()) return std::nullopt;
        wave = Join(mapped, ",");
    }
    return Join(waves, ";");
}

// Starts from a copy, so a position without a record keeps its kind.
std::optional<std::vector<int>> MapKinds(const std::vector<int>& kids, const LvlReIdMap& map) {
    std::vector<int> kinds = kids;
    for (const auto& [skin, records] : map) {
        for (const LvlReIdInfo& record : records) {
            if (record.m_idx < 0 || static_cast<size_t>(record.m_idx) >= kinds.size()) return std::nullopt;
            kinds[static_cast<size_t>(record.m_idx)] = record.m_resetId;
        }
    }
    return kinds;
}

void Store(int level, std::string_view targets, const std::vector<int>& kinds) {
    std::vector<std::string> pieces;
    for (const int kind : kinds) pieces.push_back(std::to_string(kind));
    Preferences::SetString(TargetKey(level), targets);
    Preferences::SetString(KidsKey(level), Join(pieces, ","));
}

// Only logs. The row's kinds are played because nothing was stored, and RemapOnce still marks the
// level done, so it does not draw again.
void ReportBroken(int level) {
    MyDebug::LogWarning(fmt::format(
        "level {} breaks the kind re-mapping rules of its skins and plays the kinds of its row", level));
}

}  // namespace velmora::LevelRemap
