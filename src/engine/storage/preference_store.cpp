/*
 * Keeps the preferences in memory and mirrors them to a SQLite file under a folder lock. Open
 * takes the lock, and Database::Load checks the file and reads the table into `values_`, which
 * answers the look-ups. Setters and deletions change `values_` at once and note the change for the
 * file; Commit has TryCommit write those notes in one transaction and forgets them only when it
 * succeeded. Database owns the statements, the connection and the lock, and releases them in that
 * order.
 */
#include "engine/storage/preference_store.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <limits>
#include <stdexcept>
#include <system_error>

#include <fmt/format.h>

#include "engine/base/decimal_text.h"
#include "engine/base/log.h"

namespace velmora {
namespace {

constexpr const char* kFileName = "prefs.db";
// The lock has a file of its own because `flock` stays with the file it was taken on: when
// MoveAside renames a damaged database, the folder is still locked.
constexpr const char* kLockName = "prefs.lock";

using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

// Why a file could not be opened: damage means the file must go aside, anything else is reported.
struct OpenFailure {
    bool damaged = false;
    std::string problem;
};

bool IsDamage(sqlite3* db) {
    // The low byte of an extended code is the primary code: SQLITE_CORRUPT_VTAB is 267, and 267 &
    // 0xff is 11, SQLITE_CORRUPT. A busy, full or unreadable file does not count as damage.
    const int code = sqlite3_extended_errcode(db) & 0xff;
    return code == SQLITE_NOTADB || code == SQLITE_CORRUPT;
}

std::string UtcStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
    return text;
}

// Keeps the damaged file and its journal files together under one new name, so that the pair can
// still be opened for a look.
std::filesystem::path MoveAside(const std::filesystem::path& file) {
    std::filesystem::path aside = file.string() + ".damaged-" + UtcStamp();
    // A second damaged file within the same second gets "-2", the next "-3".
    for (int copy = 2; std::filesystem::exists(aside); ++copy) {
        aside = fmt::format("{}.damaged-{}-{}", file.string(), UtcStamp(), copy);
    }
    // A "-wal" file left behind could be taken for the journal of the new database that gets the
    // old name. After an orderly close both extra files are usually gone, so a missing one is
    // skipped.
    for (const char* suffix : {"", "-wal", "-shm"}) {
        const std::filesystem::path from = file.string() + suffix;
        std::error_code error;
        if (!std::filesystem::exists(from, error)) continue;
        std::filesystem::rename(from, aside.string() + suffix, error);
        if (error) {
            throw std::runtime_error(
                fmt::format("cannot move the damaged {} aside: {}", from.string(), error.message()));
        }
    }
    return aside;
}

}  // namespace

// Owns the lock descriptor from construction on, so a later throw in Open also frees the folder.
struct PreferenceStore::Database {
    Database(const std::filesystem::path& folder, int lock) : path(folder / kFileName), lockFile(lock) {}
    ~Database() {
        // SQLite refuses to close a connection that still has statements, and the member
        // destructors would run too late, after this body. The lock goes last, when the file is no
        // longer in use.
        insert.reset();
        erase.reset();
        if (db) sqlite3_close(db);
        if (lockFile >= 0) ::close(lockFile);
    }

