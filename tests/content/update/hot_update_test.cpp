// The update screen against a content server on loopback, over the content that the build made.

#include "content/update/hot_update.h"

#include <gtest/gtest.h>

#include "content/save/local_data_store.h"
#include "content/update/hot_update_resource.h"
#include "content/tables/Combo.h"
#include "tests/content/update/update_fixture.h"
#include "tests/support/log_capture.h"

namespace velmora {
namespace {

constexpr std::array<uint8_t, 3> kRed = {230, 20, 20};
constexpr std::array<uint8_t, 3> kGreen = {20, 200, 40};

float ComboDuration() {
    const ComboInfo* combo = ComboInfo::GetInfoById(2);
    return combo ? combo->m_dur : -1;
}

std::string StoredBuildingTime() {
    return LocalDataStore::GetString("HotUpdateFlagBuildingTime", "");
}

class HotUpdateTest : public testing::Test {
protected:
    HotUpdateTest() {
        bundles.Add("ScriptableObjectExcel", [](FileSet& files) { SetComboDuration(files, "7.25"); });
        bundles.Add("SpriteUI", [](FileSet& files) { PaintPanelFrame(files, 230, 20, 20); });
        bundles.Add("Curve");
        bundles.Publish(server, "build one");
    }

    LogCapture log;
    TempFolder data;
    FakeContentServer server;
    BundleSet bundles;
};

TEST_F(HotUpdateTest, DownloadedBundlesReplaceTheBuiltContentAndStayAfterARestart) {
    {
        UpdateRun run(data.Path(), server.Url());
        HotUpdate& screen = run.Screen();
        ASSERT_TRUE(run.RunUntil([&] { return screen.m_Lists.size() == 3; }));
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
        EXPECT_GE(LoadManager::i()->m_abIndex.size(), BuiltGroups().size()) << "every group is in the table";
        for (const std::string& group : BuiltGroups())
            EXPECT_NE(LoadManager::i()->m_abIndex[group], nullptr) << group;
    }
    {
        // The server is gone: the bundles kept from the last update are used.
        UpdateRun run(data.Path(), "http://127.0.0.1:1/");
        ASSERT_TRUE(run.RunUntil([&] { return run.InGame(); }));
        EXPECT_EQ(run.Screen().m_hotUpdateType2, HotUpdateType2::AllCache);
        EXPECT_FLOAT_EQ(ComboDuration(), 7.25f);
        EXPECT_EQ(PanelFrameColour(), kRed);
    }
    // A new build in which only the sprite changed.
    bundles.Add("SpriteUI", [](FileSet& files) { PaintPanelFrame(files, 20, 200, 40); });
    bundles.Publish(server, "build two");
    const int before = server.BundleRequests();
    {
        UpdateRun run(data.Path(), server.Url());
        HotUpdate& screen = run.Screen();
        ASSERT_TRUE(run.RunUntil([&] { return screen.m_Lists.size() == 3; }));
        EXPECT_EQ(screen.m_hotUpdateType2, HotUpdateType2::Part);
        EXPECT_EQ(screen.AssetBundleCount(), 1);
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

}  // namespace
}  // namespace velmora
