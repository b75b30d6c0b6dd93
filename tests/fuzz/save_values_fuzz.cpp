// A preference file as another program may have left it: any keys, values of any SQLite type, and
// tables of other shapes, read back through the save store as the game reads its progress.

#include <fuzzer/FuzzedDataProvider.h>
#include <sqlite3.h>

#include <array>
#include <filesystem>
#include <memory>
#include <string>

#include "content/save/local_data.h"
#include "content/tables/level_remap.h"
#include "content/update/hot_update_resource.h"
#include "engine/host/preferences.h"
#include "tests/fuzz/fuzz_support.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_engine.h"

namespace velmora {
namespace {

// Each shape names its columns key and value, so the one INSERT in WriteFile fits them all.
// Without a primary key the same key can occur twice; an INTEGER column turns the text "12" into a
// number but leaves "abc" as text.
constexpr std::array<const char*, 4> kTables = {
    "CREATE TABLE prefs(key TEXT PRIMARY KEY, value)", "CREATE TABLE prefs(key, value)",
    "CREATE TABLE prefs(value, key TEXT)", "CREATE TABLE prefs(key TEXT PRIMARY KEY, value INTEGER)"};

// The names ending in 7 go with the LevelRemap calls for 7 in ReadAsTheGame, and Vx and Vy with
// its vector "V". Change them together, or the reads no longer meet the stored values.
constexpr std::array<const char*, 16> kKeys = {"LocalKeyGold",
                                               "LocalKeyLevelIndex",
                                               "LocalKeypowerTime",
                                               "LocalKeyisMusic",
                                               "LocalKeyrankName",
                                               "LocalKeyInfinitePower",
                                               "HotUpdateFlagAssetBundleIds",
                                               "HotUpdateFlagbaseInfoA",
                                               "HotUpdateFlagmd5A",
                                               "HotUpdateFlagversionA",
                                               "LVL_NEW_KIDS_7",
                                               "LVL_NEW_TARGET_7",
                                               "LVL_RESET_HAS_7",
                                               "LocalKeyServerTimeBefore",
                                               "Vx",
                                               "Vy"};

// The folder comes first because the preferences module is built on its path, and the engine
// before the module it is given.
struct Game {
    TempFolder folder;
    TestEngine engine;
    PreferencesModule& preferences =
        engine.Get().AddModule(std::make_unique<PreferencesModule>(folder.Path()));
};

// Built once and never deleted, so all inputs in a process share it; whatever one input leaves
// behind has to be reset before the next.
Game& TheGame() {
    static Game* game = new Game;
    return *game;
}

// Binds one value of any of SQLite's five storage classes. When the input is used up, the choice
// falls to 0 and the number to the lowest int64_t.
void Bind(sqlite3_stmt* insert, int column, FuzzedDataProvider& input) {
    switch (input.ConsumeIntegralInRange(0, 4)) {
        case 0:
            sqlite3_bind_int64(insert, column, input.ConsumeIntegral<int64_t>());
            break;
        case 1:
            sqlite3_bind_double(insert, column, input.ConsumeFloatingPoint<double>());
            break;
        case 2: {
            const std::string text = input.ConsumeRandomLengthString(40);
            // SQLITE_TRANSIENT makes SQLite take its own copy, since the string is gone before the
            // statement is stepped. The length is passed because the text may hold zero bytes.
            sqlite3_bind_text(insert, column, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
            break;
        }
        case 3: {
            const std::string blob = input.ConsumeRandomLengthString(8);
            sqlite3_bind_blob(insert, column, blob.data(), static_cast<int>(blob.size()), SQLITE_TRANSIENT);
            break;
        }
        default:
            sqlite3_bind_null(insert, column);
    }
}

void WriteFile(const std::filesystem::path& file, FuzzedDataProvider& input) {
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    // Only the file's contents matter here, not whether it would survive a power cut.
    sqlite3_exec(db, "PRAGMA synchronous=OFF; PRAGMA journal_mode=MEMORY", nullptr, nullptr, nullptr);
    sqlite3_exec(db, kTables[input.ConsumeIntegralInRange<size_t>(0, kTables.size() - 1)], nullptr, nullptr,
                 nullptr);
    sqlite3_stmt* insert = nullptr;
    // Prepared only after the table exists, as preparing looks up its columns. If it fails, the
    // statement stays null, the loop is skipped and finalizing null does nothing.
    sqlite3_prepare_v2(db, "INSERT INTO prefs(key, value) VALUES(?1, ?2)", -1, &insert, nullptr);
    while (insert && input.remaining_bytes() > 0) {
        // Half the choices take a key the game knows, which random bytes would hardly ever spell;
        // the others give keys of any type, null included.
        if (input.ConsumeBool()) {
            const std::string key = kKeys[input.ConsumeIntegralInRange<size_t>(0, kKeys.size() - 1)];
            sqlite3_bind_text(insert, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        } else {
            Bind(insert, 1, input);
        }
        Bind(insert, 2, input);
        // The result is ignored: a repeated key under a primary key loses only its own row, and
        // the reset readies the statement for the next. Both parameters are bound anew each time.
        sqlite3_step(insert);
        sqlite3_reset(insert);
    }
    // The statement goes first, because sqlite3_close refuses to close a connection that still has
    // one.
    sqlite3_finalize(insert);
    sqlite3_close(db);
}

// Reads each key as every kind, whatever type was stored. Most results are dropped: the point is
// that no read crashes or throws.
void ReadAsTheGame() {
    for (const char* key : kKeys) {
        LocalDataStore::GetInt(key, 1);
        LocalDataStore::GetFloat(key, 1);
        LocalDataStore::GetString(key, "");
        const bool flag = LocalDataStore::GetBool(key, true);
        // A missing key may give the default, true. A stored 2 must read as false, so the default
        // must not show through for a key that exists.
        FUZZ_EXPECT(!flag || !Preferences::HasKey(key) || Preferences::GetInt(key, 0) == 1,
                    "a stored bool is true only for 1");
    }
    LocalDataStore::GetVector2("V", Vec2(7));
    LocalData::Gold();
    LocalData::rankName();
    for (const std::string& id : HotUpdateResource::AssetBundleIds())
        HotUpdateResource entry(HotUpdateResource::GetBaseInfoById(id));
    LevelRemap::IsDone(7);
    LevelRemap::StoredKinds(7);
    LevelRemap::StoredTargets(7, "");
}

// These containers are static and outlast an input. Values left in them could answer in place of
// the new file, and a failure would then depend on earlier inputs.
void ClearMemory() {
    LocalDataStore::MemorylInt->clear();
    LocalDataStore::MemoryFloat->clear();
    LocalDataStore::MemoryString->clear();
    LocalDataStore::MemoryBool->clear();
    LocalDataStore::MemoryVector2->clear();
    LocalDataStore::MemoryVector3->clear();
    LocalDataStore::MemoryVector4->clear();
}

}  // namespace
}  // namespace velmora

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    velmora::fuzz::QuietLog();
    velmora::TheGame();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace velmora;
    Game& game = TheGame();
    PreferenceStore& store = game.preferences.Store();
    // Closed before the folder is removed, so that the store holds no file from the previous input
    // while a new one is written.
    store.Close();
    std::filesystem::remove_all(game.folder.Path());
    std::filesystem::create_directories(game.folder.Path());
    FuzzedDataProvider input(data, size);
    WriteFile(game.folder / "prefs.db", input);
    try {
        // Only a runtime_error counts as a refusal; any other exception leaves this function and
        // is reported as a crash.
        store.Open(game.folder.Path());
    } catch (const std::runtime_error&) {
        // Refused with a one-line reason: the game does not start on this file, and says why.
        return 0;
    }
    ClearMemory();
    ReadAsTheGame();
    // The file the game opened takes its writes.
    LocalData::SetGold(5);
    LocalData::SetrankName("Fuzz");
    FUZZ_EXPECT(store.Commit(), "the opened file takes the game's writes");
    return 0;
}