    bool Execute(const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

    // Opens `path` and reads it whole into `values`.
    std::optional<OpenFailure> Load(std::map<std::string, Value, std::less<>>& values) {
        // SQLite usually sets `db` even when opening fails; Failure reads the reason from it, and
        // it must still be closed.
        if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
            SQLITE_OK) {
            return Failure();
        }
        sqlite3_extended_result_codes(db, 1);
        // In WAL mode others can read while the game writes. With NORMAL, commits are not each
        // synced to the disk: a killed process loses none, while a power cut may lose the latest.
        if (!Execute("PRAGMA journal_mode=WAL") || !Execute("PRAGMA synchronous=NORMAL")) return Failure();
        if (auto failure = Check()) return failure;
        // `value` has no declared type, so SQLite keeps what was bound: the text "5" stays text
        // and does not become an integer.
        if (!Execute("CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value)")) return Failure();

        Statement select = Prepare("SELECT key, value FROM prefs");
        if (!select) return Failure();
        int step;
        while ((step = sqlite3_step(select.get())) == SQLITE_ROW) {
            const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(select.get(), 0));
            // SQLite lets a TEXT primary key be null, so another program can have written such a
            // row.
            if (!key) continue;
            switch (sqlite3_column_type(select.get(), 1)) {
                case SQLITE_INTEGER:
                    values[key] = static_cast<std::int64_t>(sqlite3_column_int64(select.get(), 1));
                    break;
                case SQLITE_FLOAT:
                    values[key] = sqlite3_column_double(select.get(), 1);
                    break;
                case SQLITE_TEXT: {
                    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(select.get(), 1));
                    values[key] = std::string(text, sqlite3_column_bytes(select.get(), 1));
                    break;
                }
                default:  // a blob or null that another program wrote: nothing the game can read
                    break;
            }
        }
        // Only SQLITE_DONE means the table was read to its end; an error half-way must not pass
        // for a short table.
        if (step != SQLITE_DONE) return Failure();

        insert = Prepare("INSERT OR REPLACE INTO prefs(key, value) VALUES(?1, ?2)");
        erase = Prepare("DELETE FROM prefs WHERE key = ?1");
        if (!insert || !erase) return Failure();
        return std::nullopt;
    }

    // `quick_check` answers with the single row "ok" or with rows that describe problems. A bad
    // verdict counts as damage though no SQLite call failed, and its first row becomes the
    // message.
    std::optional<OpenFailure> Check() {
        Statement check = Prepare("PRAGMA quick_check");
        if (!check) return Failure();
        const int step = sqlite3_step(check.get());
        if (step != SQLITE_ROW) return Failure();
        const auto* verdict = reinterpret_cast<const char*>(sqlite3_column_text(check.get(), 0));
        if (verdict && std::strcmp(verdict, "ok") == 0) return std::nullopt;
        return OpenFailure{true, verdict ? verdict : "the integrity check failed"};
    }

    // An error gives an empty pointer. The reason stays in `db`, so Failure has to be called
    // before another SQLite call replaces it.
    Statement Prepare(const char* sql) {
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
        return {statement, sqlite3_finalize};
    }

    OpenFailure Failure() const {
        if (!db) return {false, "out of memory"};
        return {IsDamage(db), sqlite3_errmsg(db)};
    }

    // Runs `statement` once and makes it ready for the next use.
    bool Run(sqlite3_stmt* statement) {
        const int step = sqlite3_step(statement);
        // TryCommit binds its texts without a copy, so the pointers to them are dropped here,
        // while those strings still stand.
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
        return step == SQLITE_DONE;
    }

    std::filesystem::path path;
    int lockFile;
    sqlite3* db = nullptr;
    Statement insert{nullptr, sqlite3_finalize};
    Statement erase{nullptr, sqlite3_finalize};
};

// Defined here because the header only declares Database, and the `unique_ptr` to it needs the
// full type.
PreferenceStore::PreferenceStore() = default;

PreferenceStore::~PreferenceStore() {
    Close();
}

void PreferenceStore::Open(const std::filesystem::path& folder) {
    Close();
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error || !std::filesystem::is_directory(folder)) {
        throw std::runtime_error(fmt::format("cannot create the data folder {}: {}", folder.string(),
                                             error ? error.message() : "not a folder"));
    }

    const std::filesystem::path lockPath = folder / kLockName;
    // The lock belongs to the open descriptor, so a leftover file does not block the next start.
    // With O_CLOEXEC a program started by the game does not inherit it and hold the lock after the
    // game has ended.
    const int lock = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (lock < 0) {
        throw std::runtime_error(fmt::format("cannot open {}: {}", lockPath.string(), std::strerror(errno)));
    }
    if (::flock(lock, LOCK_EX | LOCK_NB) != 0) {
        // Kept because `close` may overwrite `errno`.
        const int reason = errno;
        ::close(lock);
        if (reason == EWOULDBLOCK) {
            throw std::runtime_error(fmt::format("another copy of the game is using {}", folder.string()));
        }
        throw std::runtime_error(fmt::format("cannot lock {}: {}", lockPath.string(), std::strerror(reason)));
    }

    auto database = std::make_unique<Database>(folder, lock);
    std::map<std::string, Value, std::less<>> values;
    auto failure = database->Load(values);
    if (failure && failure->damaged) {
        // Closed before the files are renamed, and set to null so that the destructor does not
        // close it again if MoveAside throws.
        sqlite3_close(database->db);
        database->db = nullptr;
        const std::filesystem::path aside = MoveAside(database->path);
        Log::Warning(
            fmt::format("The saved preferences in {} were damaged ({}); they were moved to {} and "
                        "the game starts with none.",
                        database->path.string(), failure->problem, aside.string()));
        // The first Load may have read rows before it met the damage. If the second fails too, the
        // error is thrown and nothing more is moved.
        values.clear();
        failure = database->Load(values);
    }
    if (failure) {
        throw std::runtime_error(
            fmt::format("cannot open {}: {}", database->path.string(), failure->problem));
    }
    // The members change only after everything that can fail has succeeded, so a throw above
    // leaves the store closed.
    values_ = std::move(values);
    pending_.clear();
    clearAll_ = false;
    failing_ = false;
    database_ = std::move(database);
}

void PreferenceStore::Close() {
    if (!database_) return;
    // If this fails, the unsaved writes are dropped below.
    Commit();
    database_.reset();
    values_.clear();
    pending_.clear();
    clearAll_ = false;
    failing_ = false;
}

