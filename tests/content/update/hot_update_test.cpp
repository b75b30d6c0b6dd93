// The update screen against a content server on loopback, over the content that the build made.

#include "content/update/hot_update.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "content/save/local_data_store.h"
#include "content/tables/Combo.h"
#include "content/update/hot_update_resource.h"
#include "engine/host/service_modules.h"
#include "tests/content/update/update_fixture.h"
#include "tests/support/log_capture.h"

namespace velmora {
namespace {

// These match the colours that the bundles paint with PaintPanelFrame: red in the constructor,
// green in later builds. PNG keeps pixel values exactly, so the tests compare for equality with no
// tolerance.
constexpr std::array<uint8_t, 3> kRed = {230, 20, 20};
constexpr std::array<uint8_t, 3> kGreen = {20, 200, 40};

// Reads the row that SetComboDuration edits, so the value tells which table is in use: 2.5 from
// the built content, 7.25 from the first published build. A missing row gives -1, which matches
// neither.
float ComboDuration() {
    const ComboInfo* combo = ComboInfo::GetInfoById(2);
    return combo ? combo->m_dur : -1;
}

// A key that was never stored reads as the empty default, which the tests take to mean that no
// update has completed on this data folder.
std::string StoredBuildingTime() {
    return LocalDataStore::GetString("HotUpdateFlagBuildingTime", "");
}

class HotUpdateTest : public testing::Test {
protected:
    // GoogleTest makes a new fixture for each test, so a test begins with an empty data folder,
    // request counts at zero and the same three bundles served as "build one". Two of them carry a
    // change that can be observed, and Curve is packed with its files unchanged.
    HotUpdateTest() {
        bundles.Add("ScriptableObjectExcel", [](FileSet& files) { SetComboDuration(files, "7.25"); });
        bundles.Add("SpriteUI", [](FileSet& files) { PaintPanelFrame(files, 230, 20, 20); });
        bundles.Add("Curve");
        bundles.Publish(server, "build one");
    }

