/*
 * Checks LocalData as a layer over Preferences that remembers values in memory for the length of a
 * run and passes its writes on. Restart swaps the engine while the data folder stays, so a value
 * read afterwards must come from storage. Other tests go to Preferences directly to show where
 * memory and storage differ.
 */
#include <gtest/gtest.h>

#include <memory>

#include "content/save/local_data.h"
#include "engine/host/preferences.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_engine.h"

namespace velmora {
namespace {

// A run of the game on one data folder; `Restart` ends it and begins the next.
class SaveStoreTest : public testing::Test {
protected:
    SaveStoreTest() { Start(); }

    void Start() {
        engine = std::make_unique<TestEngine>();
        engine->Get().AddModule(std::make_unique<PreferencesModule>(data.Path()));
    }
    void Restart() {
        engine->Run(1);  // the frame's end saves its writes
        // The old engine goes before Start makes the next one. Assigning straight over the pointer
        // would build the new engine while the old one was still alive.
        engine.reset();
        Start();
    }

    LogCapture log;
    // Declared before engine and so destroyed after it, which keeps the folder in place while the
    // engine shuts down.
    TempFolder data;
    std::unique_ptr<TestEngine> engine;
};

TEST_F(SaveStoreTest, AFreshInstallReadsTheDefaultsAndStoresNothing) {
    EXPECT_TRUE(LocalData::isMusic());
    EXPECT_TRUE(LocalData::IsSound());
    EXPECT_EQ(LocalData::LaunchTime(), 0);
    EXPECT_EQ(LocalData::GetString("LocalKeyrankName", "Tom"), "Tom");
    for (const char* key : {"LocalKeyisMusic", "LocalKeyIsSound", "LocalKeyLaunchTime", "LocalKeyrankName"})
        EXPECT_FALSE(Preferences::HasKey(key)) << key;
    // Checks again after a frame's end has saved, in case a default that was read got written out
    // then.
    Restart();
    EXPECT_FALSE(Preferences::HasKey("LocalKeyisMusic"));
}

TEST_F(SaveStoreTest, EveryKindSurvivesARestart) {
    LocalData::SetInt("i", -7);
    LocalData::SetFloat("f", 0.1f);
    LocalData::SetString("s", "金币 Tom");
    LocalData::SetBool("t", true);
    LocalData::SetBool("n", false);
    LocalData::SetVector2("v2", {1.5f, -2});
    LocalData::SetVector3("v3", {1, 2, 3});
    LocalData::SetVector4("v4", {0.25f, 0.5f, 0.75f, 1});
    LocalData::SetisMusic(false);
    LocalData::SetLaunchTime(1700000000);
    Restart();

    // Memory starts empty after the restart, so the reads below cannot be answered from the
    // previous run.
    EXPECT_TRUE(LocalData::MemorylInt->empty());
    EXPECT_EQ(LocalData::GetInt("i", 0), -7);
    EXPECT_EQ(LocalData::GetFloat("f", 0), 0.1f);
    EXPECT_EQ(LocalData::GetString("s", ""), "金币 Tom");
    EXPECT_TRUE(LocalData::GetBool("t", false));
    // The default is the opposite of the stored value, so falling back to it would show.
    EXPECT_FALSE(LocalData::GetBool("n", true));
    EXPECT_EQ(LocalData::GetVector2("v2", {}), Vec2(1.5f, -2));
    EXPECT_EQ(LocalData::GetVector3("v3", {}), Vec3(1, 2, 3));
    EXPECT_EQ(LocalData::GetVector4("v4", {}), Vec4(0.25f, 0.5f, 0.75f, 1));
    EXPECT_FALSE(LocalData::isMusic());
    EXPECT_EQ(LocalData::LaunchTime(), 1700000000);
    // Bools are stored as the ints 1 and 0, and vectors as one float per component under the key
    // plus its letter, so v3 has a v3z but no v3w.
    EXPECT_EQ(Preferences::GetInt("t", 0), 1);
    EXPECT_EQ(Preferences::GetInt("n", 9), 0);
    EXPECT_EQ(Preferences::GetFloat("v3z", 0), 3);
    EXPECT_FALSE(Preferences::HasKey("v3w"));
}

TEST_F(SaveStoreTest, TheFirstValueOfARunStaysInForce) {
    EXPECT_EQ(LocalData::GetInt("k", 1), 1);
    // The first read put its default, 1, into memory, so the new default of 2 has no effect.
    EXPECT_EQ(LocalData::GetInt("k", 2), 1);

    LocalData::SetInt("wiped", 9);
    Preferences::DeleteAll();
    // Wiping the preferences does not clear memory, so 9 remains for this run.
    EXPECT_EQ(LocalData::GetInt("wiped", 0), 9);

    Preferences::SetInt("outside", 4);
    EXPECT_EQ(LocalData::GetInt("outside", 0), 4);
    Preferences::SetInt("outside", 5);
    EXPECT_EQ(LocalData::GetInt("outside", 0), 4);
}

TEST_F(SaveStoreTest, BoolsReadTrueOnlyForOne) {
    struct Case {
        int stored;
        bool expected;
    };
    for (const Case c : {Case{1, true}, Case{0, false}, Case{2, false}, Case{-1, false}}) {
        const std::string key = "b" + std::to_string(c.stored);
        // Stored past LocalData to get ints other than 0 and 1. The default of true is not used
        // for 2 or -1, since the key exists.
        Preferences::SetInt(key, c.stored);
        EXPECT_EQ(LocalData::GetBool(key, true), c.expected) << c.stored;
    }
}

TEST_F(SaveStoreTest, VectorsCountAsStoredByTheirFirstComponent) {
    Preferences::SetFloat("partx", 3);
    Preferences::SetFloat("partz", 5);
    // partx exists, so the vector counts as stored, and the missing party reads as 0 instead of
    // the default 8.
    EXPECT_EQ(LocalData::GetVector3("part", {7, 8, 9}), Vec3(3, 0, 5));
    EXPECT_EQ(LocalData::MemoryFloat->at("party"), 0);

    // This is the y of the key nox. With no noxx the whole default comes back and the stored 1 is
    // ignored.
    Preferences::SetFloat("noxy", 1);
    EXPECT_EQ(LocalData::GetVector2("nox", {7, 8}), Vec2(7, 8));
}

TEST_F(SaveStoreTest, WritesAreLoggedAndReachThePreferencesEvenWhenUnchanged) {
    EXPECT_EQ(LocalData::GetInt("gold", 300), 300);
    EXPECT_FALSE(LocalData::LocalSaveInt->contains("gold"));
    // Memory already holds 300 from the default read. Skipping an equal value here would leave
    // gold out of the preferences.
    LocalData::SetInt("gold", 300);
    EXPECT_TRUE(Preferences::HasKey("gold"));
    EXPECT_EQ(LocalData::LocalSaveInt->at("gold"), 300);

    // The key is absent, so the default true is flipped and false is stored. The second call flips
    // that stored false, and its default plays no part.
    LocalData::ChangeBool("music", true);
    EXPECT_FALSE(LocalData::GetBool("music", true));
    EXPECT_EQ(Preferences::GetInt("music", 9), 0);
    EXPECT_FALSE(LocalData::LocalSaveBool->at("music"));
    LocalData::ChangeBool("music", true);
    EXPECT_EQ(Preferences::GetInt("music", 9), 1);

    // A vector write is recorded twice, whole under pos and as floats under its component keys,
    // such as posy.
    LocalData::SetVector2("pos", {4, 5});
    EXPECT_EQ(LocalData::LocalSaveVector2->at("pos"), Vec2(4, 5));
    EXPECT_EQ(LocalData::LocalSaveFloat->at("posy"), 5);
    EXPECT_EQ(LocalData::MemoryVector2->at("pos"), Vec2(4, 5));
}

}  // namespace
}  // namespace velmora