bool PreferenceStore::IsOpen() const {
    return database_ != nullptr;
}

bool PreferenceStore::HasKey(std::string_view key) const {
    return values_.find(key) != values_.end();
}

// Text that DecimalText accepts counts as a number, a stored real does not. A 64-bit value that
// does not fit gives the default: 3000000000 is not wrapped to a negative int.
int PreferenceStore::GetInt(std::string_view key, int defaultValue) const {
    const auto found = values_.find(key);
    if (found == values_.end()) return defaultValue;
    std::optional<std::int64_t> value;
    if (const auto* number = std::get_if<std::int64_t>(&found->second)) value = *number;
    if (const auto* text = std::get_if<std::string>(&found->second)) value = DecimalText<std::int64_t>(*text);
    if (!value || *value < std::numeric_limits<int>::min() || *value > std::numeric_limits<int>::max()) {
        return defaultValue;
    }
    return static_cast<int>(*value);
}

float PreferenceStore::GetFloat(std::string_view key, float defaultValue) const {
    const auto found = values_.find(key);
    if (found == values_.end()) return defaultValue;
    if (const auto* value = std::get_if<double>(&found->second)) return static_cast<float>(*value);
    // A float holds every whole number only up to 16777216; 16777217 comes back as 16777216.
    if (const auto* value = std::get_if<std::int64_t>(&found->second)) return static_cast<float>(*value);
    if (const auto* text = std::get_if<std::string>(&found->second)) {
        if (const std::optional<double> value = DecimalText<double>(*text)) return static_cast<float>(*value);
    }
    return defaultValue;
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view defaultValue) const {
    const auto found = values_.find(key);
    if (found == values_.end()) return std::string(defaultValue);
    if (const auto* value = std::get_if<std::string>(&found->second)) return *value;
    return std::string(defaultValue);
}

void PreferenceStore::SetInt(std::string_view key, int value) {
    Set(key, std::int64_t{value});
}

void PreferenceStore::SetFloat(std::string_view key, float value) {
    Set(key, double{value});
}

void PreferenceStore::SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

// `value` is copied into the first map and moved into the second, so the order matters. Several
// writes of a key between commits leave one pending entry, the last.
void PreferenceStore::Set(std::string_view key, Value value) {
    values_.insert_or_assign(std::string(key), value);
    pending_.insert_or_assign(std::string(key), std::move(value));
}

// The deletion is noted even when the key is not in memory, and it replaces a pending write of the
// same key.
void PreferenceStore::DeleteKey(std::string_view key) {
    if (const auto found = values_.find(key); found != values_.end()) values_.erase(found);
    pending_.insert_or_assign(std::string(key), std::nullopt);
}

// Earlier changes are covered by the full delete, and later ones gather in the emptied map:
// setting one key, deleting all and setting another saves the second alone.
void PreferenceStore::DeleteAll() {
    values_.clear();
    pending_.clear();
    clearAll_ = true;
}

bool PreferenceStore::Commit() {
    if (pending_.empty() && !clearAll_) return true;
    if (!database_) return false;
    std::string problem;
    if (!TryCommit(problem)) {
        if (!failing_) {
            Log::Error(fmt::format("cannot save the preferences in {}: {}; will try again",
                                   database_->path.string(), problem));
        }
        failing_ = true;
        return false;
    }
    if (failing_) Log::Info(fmt::format("The preferences in {} are saved again.", database_->path.string()));
    failing_ = false;
    pending_.clear();
    clearAll_ = false;
    return true;
}

bool PreferenceStore::TryCommit(std::string& problem) {
    Database& database = *database_;
    // The full delete runs first, or it would remove the rows that the pending entries insert.
    bool done = database.Execute("BEGIN") && (!clearAll_ || database.Execute("DELETE FROM prefs"));
    for (auto entry = pending_.begin(); done && entry != pending_.end(); ++entry) {
        const auto& [key, value] = *entry;
        sqlite3_stmt* statement = value ? database.insert.get() : database.erase.get();
        sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        if (value) {
            if (const auto* number = std::get_if<std::int64_t>(&*value)) {
                sqlite3_bind_int64(statement, 2, *number);
            } else if (const auto* real = std::get_if<double>(&*value)) {
                sqlite3_bind_double(statement, 2, *real);
            } else {
                const std::string& text = std::get<std::string>(*value);
                sqlite3_bind_text(statement, 2, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
            }
        }
        done = database.Run(statement);
    }
    done = done && database.Execute("COMMIT");
    if (done) return true;
    // Read before ROLLBACK, which would replace the message.
    problem = sqlite3_errmsg(database.db);
    // SQLite ends the transaction itself on some errors, such as a full disk, and ROLLBACK would
    // then fail. A transaction left open would make the next BEGIN fail.
    if (!sqlite3_get_autocommit(database.db)) database.Execute("ROLLBACK");
    return false;
}

}  // namespace velmora
