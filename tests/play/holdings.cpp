/*
 * Takes a snapshot of the player's holdings, either from the running game's Data or, for a single
 * integer, straight from the save database on disk. Snapshots taken at two moments can then be
 * compared for a gain or checked for values below zero.
 */
#include "tests/play/holdings.h"

#include <sqlite3.h>

#include <array>
#include <utility>

#include "content/save/local_data.h"
#include "gameplay/level/data.h"

namespace velmora {

// One rise is enough, whatever else fell: gold going from 100 to 50 while a prop goes from 0 to 1
// counts as a gain.
bool Holdings::GainedOver(const Holdings& before) const {
    return gold > before.gold || diamond > before.diamond || power > before.power ||
           props[0] > before.props[0] || props[1] > before.props[1] || props[2] > before.props[2];
}

std::string Holdings::Negative() const {
    const std::array<std::pair<const char*, int>, 10> values = {{{"gold", gold},
                                                                 {"diamonds", diamond},
                                                                 {"power", power},
                                                                 {"hints", props[0]},
                                                                 {"magnets", props[1]},
                                                                 {"freezes", props[2]},
                                                                 {"total stars", totalStar},
                                                                 {"level", level},
                                                                 {"piggy gold", pigGold},
                                                                 {"level chest", levelChest}}};
    // Table order decides which value is reported when several are negative. Gold at -5 gives
    // "gold is -5".
    for (const auto& value : values) {
        if (value.second < 0) return std::string(value.first) + " is " + std::to_string(value.second);
    }
    return {};
}

Holdings Holdings::Read() {
    Holdings now;
    const Data* data = Data::i();
    // Before Data exists all fields stay at zero, videosWatched included.
    if (!data) return now;
    now.gold = data->Gold();
    now.diamond = data->Diamond();
    now.power = data->Power();
    now.props[0] = data->Prop1();
    now.props[1] = data->Prop2();
    now.props[2] = data->Prop3();
    now.totalStar = data->TotalStar();
    now.level = data->LevelIndex();
    now.pigGold = data->Pig_Gold();
    now.levelChest = data->LevelChestBoxIndex();
    now.videosWatched = LocalData::AdsNum();
    return now;
}

std::optional<int> Holdings::SavedInt(const std::filesystem::path& folder, const char* key) {
    sqlite3* db = nullptr;
    std::optional<int> value;
    const std::string file = (folder / "prefs.db").string();
    // Opening read-only never creates a missing file; the open fails and the result stays empty.
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key = ?", -1, &statement, nullptr) ==
            SQLITE_OK) {
            // SQLITE_STATIC means that SQLite does not copy the key, which must stay valid until
            // the statement is finalized.
            sqlite3_bind_text(statement, 1, key, -1, SQLITE_STATIC);
            // SQLite converts the column, so a row holding text that is no number yields 0, while
            // a missing row yields no value.
            if (sqlite3_step(statement) == SQLITE_ROW) value = sqlite3_column_int(statement, 0);
        }
        sqlite3_finalize(statement);
    }
    // Needed after a failed open too, since SQLite usually hands back a handle even then; closing
    // null does nothing.
    sqlite3_close(db);
    return value;
}

}  // namespace velmora
