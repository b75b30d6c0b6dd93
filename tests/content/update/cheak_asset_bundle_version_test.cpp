// The file checker against a content server on loopback.

#include "content/update/cheak_asset_bundle_version.h"

#include <gtest/gtest.h>

#include "common/text/dictionary_text.h"
#include "tests/content/update/update_fixture.h"
#include "tests/support/log_capture.h"

namespace velmora {
namespace {

// Runs the checker against a server that publishes three bundles. The folder lasts through a test,
// so a later check starts from the local file the earlier one left.
class CheakAssetBundleVersionTest : public testing::Test {
protected:
    CheakAssetBundleVersionTest() {
        bundles.Add("ScriptableObjectExcel");
        bundles.Add("SpriteUI");
        bundles.Add("Curve");
        bundles.Publish(server, "build one");
    }

    // One checker's whole run; the local version file afterwards, by id.
    std::map<std::string, AssetBundleInfo> Check(std::string* label = nullptr) {
        // The run is local to the call, so a repeated Check starts a new checker on the same
        // folder and server.
        UpdateRun run(data.Path(), server.Url(), false);
        SceneObject& object = run.Get().GetWorld().CreateObject("Checker");
        Label& text = object.AddComponent<Label>();
        auto& checker = object.AddComponent<CheakAssetBundleVersion>();
        checker.m_label = text;
        const auto file = data / std::string(CheakAssetBundleVersion::kLocalFile);
        // The label tells that the run is over: one text follows downloads, the other appears when
        // nothing had to be fetched.
        EXPECT_TRUE(run.RunUntil(
            [&] { return text.text.starts_with("资源下载完毕") || text.text.starts_with("最新资源"); }));
        if (label) *label = text.text;
        std::map<std::string, AssetBundleInfo> records;
        fileOrder.clear();
        const std::string contents = std::filesystem::exists(file) ? ReadFile(file) : "";
        // The file is a header followed by records, with \r\n before each record and none after
        // the last. If there is no \r\n, start is npos: the whole text is compared with the header
        // and no record is read.
        size_t start = contents.find("\r\n");
        EXPECT_EQ(contents.substr(0, start), header);
        while (start != std::string::npos) {
            const size_t end = contents.find("\r\n", start + 2);
            // For the last record end is npos, which as a length takes the rest of the text.
            // Otherwise the length leaves out the two characters of the separator.
            const std::string line =
                contents.substr(start + 2, end == std::string::npos ? end : end - start - 2);
            AssetBundleInfo record(Commonfun::StringToDictionary(line));
            // A parsed record must write back the same line, so that rewriting the file leaves
            // unchanged records as they were.
            EXPECT_EQ(record.lineInfo(), line);
            records[record.id] = record;
            fileOrder.push_back(record.id);
            start = end;
        }
        return records;
    }

    LogCapture log;
    TempFolder data;
    FakeContentServer server;
    BundleSet bundles;
    std::string header = "build one";
    std::vector<std::string> fileOrder;  // the ids of the local file's lines, as the last check left it
};

TEST_F(CheakAssetBundleVersionTest, AFailedDownloadKeepsTheOldLineAndIsFetchedAgainNextTime) {
    server.Fail("SpriteUI.zip", 404);
    std::string label;
    std::map<std::string, AssetBundleInfo> records = Check(&label);
    EXPECT_EQ(records.size(), 2u);
    EXPECT_FALSE(records.contains("SpriteUI.zip")) << "not recorded as done";
    EXPECT_EQ(records["Curve.zip"].version, 1u);
    EXPECT_EQ(records["Curve.zip"].size, bundles.Size("Curve"));
    // The finishing text appears although one download failed, so it does not prove that the set
    // is complete; the missing record shows the gap.
    EXPECT_TRUE(label.starts_with("资源下载完毕    (✪ω✪)Y__")) << label;

    server.Heal("SpriteUI.zip");
    // The server's count runs on across checks, so the difference is what the next check alone
    // asks for.
    const int before = server.BundleRequests();
    records = Check();
    EXPECT_EQ(records.size(), 3u);
    EXPECT_EQ(server.BundleRequests() - before, 1) << "only the missing one";
    const std::string oldMd5 = records["ScriptableObjectExcel.zip"].md5;

    // A changed bundle whose download fails keeps its old line; the next check brings it.
    bundles.Add("ScriptableObjectExcel", [](FileSet& files) { SetComboDuration(files, "4.5"); });
    bundles.Publish(server, "build two");
    // The local header moves to the new build even in the check whose download fails. The bundle
    // is still fetched later, so an up-to-date header must not be taken to mean that the records
    // are current.
    header = "build two";
    server.Fail("ScriptableObjectExcel.zip", 500);
    records = Check();
    EXPECT_EQ(records["ScriptableObjectExcel.zip"].md5, oldMd5);
    EXPECT_EQ(records["ScriptableObjectExcel.zip"].version, 1u);
    server.Heal("ScriptableObjectExcel.zip");
    records = Check();
    EXPECT_NE(records["ScriptableObjectExcel.zip"].md5, oldMd5);
    // The version rises from 1 to 2 with the successful download; the failed attempt before it did
    // not count.
    EXPECT_EQ(records["ScriptableObjectExcel.zip"].version, 2u);

    std::string latest;
    Check(&latest);
    EXPECT_EQ(latest, "最新资源    (✪ω✪)Y") << "nothing left to fetch";
    log.TakeFailures();
}

TEST_F(CheakAssetBundleVersionTest, TheLocalFileKeepsItsOrderAndAddsNewBundlesAfterIt) {
    ReplaceFile(data / std::string(CheakAssetBundleVersion::kLocalFile),
                "older build\r\n{{id = SpriteUI.zip},{md5 = stale},{size = 1},{version = 3}}");
    // The seeded md5 differs from the published one, so SpriteUI is fetched and goes from version
    // 3 to 4. Its line stays first, the two bundles without a line follow, and the old header is
    // replaced.
    const std::map<std::string, AssetBundleInfo> records = Check();
    // The new ones in the order of the server's list, which the downloads need not finish in.
    EXPECT_EQ(fileOrder,
              (std::vector<std::string>{"SpriteUI.zip", "Curve.zip", "ScriptableObjectExcel.zip"}));
    EXPECT_EQ(records.at("SpriteUI.zip").version, 4u) << "a changed bundle rises by one";
}

// An absent size reads as 1 but an unreadable one as 0. lineInfo writes the value that was read,
// so "size = lots" comes back as "size = 0" and such a line does not survive a rewrite unchanged.
TEST_F(CheakAssetBundleVersionTest, RecordsReadMissingKeysAsTheirDefaults) {
    const AssetBundleInfo bare(Commonfun::StringToDictionary("{{id = a.zip}}"));
    EXPECT_EQ(bare.md5, "");
    EXPECT_EQ(bare.size, 1);
    EXPECT_EQ(bare.version, 1u);
    const AssetBundleInfo odd(
        Commonfun::StringToDictionary("{{id = b.zip},{md5 = x},{size = lots},{version = 7}}"));
    EXPECT_EQ(odd.size, 0);
    EXPECT_EQ(odd.version, 7u);
    EXPECT_EQ(odd.lineInfo(), "{{id = b.zip},{md5 = x},{size = 0},{version = 7}}");
}

}  // namespace
}  // namespace velmora