    // Members are destroyed in reverse order, so the log outlives the server and the bundles. An
    // UpdateRun is local to a test body and is gone before the data folder it uses.
    LogCapture log;
    TempFolder data;
    FakeContentServer server;
    BundleSet bundles;
};

TEST_F(HotUpdateTest, DownloadedBundlesReplaceTheBuiltContentAndStayAfterARestart) {
    {
        // The end of this block destroys the engine. The next block builds a new one on the same
        // data folder, and that is what stands for a restart.
        UpdateRun run(data.Path(), server.Url());
        HotUpdate& screen = run.Screen();
        ASSERT_TRUE(run.RunUntil([&] { return screen.m_Lists.size() == 3; }));
        // The extra frames give a download that starts by itself time to reach the server. Without
        // them the zero count below could pass merely because it was read too early.
        run.RunFrames(10);
        EXPECT_EQ(screen.m_hotUpdateType2, HotUpdateType2::AllUpdate);
        EXPECT_EQ(screen.AssetBundleCount(), 3);
        EXPECT_EQ(server.BundleRequests(), 0) << "nothing downloads before the press";
        EXPECT_FALSE(run.InGame());
        EXPECT_EQ(Time::TimeScale(), 0) << "game time stands still on the screen";
        for (const auto& [id, entry] : screen.m_Lists) EXPECT_EQ(entry.versionCache, 2) << id;

        run.PressUpdateButton();
        ASSERT_TRUE(run.RunUntil([&] { return run.InGame(); }));
        EXPECT_EQ(server.BundleRequests(), 3);
        EXPECT_EQ(screen.FinishPercentDes(), "100%");
        EXPECT_EQ(StoredBuildingTime(), "build one");
        EXPECT_EQ(Time::TimeScale(), 1);
        EXPECT_FLOAT_EQ(ComboDuration(), 7.25f) << "the downloaded table is the one read";
        EXPECT_EQ(PanelFrameColour(), kRed) << "the downloaded sprite is the one drawn";
        // The size alone would also pass with null entries, so the loop below checks the index of
        // each built group as well.
        EXPECT_GE(LoadManager::i()->m_abIndex.size(), BuiltGroups().size()) << "every group is in the table";
        for (const std::string& group : BuiltGroups())
            EXPECT_NE(LoadManager::i()->m_abIndex[group], nullptr) << group;
    }
    {
        // The server is gone: the bundles kept from the last update are used.
        UpdateRun run(data.Path(), "http://127.0.0.1:1/");
        // No button is pressed in this block: with no server to ask, the screen has to go on to
        // the game by itself.
        ASSERT_TRUE(run.RunUntil([&] { return run.InGame(); }));
        EXPECT_EQ(run.Screen().m_hotUpdateType2, HotUpdateType2::AllCache);
        EXPECT_FLOAT_EQ(ComboDuration(), 7.25f);
        EXPECT_EQ(PanelFrameColour(), kRed);
    }
    // A new build in which only the sprite changed.
    bundles.Add("SpriteUI", [](FileSet& files) { PaintPanelFrame(files, 20, 200, 40); });
    bundles.Publish(server, "build two");
    // The server's counts run on over all the starts in a test, so later checks subtract this
    // value. Here it is 3, and the one changed bundle brings the total to 4.
    const int before = server.BundleRequests();
    {
        UpdateRun run(data.Path(), server.Url());
        HotUpdate& screen = run.Screen();
        ASSERT_TRUE(run.RunUntil([&] { return screen.m_Lists.size() == 3; }));
        EXPECT_EQ(screen.m_hotUpdateType2, HotUpdateType2::Part);
        EXPECT_EQ(screen.AssetBundleCount(), 1);
        // The first update expected 2 for this bundle, and its changed content moves the number on
        // by one.
        EXPECT_EQ(screen.m_Lists.at("SpriteUI.zip").versionCache, 3);
        run.RunFrames(5);
        run.PressUpdateButton();
        ASSERT_TRUE(run.RunUntil([&] { return run.InGame(); }));
        EXPECT_EQ(server.BundleRequests() - before, 1) << "only the changed bundle travels";
        EXPECT_EQ(StoredBuildingTime(), "build two");
        EXPECT_FLOAT_EQ(ComboDuration(), 7.25f);
        EXPECT_EQ(PanelFrameColour(), kGreen);
    }
}

TEST_F(HotUpdateTest, AFailedDownloadLeavesTheBuildTimeSoTheNextStartFetchesWhatIsMissing) {
    // The error applies to this one bundle. The other two still arrive, so the start ends with a
    // partial update.
    server.Fail("SpriteUI.zip", 500);
    {
        UpdateRun run(data.Path(), server.Url());
        ASSERT_TRUE(run.RunUntil([&] { return run.Screen().m_Lists.size() == 3; }));
        run.RunFrames(3);
        run.PressUpdateButton();
        ASSERT_TRUE(run.RunUntil([&] { return run.InGame(); })) << "the game starts all the same";
        // Two of three bundles arrived, yet no build time may be stored. If it were, the next
        // start would take the content for complete and never fetch the sprite.
        EXPECT_EQ(StoredBuildingTime(), "");
        EXPECT_FLOAT_EQ(ComboDuration(), 7.25f);
        // The test does not know the built sprite's own colour, so it can only rule out the
        // downloaded red.
        EXPECT_NE(PanelFrameColour(), kRed) << "the built sprite stays";
    }
    server.Heal("SpriteUI.zip");
    const int before = server.BundleRequests();
    {
        UpdateRun run(data.Path(), server.Url());
        HotUpdate& screen = run.Screen();
        ASSERT_TRUE(run.RunUntil([&] { return screen.m_Lists.size() == 3; }));
        EXPECT_EQ(screen.m_hotUpdateType2, HotUpdateType2::Part);
        EXPECT_EQ(screen.AssetBundleCount(), 1);
        run.RunFrames(3);
        run.PressUpdateButton();
        ASSERT_TRUE(run.RunUntil([&] { return run.InGame(); }));
        // The fake server counts a request before it decides how to answer, so the failed one from
        // the first start is included: 1 + 1 = 2.
        EXPECT_EQ(server.Requests("SpriteUI.zip"), 2);
        EXPECT_EQ(server.BundleRequests() - before, 1);
        EXPECT_EQ(StoredBuildingTime(), "build one");
        EXPECT_EQ(PanelFrameColour(), kRed);
    }
    log.TakeFailures();
}

TEST_F(HotUpdateTest, APressBeforeTheListCameStartsTheDownloadsWhenItArrives) {
    // The delay must be in place before the run starts, or the list could arrive before the press.
    // Only the list is held back; the build time is answered at once.
    server.Delay("AssetBundleVersion.txt");
    UpdateRun run(data.Path(), server.Url());
    HotUpdate& screen = run.Screen();
    // Once the build time is known, the first answer has been handled and the list is still
    // outstanding, which is the moment the press has to fall into.
    ASSERT_TRUE(run.RunUntil([&] { return screen.BuildingTime == "build one"; }));
    run.PressUpdateButton();
    // With no entries to download yet, the press is kept in this flag. It is not repeated after
    // the release, so the three requests below show that it was remembered.
    EXPECT_TRUE(screen.isUpdataBuildingTime);
    EXPECT_TRUE(screen.m_Lists.empty());
    server.Release();
    ASSERT_TRUE(run.RunUntil([&] { return run.InGame(); }));
    EXPECT_EQ(server.BundleRequests(), 3);
    EXPECT_EQ(StoredBuildingTime(), "build one");
    EXPECT_FLOAT_EQ(ComboDuration(), 7.25f);
    EXPECT_EQ(PanelFrameColour(), kRed);
}

TEST_F(HotUpdateTest, AnErrorPageIsNoAnswer) {
    // Both rounds share one data folder. The second is a fair first start only because the first
    // stores neither a build time nor a bundle.
    for (const std::string failing : {"_BuildingTime.txt", "AssetBundleVersion.txt"}) {
        SCOPED_TRACE(failing);
        server.Fail(failing, 503);
        {
            UpdateRun run(data.Path(), server.Url());
            ASSERT_TRUE(run.RunUntil([&] { return run.InGame(); }));
            EXPECT_TRUE(run.Screen().m_Lists.empty());
            EXPECT_EQ(run.Screen().m_hotUpdateType2, HotUpdateType2::AllCache);
            // The build time is fetched before the list. When the list is what fails, the time has
            // already been read, though it must not be stored.
            EXPECT_EQ(run.Screen().BuildingTime, failing == "_BuildingTime.txt" ? "" : "build one");
            EXPECT_EQ(StoredBuildingTime(), "");
            EXPECT_FLOAT_EQ(ComboDuration(), 2.5f) << "the built table";
        }
        // Without this the second round would fail at the build time again and never get as far as
        // the list.
        server.Heal(failing);
    }
    EXPECT_EQ(server.BundleRequests(), 0);
}

TEST_F(HotUpdateTest, AStalledServerIsNoAnswerButASlowDownloadThatMovesGoesOn) {
    // The system completes the connection from the listen queue, but no reply ever follows. Only
    // the stall limit can end the wait, as there is no connection error to react to.
    SilentServer silent;
    {
        UpdateRun run(data.Path(), silent.Url());
        // Well below the 20 seconds that RunUntil allows, so the wait ends through the stall limit
        // and not through the test's own timeout.
        ContentServer::StallSeconds = 0.3;
        ASSERT_TRUE(run.RunUntil([&] { return run.InGame(); }));
        EXPECT_EQ(run.Screen().BuildingTime, "");
    }
    // A tenth of the file goes out every 100 ms, about one second in all. That is over the 0.3
    // second limit as a total, but each gap is only 0.1 seconds, so the test fails if the limit is
    // applied to the whole download.
    server.Slow("SpriteUI.zip");
    {
        UpdateRun run(data.Path(), server.Url());
        ContentServer::StallSeconds = 0.3;
        ASSERT_TRUE(run.RunUntil([&] { return run.Screen().m_Lists.size() == 3; }));
        run.RunFrames(3);
        run.PressUpdateButton();
        ASSERT_TRUE(run.RunUntil([&] { return run.InGame(); }));
        EXPECT_EQ(PanelFrameColour(), kRed) << "a second of data that kept coming was not cut off";
        EXPECT_EQ(StoredBuildingTime(), "build one");
    }
    log.TakeFailures();
}

TEST_F(HotUpdateTest, AnIdThatIsNotAPlainFileNameIsRefusedAndTheGameStillStarts) {
    // Replaces the published list but keeps its first line, the build time. The refused lines step
    // up a folder, name a subfolder, start with a dot, carry a query, lack an id or are no entry
    // at all. The last line uses the real md5 and size of Curve, so that its download can pass the
    // check.
    server.Put("AssetBundleVersion.txt",
               "build one\n"
               "{{id = ../Curve.zip},{md5 = a},{size = 10},{version = 1}}\n"
               "{{id = sub/Curve.zip},{md5 = b},{size = 10},{version = 1}}\n"
               "{{id = .hidden},{md5 = c},{size = 10},{version = 1}}\n"
               "{{id = Curve.zip?x=1},{md5 = d},{size = 10},{version = 1}}\n"
               "{{md5 = e},{size = 10},{version = 1}}\n"
               "<html>not a list</html>\n"
               "{{id = Curve.zip},{md5 = " +
                   bundles.Md5("Curve") + "},{size = " + std::to_string(bundles.Size("Curve")) +
                   "},{version = 1}}\n");
    UpdateRun run(data.Path(), server.Url());
    HotUpdate& screen = run.Screen();
    ASSERT_TRUE(run.RunUntil([&] { return !screen.m_Lists.empty(); }));
    EXPECT_EQ(screen.m_Lists.size(), 1u);
    EXPECT_TRUE(screen.m_Lists.contains("Curve.zip"));
    run.RunFrames(3);
    run.PressUpdateButton();
    ASSERT_TRUE(run.RunUntil([&] { return run.InGame(); }));
    EXPECT_EQ(server.BundleRequests(), 1);
    EXPECT_EQ(server.Requests("Curve.zip"), 1);
    // Refused lines do not count as missing bundles: the one valid entry arrived, so the update is
    // complete and the time is stored.
    EXPECT_EQ(StoredBuildingTime(), "build one");
    EXPECT_EQ(HotUpdateResource::AssetBundleIds(), std::vector<std::string>{"Curve.zip"});
    log.TakeFailures();
}

TEST_F(HotUpdateTest, ATruncatedOrMalformedBundleFailsAndThePreviousVersionStays) {
    {
        // A complete first update puts a good version of the bundles in the cache, which the
        // broken ones must not displace.
        UpdateRun run(data.Path(), server.Url());
        ASSERT_TRUE(run.RunUntil([&] { return run.Screen().m_Lists.size() == 3; }));
        run.RunFrames(3);
        run.PressUpdateButton();
        ASSERT_TRUE(run.RunUntil([&] { return run.InGame(); }));
    }
    bundles.Add("ScriptableObjectExcel", [](FileSet& files) { SetComboDuration(files, "9.5"); });
    bundles.Add("SpriteUI", [](FileSet& files) { PaintPanelFrame(files, 20, 200, 40); });
    // Publishing has to come before the files are broken. It writes the list from the whole
    // bundles, and it would also overwrite the broken files with good ones if it came later.
    bundles.Publish(server, "build two");
    {
        // The list describes the whole bundles; what arrives is broken.
        server.Put("SpriteUI.zip", "PK\x03\x04 not a zip at all");
        // A zip archive keeps its directory at the end, so losing the last 40 bytes spoils the
        // archive itself as well as its size and md5.
        server.Cut("ScriptableObjectExcel.zip", 40);
        UpdateRun run(data.Path(), server.Url());
        ASSERT_TRUE(run.RunUntil([&] { return run.Screen().m_Lists.size() == 3; }));
        run.RunFrames(3);
        run.PressUpdateButton();
        ASSERT_TRUE(run.RunUntil([&] { return run.InGame(); }));
        EXPECT_FLOAT_EQ(ComboDuration(), 7.25f) << "the version before stays in use";
        EXPECT_EQ(PanelFrameColour(), kRed);
        EXPECT_EQ(StoredBuildingTime(), "build one");
    }
    {
        // The run before could have shown the old content from memory. A new start without a
        // server can only read what is on disk.
        UpdateRun run(data.Path(), "http://127.0.0.1:1/");
        ASSERT_TRUE(run.RunUntil([&] { return run.InGame(); }));
        EXPECT_FLOAT_EQ(ComboDuration(), 7.25f);
        EXPECT_EQ(PanelFrameColour(), kRed) << "the broken ones never entered the cache";
    }
    log.TakeFailures();
}

TEST_F(HotUpdateTest, AStartAfterOneKilledInMidDownloadIsConsistent) {
    server.Hold("SpriteUI.zip");
    {
        UpdateRun run(data.Path(), server.Url());
        HotUpdate& screen = run.Screen();
        ASSERT_TRUE(run.RunUntil([&] { return screen.m_Lists.size() == 3; }));
        run.RunFrames(3);
        run.PressUpdateButton();
        // Waits until the two other bundles are finished and the held one has reached the server,
        // so that the run ends in the middle of exactly one download.
        ASSERT_TRUE(
            run.RunUntil([&] { return screen.FinishCount == 2 && server.Requests("SpriteUI.zip") == 1; }));
        run.RunFrames(5);
        EXPECT_FALSE(run.InGame());
    }  // the process ends here, half of the sprites' bundle received
    // Wakes the server thread that is still waiting with the second half, and lifts the hold so
    // that the next request gets the whole file.
    server.Release();
    {
        UpdateRun run(data.Path(), server.Url());
        HotUpdate& screen = run.Screen();
        ASSERT_TRUE(run.RunUntil([&] { return screen.m_Lists.size() == 3; }));
        EXPECT_EQ(screen.m_hotUpdateType2, HotUpdateType2::Part);
        // The two finished bundles were kept although no build time was stored, so only the
        // interrupted one is left to fetch.
        EXPECT_EQ(screen.AssetBundleCount(), 1);
        run.RunFrames(3);
        run.PressUpdateButton();
        ASSERT_TRUE(run.RunUntil([&] { return run.InGame(); }));
        EXPECT_EQ(server.Requests("SpriteUI.zip"), 2);
        // Three requests from the first start and one from this one.
        EXPECT_EQ(server.BundleRequests(), 4);
        EXPECT_EQ(StoredBuildingTime(), "build one");
        EXPECT_FLOAT_EQ(ComboDuration(), 7.25f);
        EXPECT_EQ(PanelFrameColour(), kRed);
    }
}

// A byte count times 100 leaves the range of a 32-bit int above 2,147,483,647 / 100 = 21,474,836
// bytes. The cases lie on both sides of that size, and the largest is close to the limit of int
// itself.
TEST_F(HotUpdateTest, ThePercentageHoldsAboveTwentyOneMegabytes) {
    UpdateRun run(data.Path(), "http://127.0.0.1:1/");
    HotUpdate& screen = run.Screen();
    // No frame has run, so there is no list and no total to divide by; the text must still be a
    // number.
    EXPECT_EQ(screen.FinishPercentDes(), "0%");
    struct Case {
        int size;
        int64_t finished;
        std::string percent;
    };
    // 1,999,999,999 of 2,000,000,000 is 99.99999995 percent and must read 99%: the value is cut
    // off, not rounded, so 100% does not show while a byte is missing.
    for (const Case& c : {Case{3 * 1024 * 1024, 3 * 1024 * 1024 / 2, "50%"},
                          Case{30'000'000, 15'000'000, "50%"}, Case{2'000'000'000, 1'999'999'999, "99%"}}) {
        HotUpdateResource entry;
        entry.id = "Big.zip";
        entry.size = c.size;
        // The same key each time, so a case replaces the entry before it and does not add to the
        // total.
        screen.m_Lists["Big.zip"] = entry;
        screen.FinishSize = c.finished;
        EXPECT_EQ(screen.FinishPercentDes(), c.percent) << c.size;
    }
}

// What a hostile or broken server sends: each is refused or bounded, and the game starts.
TEST_F(HotUpdateTest, ABuildTimeThatIsAPageIsNone) {
    server.Put("_BuildingTime.txt", "<html><body><h1>Welcome</h1></body></html>\n");
    UpdateRun run(data.Path(), server.Url());
    ASSERT_TRUE(run.RunUntil([&] { return run.InGame(); }));
    EXPECT_EQ(run.Screen().BuildingTime, "");
    // Without a valid build time the screen does not go on to ask for the list.
    EXPECT_EQ(server.Requests("AssetBundleVersion.txt"), 0);
    EXPECT_EQ(StoredBuildingTime(), "");
    EXPECT_TRUE(ContentServer::IsBuildTime("2026-12-29 10:00:00 UTC"));
    EXPECT_TRUE(ContentServer::IsBuildTime("build one"));
    for (const std::string& text :
         std::vector<std::string>{"", "two\nlines", std::string(65, '7'), "<b>1</b>"})
        EXPECT_FALSE(ContentServer::IsBuildTime(text)) << text;
    log.TakeFailures();
}

TEST_F(HotUpdateTest, ADownloadPastItsListedSizeIsStoppedAndNotKept) {
    const std::string curve = ReadFile(BuiltContent() / "bundles" / "Curve.zip");
    // Put after the constructor has published, so the list still gives the true size while the
    // body runs 8,388,608 bytes longer.
    server.Put("Curve.zip", curve + std::string(8 << 20, 'x'));
    UpdateRun run(data.Path(), server.Url());
    ASSERT_TRUE(run.RunUntil([&] { return run.Screen().m_Lists.size() == 3; }));
    run.RunFrames(3);
    run.PressUpdateButton();
    ASSERT_TRUE(run.RunUntil([&] { return run.InGame(); }));
    EXPECT_EQ(run.Screen().m_Lists.at("Curve.zip").ab, nullptr);
    EXPECT_EQ(log.Count("more than " + std::to_string(bundles.Size("Curve")) + " bytes"), 1);
    EXPECT_EQ(StoredBuildingTime(), "") << "a bundle is missing";
    // The limit of 4 MiB is half of the excess, so a leftover file holding the whole oversized
    // body would be found here.
    for (const auto& entry : std::filesystem::directory_iterator(data.Path() / "bundles"))
        EXPECT_LT(std::filesystem::file_size(entry.path()), 4u << 20) << entry.path();
    log.TakeFailures();
}

TEST_F(HotUpdateTest, AHugeListAsksForABoundedFewAtATime) {
    std::string list = "build one\n";
    // The ids are plain file names, so it is the cap on the number of entries that shortens the
    // list, not the check on names.
    for (int i = 0; i < 20000; ++i)
        list += "{{id = B" + std::to_string(i) + ".zip},{md5 = x},{size = 10},{version = 1}}\n";
    server.Put("AssetBundleVersion.txt", list);
    UpdateRun run(data.Path(), server.Url());
    HotUpdate& screen = run.Screen();
    ASSERT_TRUE(run.RunUntil([&] { return !screen.m_Lists.empty(); }));
    EXPECT_EQ(screen.m_Lists.size(), HotUpdate::kMostBundles);
    run.RunFrames(3);
    run.PressUpdateButton();
    HttpClient& http = run.Get().Module<HttpModule>()->Client();
    int most = 0;
    ASSERT_TRUE(run.RunUntil([&] {
        // RunUntil calls this before each frame, so the peak is sampled between frames.
        most = std::max(most, http.Pending());
        return run.InGame();
    }));
    EXPECT_LE(most, 2 * ContentServer::kDownloadsInFlight) << "a request and a check for each in flight";
    // None of these files exists on the server, so every answer is a 404. The requests are counted
    // all the same, which shows that the failures did not stop the rest from being asked for.
    EXPECT_EQ(server.BundleRequests(), static_cast<int>(HotUpdate::kMostBundles));
    log.TakeFailures();
}

// A bundle whose texts parse but do not load (a key the loader does not know) passes the check;
// each such asset gives way to the built-in one with one log line.
TEST_F(HotUpdateTest, AnAssetThatDoesNotLoadFromABundleGivesWayToTheBuiltInOne) {
    // The picture is painted red as well, so the colour would give it away if the bundle's sprite
    // were used despite its unknown key.
    bundles.Add("SpriteUI", [](FileSet& files) {
        PaintPanelFrame(files, 230, 20, 20);
        files.at("Sprite/UI/panel_frame.yaml") += "tint: red\n";
    });
    bundles.Add("PrefabsCommon",
                [](FileSet& files) { files.at("AbIndex/PrefabsCommon.asset") += "colour: red\n"; });
    // The same build time as in the constructor, but nothing is stored in the data folder yet, so
    // this is still a first update. It now has four bundles.
    bundles.Publish(server, "build one");
    UpdateRun run(data.Path(), server.Url());
    ASSERT_TRUE(run.RunUntil([&] { return run.Screen().m_Lists.size() == 4; }));
    run.RunFrames(3);
    run.PressUpdateButton();
    ASSERT_TRUE(run.RunUntil([&] { return run.InGame(); }));
    EXPECT_EQ(StoredBuildingTime(), "build one") << "both bundles were kept";
    EXPECT_EQ(log.Count("PrefabsCommon.asset"), 1);
    EXPECT_NE(LoadManager::i()->m_abIndex["PrefabsCommon"], nullptr);
    EXPECT_NE(LoadManager::LoadTemplate("ProgressBar"), nullptr);
    // This call loads the sprite itself, so the fallback is sure to have been tried before its log
    // line is counted.
    EXPECT_NE(PanelFrameColour(), kRed) << "the built-in sprite stands in";
    EXPECT_EQ(log.Count("the built-in panel_frame is used"), 1);
    EXPECT_FLOAT_EQ(ComboDuration(), 7.25f) << "the rest of the bundles are in use";
}

}  // namespace
}  // namespace velmora
