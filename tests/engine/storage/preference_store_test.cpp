/*
 * Tests a store of typed preferences kept in an SQLite file, mostly by closing it and opening it
 * again to see what was saved. Some tests also read the file through a separate connection. Others
 * fork a child that is killed, exits early or runs out of file space, and the parent then opens
 * the same folder to see what is left. Only one store may have a folder open, so a store has to be
 * closed, or its process ended, before the next one can open it.
 */
#include "engine/storage/preference_store.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <string>
#include <vector>

#include "engine/base/file_io.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_folder.h"

namespace velmora {
namespace {

using testing::HasSubstr;

// What another program sees: `key` -> "type:value", read through a connection of its own.
std::map<std::string, std::string> ReadFromOutside(const std::filesystem::path& file) {
    sqlite3* db = nullptr;
    // Read-only, so that a missing file is not created by looking at it.
    sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    std::map<std::string, std::string> rows;
    // SQLite takes a plain function pointer, so the lambda cannot capture and the map travels
    // through the void pointer. It is called once for each row, and returning 0 asks for the next.
    // An integer 1250 comes out as "integer:1250".
    sqlite3_exec(
        db, "SELECT key, typeof(value) || ':' || value FROM prefs",
        [](void* out, int, char** columns, char**) {
            (*static_cast<std::map<std::string, std::string>*>(out))[columns[0]] = columns[1];
            return 0;
        },
        &rows, nullptr);
    sqlite3_close(db);
    return rows;
}

// Runs `body` in a child process and returns its exit status; the child never returns.
template <class Body>
int InChild(Body body) {
    const pid_t child = fork();
    // _exit skips destructors and exit handlers, so the child does not clean up the temporary
    // folder or finish the test run it inherited.
    if (child == 0) _exit(body());
    int status = 0;
    waitpid(child, &status, 0);
    // This is the raw value from waitpid; callers take it apart with WIFEXITED and WEXITSTATUS.
    return status;
}

class PreferenceStoreTest : public testing::Test {
protected:
    std::filesystem::path File() const { return folder_ / "prefs.db"; }

