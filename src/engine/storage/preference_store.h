#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace velmora {

// The game's persistent key-value store: `prefs.db` in the data folder, a SQLite table
// `prefs(key, value)` whose values keep SQLite's own integer, real and text types, so that the
// `sqlite3` shell can read it while the game runs.
//
// Reads come from memory. Writes show at once and are saved by `Commit`, which the engine calls at the
// end of every frame: one frame's writes are saved whole or not at all, and a process killed at any
// moment finds every committed frame at its next start.
class PreferenceStore {
public:
    PreferenceStore();
    ~PreferenceStore();
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;

    // Loads the store of `folder`, creating the folder and the file as needed, and keeps the folder
    // locked against a second copy of the game until `Close`. A damaged file is moved aside to
    // `prefs.db.damaged-<UTC time>` with a warning, and the store starts empty. Throws
    // `std::runtime_error` with a one-line message when the folder is locked, cannot be created, or
    // the file cannot be opened for another reason.
    void Open(const std::filesystem::path& folder);
    // Tries to save what is pending, then releases the file and the lock. The destructor closes too.
    void Close();
    bool IsOpen() const;

    bool HasKey(std::string_view key) const;
    // A stored integer reads as a float; any other mismatch of type gives `defaultValue`.
    int GetInt(std::string_view key, int defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = "") const;

    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Saves every write since the last successful commit as one transaction. On failure it logs one
    // error (and no more until a commit succeeds again), keeps the writes for the next call, and
    // returns false. Without an open file it keeps the writes and returns false.
    bool Commit();

private:
    // The integer is 64 bits wide because other programs may store any integer.
    using Value = std::variant<std::int64_t, double, std::string>;

    struct Database;

    void Set(std::string_view key, Value value);
    bool TryCommit(std::string& problem);

    std::map<std::string, Value, std::less<>> values_;
    // Changes since the last commit: a key's new value, or nothing for a deleted key. `clearAll_`
    // comes before them.
    std::map<std::string, std::optional<Value>, std::less<>> pending_;
    bool clearAll_ = false;
    bool failing_ = false;
    std::unique_ptr<Database> database_;
};

}  // namespace velmora