    TempFolder folder_;
    LogCapture log_;
};

TEST_F(PreferenceStoreTest, ValuesKeepTheirTypesAndReadAsAskedAcrossRestarts) {
    {
        // The inner scope ends this store, so that the one below can open the folder and has to
        // read from the file.
        PreferenceStore store;
        store.Open(folder_.Path());
        store.SetInt("coins", 1250);
        store.SetFloat("volume", 0.35f);
        store.SetString("name", "Ada \xe5\x8d\x81");
        store.SetString("empty", "");
        // Numbers that an older save or another program wrote as text.
        store.SetString("level", "61");
        store.SetString("half", " 2.5\n");
        store.SetString("junk", "12x");
        store.SetString("huge", "3000000000");
        store.SetInt("gone", 1);
        store.DeleteKey("gone");
        // Visible before any commit.
        EXPECT_EQ(store.GetInt("coins"), 1250);
        EXPECT_FALSE(store.HasKey("gone"));
        EXPECT_TRUE(store.Commit());
        // Text that looks like a number stays text in the file; only the getters convert it. 0.35f
        // is saved as a double, which shows the float's own rounding as 0.349999994039536.
        EXPECT_EQ(ReadFromOutside(File()),
                  (std::map<std::string, std::string>{{"coins", "integer:1250"},
                                                      {"empty", "text:"},
                                                      {"half", "text: 2.5\n"},
                                                      {"huge", "text:3000000000"},
                                                      {"junk", "text:12x"},
                                                      {"level", "text:61"},
                                                      {"name", "text:Ada \xe5\x8d\x81"},
                                                      {"volume", "real:0.349999994039536"}}));
    }
    PreferenceStore store;
    store.Open(folder_.Path());
    EXPECT_TRUE(store.HasKey("empty"));
    EXPECT_FALSE(store.HasKey("gone"));

    // What each getter should return for one key, with the caller's default wherever the stored
    // value does not convert. A stored number does not read as a string, so "coins" gives "?".
    struct Case {
        const char* key;
        int asInt;
        float asFloat;
        const char* asString;
    };
    // Defaults: -1, -1.5, "?"
    for (const Case& c : {Case{"coins", 1250, 1250.0f, "?"}, Case{"volume", -1, 0.35f, "?"},
                          Case{"name", -1, -1.5f, "Ada \xe5\x8d\x81"}, Case{"missing", -1, -1.5f, "?"},
                          Case{"level", 61, 61.0f, "61"}, Case{"half", -1, 2.5f, " 2.5\n"},
                          Case{"junk", -1, -1.5f, "12x"}, Case{"huge", -1, 3e9f, "3000000000"}}) {
        SCOPED_TRACE(c.key);
        // Text must convert as a whole: "12x" gives the default. " 2.5\n" is no whole number, and
        // 3000000000 is above the largest int, 2147483647, so both give -1 here though they read
        // well as floats.
        EXPECT_EQ(store.GetInt(c.key, -1), c.asInt);
        // Exact comparison holds because a float widened to double and narrowed again is
        // unchanged.
        EXPECT_EQ(store.GetFloat(c.key, -1.5f), c.asFloat);
        EXPECT_EQ(store.GetString(c.key, "?"), c.asString);
    }
}

TEST_F(PreferenceStoreTest, DeleteAllThenWritesInTheSameFrame) {
    PreferenceStore store;
    store.Open(folder_.Path());
    store.SetInt("a", 1);
    store.SetInt("b", 2);
    store.Commit();
    store.DeleteAll();
    // Follows DeleteAll without a commit between, so the two must be applied in this order or "c"
    // would be lost as well.
    store.SetInt("c", 3);
    EXPECT_FALSE(store.HasKey("a"));
    store.Commit();
    EXPECT_EQ(ReadFromOutside(File()), (std::map<std::string, std::string>{{"c", "integer:3"}}));
}

TEST_F(PreferenceStoreTest, WritesAfterTheLastCommitAreSavedOnClose) {
    {
        PreferenceStore store;
        store.Open(folder_.Path());
        // No commit follows; saving is left to the destructor at the end of this scope.
        store.SetInt("late", 7);
    }
    PreferenceStore store;
    store.Open(folder_.Path());
    EXPECT_EQ(store.GetInt("late"), 7);
}

// Every frame writes the frame number under many keys, so that a kill lands inside a transaction.
constexpr int kKeysPerFrame = 200;

void WriteFrame(PreferenceStore& store, int frame) {
    for (int key = 0; key < kKeysPerFrame; ++key) store.SetInt("k" + std::to_string(key), frame);
    // With this key 201 entries carry the same number, so a frame saved only in part shows up as a
    // mix of two numbers.
    store.SetInt("frame", frame);
}

TEST_F(PreferenceStoreTest, AKilledGameKeepsEveryCommittedFrameWhole) {
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    if (child == 0) {
        close(ready[0]);
        PreferenceStore store;
        store.Open(folder_.Path());
        for (int frame = 1;; ++frame) {
            WriteFrame(store, frame);
            // The exit codes end the child in a way that the parent can tell from the kill.
            if (!store.Commit()) _exit(1);
            // Tell the parent how far the saved frames go, then go on until killed.
            if (frame % 10 == 0 && write(ready[1], &frame, sizeof frame) != sizeof frame) _exit(2);
        }
    }
    // With its own copy of the write end closed, the parent reads end of file if the child dies
    // early, instead of waiting for ever.
    close(ready[1]);
    int saved = 0;
    // The child reports every tenth frame, after its commit, so five reports leave 50 in saved.
    for (int reports = 0; reports < 5; ++reports)
        ASSERT_EQ(read(ready[0], &saved, sizeof saved), sizeof saved);
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    close(ready[0]);
    ASSERT_TRUE(WIFSIGNALED(status));

    PreferenceStore store;
    store.Open(folder_.Path());
    const int frame = store.GetInt("frame");
    // The child goes on committing between its report and the kill, so a later frame is fine. An
    // earlier one would mean that a finished commit was lost.
    EXPECT_GE(frame, saved);
    for (int key = 0; key < kKeysPerFrame; ++key) ASSERT_EQ(store.GetInt("k" + std::to_string(key)), frame);
}

TEST_F(PreferenceStoreTest, AnExitLosesOnlyTheUncommittedFrame) {
    const int status = InChild([&] {
        PreferenceStore store;
        store.Open(folder_.Path());
        for (int frame = 1; frame <= 3; ++frame) {
            WriteFrame(store, frame);
            store.Commit();
        }
        WriteFrame(store, 4);
        store.SetInt("uncommitted", 1);
        _exit(0);  // before the store's destructor could save
        // Never reached; it gives the lambda the int result that InChild passes on.
        return 1;
    });
    ASSERT_TRUE(WIFEXITED(status));
    PreferenceStore store;
    store.Open(folder_.Path());
    EXPECT_EQ(store.GetInt("frame"), 3);
    EXPECT_EQ(store.GetInt("k0"), 3);
    EXPECT_FALSE(store.HasKey("uncommitted"));
}

TEST_F(PreferenceStoreTest, ADamagedFileIsKeptAsideAndTheGameStartsAfresh) {
    const auto damagedFiles = [&] {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder_.Path())) {
            if (entry.path().filename().string().starts_with("prefs.db.damaged-")) {
                names.push_back(entry.path().filename());
            }
        }
        return names;
    };
    struct Case {
        const char* what;
        void (*damage)(const std::filesystem::path& file);
    };
    const Case cases[] = {
        {"not a database",
         [](const std::filesystem::path& file) { ReplaceFile(file, std::string(5000, 'x')); }},
        {"a broken page",
         [](const std::filesystem::path& file) {
             // The first page holds the SQLite header and stays whole, so the file still looks
             // like a database and the harm lies in the pages behind it. The 500 keys written
             // beforehand make the file long enough to have such pages.
             std::string bytes = ReadFile(file);
             ASSERT_GT(bytes.size(), 3u * 4096);
             // The pages after the header page hold the table and its index.
             for (size_t at = 4096; at < bytes.size(); at += 4096) bytes.replace(at, 64, 64, '\x5a');
             ReplaceFile(file, bytes);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Takes away the file set aside in the round before, so that one damaged file is expected
        // each time. Open creates the folder again.
        std::filesystem::remove_all(folder_.Path());
        {
            PreferenceStore store;
            store.Open(folder_.Path());
            for (int key = 0; key < 500; ++key) store.SetString("key" + std::to_string(key), "value");
            store.Commit();
        }
        const std::string before = ReadFile(File());
        c.damage(File());
        // Read before the store opens, because opening moves the file; the copy set aside must
        // match these bytes.
        const std::string damaged = ReadFile(File());
        // Leaves only this round's messages to be counted.
        log_.Clear();

        PreferenceStore store;
        store.Open(folder_.Path());
        EXPECT_FALSE(store.HasKey("key1"));
        EXPECT_EQ(log_.Count("damaged"), 1);
        const auto aside = damagedFiles();
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(ReadFile(folder_ / aside[0]), damaged);
        store.SetInt("fresh", 1);
        EXPECT_TRUE(store.Commit());
        // Opening once more shows that the new file is sound: the value is there and no second
        // file is set aside.
        store.Close();
        store.Open(folder_.Path());
        EXPECT_EQ(store.GetInt("fresh"), 1);
        EXPECT_EQ(damagedFiles().size(), 1u);
    }
}

TEST_F(PreferenceStoreTest, ASecondCopyOnTheSameFolderIsRefused) {
    PreferenceStore first;
    first.Open(folder_.Path());
    first.SetInt("mine", 1);
    first.Commit();

    PreferenceStore second;
    try {
        second.Open(folder_.Path());
        FAIL() << "the second copy opened";
    } catch (const std::runtime_error& error) {
        EXPECT_THAT(error.what(), HasSubstr("another copy of the game is using " + folder_.Path().string()));
    }
    // A refused store stays closed and can be used again, as it is below once the first has let
    // go.
    EXPECT_FALSE(second.IsOpen());
    // Another process is refused alike.
    const int status = InChild([&] {
        PreferenceStore other;
        try {
            other.Open(folder_.Path());
        } catch (const std::runtime_error&) {
            // 3 stands for refused and 0 for opened, so the parent can tell them apart by the exit
            // status.
            return 3;
        }
        return 0;
    });
    EXPECT_EQ(WEXITSTATUS(status), 3);
    EXPECT_EQ(first.GetInt("mine"), 1);

    first.Close();
    second.Open(folder_.Path());
    EXPECT_EQ(second.GetInt("mine"), 1);
}

TEST_F(PreferenceStoreTest, TheDataFolderIsCreatedOrTheFailureExplained) {
    PreferenceStore store;
    store.Open(folder_ / "deep" / "data");
    EXPECT_TRUE(std::filesystem::exists(folder_ / "deep" / "data" / "prefs.db"));
    store.Close();

    // A plain file stands where a folder is needed, so creating "data" under it fails whatever
    // rights the user has.
    ReplaceFile(folder_ / "plain", "a file");
    try {
        store.Open(folder_ / "plain" / "data");
        FAIL() << "opened under a file";
    } catch (const std::runtime_error& error) {
        EXPECT_THAT(error.what(), HasSubstr("cannot create the data folder"));
        EXPECT_THAT(error.what(), HasSubstr("plain/data"));
    }
}

// The child fills its file-size limit, so that saving fails the way a full disk makes it fail.
TEST_F(PreferenceStoreTest, AFailedSaveIsReportedOnceAndRetriedUntilItSucceeds) {
    {
        PreferenceStore store;
        store.Open(folder_.Path());
        // Saved when the scope ends, before any limit is set, so it must outlive the failed saves.
        store.SetInt("before", 1);
    }
    int report[2];
    ASSERT_EQ(pipe(report), 0);
    const int status = InChild([&] {
        // By default this signal ends a process that writes past its limit. Ignored, it lets the
        // write return an error that the store can report.
        signal(SIGXFSZ, SIG_IGN);
        LogCapture log;
        PreferenceStore store;
        store.Open(folder_.Path());
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        // Only the soft limit is lowered. With the hard limit as it was, the process may raise the
        // soft one again later.
        const rlimit small{64 * 1024, limit.rlim_max};
        setrlimit(RLIMIT_FSIZE, &small);

        // A purchase: both of its writes or neither.
        store.SetInt("coins", 10);
        // Four times the limit of 64 KiB, so this value cannot be saved while the limit holds.
        store.SetString("bought", std::string(256 * 1024, 'p'));
        int failures = 0;
        for (int frame = 0; frame < 3; ++frame) failures += store.Commit() ? 0 : 1;
        store.SetInt("later", 5);
        // The new write joins those still waiting and fails with them, which makes four failures
        // in all.
        failures += store.Commit() ? 0 : 1;
        const int errors = log.Count("cannot save the preferences");
        // "coins" is small enough to fit by itself, so its absence shows that the whole
        // transaction was undone.
        const int nothingSaved = ReadFromOutside(File()).count("coins") == 0 ? 1 : 0;

        setrlimit(RLIMIT_FSIZE, &limit);
        // Nothing is set again before this commit, so it succeeds only with the writes kept from
        // the failed ones.
        const int saved = store.Commit() ? 1 : 0;
        const int result[] = {failures, errors, nothingSaved, saved};
        // Checks made in the child would not reach the parent's test result, so the numbers go
        // through the pipe. Four ints fit in its buffer, so the child can write and exit before
        // the parent reads.
        return write(report[1], result, sizeof result) == sizeof result ? 0 : 1;
    });
    int result[4] = {};
    ASSERT_EQ(read(report[0], result, sizeof result), sizeof result);
    close(report[0]);
    close(report[1]);
    ASSERT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(result[0], 4);  // every commit failed while the limit held
    EXPECT_EQ(result[1], 1);  // but only one error was logged
    EXPECT_EQ(result[2], 1);  // and no part of the purchase reached the file
    EXPECT_EQ(result[3], 1);

    PreferenceStore store;
    store.Open(folder_.Path());
    EXPECT_EQ(store.GetInt("before"), 1);
    EXPECT_EQ(store.GetInt("coins"), 10);
    EXPECT_EQ(store.GetString("bought").size(), 256u * 1024);
    EXPECT_EQ(store.GetInt("later"), 5);
}

}  // namespace
}  // namespace velmora
