/*
 * Runs the content-server command on folders of bundles and reads back what it publishes: a build
 * time file, a version list and copies of the zip files. The inputs are real archives made with
 * Archive::Pack, so sizes and checksums come from actual bytes. A second test feeds it a file that
 * is no archive and expects no output at all.
 */
#include "common/authoring/content_server_files.h"

#include <gtest/gtest.h>

#include <sstream>

#include "common/authoring/commands.h"
#include "common/text/dictionary_text.h"
#include "engine/base/archive.h"
#include "engine/base/file_io.h"
#include "tests/support/temp_folder.h"

namespace velmora::authoring {
namespace {

TEST(ContentServerFilesTest, WritesTheBuildTimeTheListAndTheBundles) {
    TempFolder bundles;
    TempFolder out;
    const std::string one = Archive::Pack({{"a.txt", "one"}});
    // B is written before A, while the list is expected to name A first.
    ReplaceFile(bundles / "B.zip", one);
    ReplaceFile(bundles / "A.zip", Archive::Pack({{"a.txt", "two"}}));
    ReplaceFile(bundles / "notes.txt", "not a bundle");
    std::ostringstream report;
    std::ostringstream problems;
    // A failed run stops the test here, since everything below reads the files it wrote.
    ASSERT_EQ(RunAuthor({"content-server", "--bundles", bundles.Path().string(), "--out", out.Path().string(),
                         "--time", "2026-12-29 10:00:00 UTC"},
                        report, problems),
              0)
        << problems.str();
    EXPECT_EQ(ReadFile(out / "_BuildingTime.txt"), "2026-12-29 10:00:00 UTC");
    EXPECT_EQ(ReadFile(out / "B.zip"), one);
    EXPECT_FALSE(std::filesystem::exists(out / "notes.txt"));

    // The list has three lines: the time, then A, then B. The two line breaks found here cut it
    // into those parts, and a third one would mean a trailing break or an extra bundle.
    const std::string list = ReadFile(out / "AssetBundleVersion.txt");
    const size_t first = list.find('\n');
    const size_t second = list.find('\n', first + 1);
    ASSERT_NE(second, std::string::npos);
    EXPECT_EQ(list.substr(0, first), "2026-12-29 10:00:00 UTC");
    EXPECT_EQ(list.find('\n', second + 1), std::string::npos) << "two bundle lines, no line break after";
    const StringDictionary a = Commonfun::StringToDictionary(list.substr(first + 1, second - first - 1));
    const StringDictionary b = Commonfun::StringToDictionary(list.substr(second + 1));
    EXPECT_EQ(a.find("id")->second, "A.zip");
    EXPECT_EQ(b.find("id")->second, "B.zip");
    EXPECT_EQ(b.find("size")->second, std::to_string(one.size()));
    EXPECT_EQ(b.find("version")->second, "1");
    EXPECT_NE(a.find("md5")->second, b.find("md5")->second) << "the md5 follows the bytes";
}

// The site folder does not exist beforehand, so its absence afterwards shows that the bundle was
// refused before anything was created.
TEST(ContentServerFilesTest, ABrokenBundleWritesNothing) {
    TempFolder bundles;
    TempFolder out;
    ReplaceFile(bundles / "A.zip", "not a zip");
    std::ostringstream report;
    std::ostringstream problems;
    EXPECT_EQ(
        RunAuthor({"content-server", "--bundles", bundles.Path().string(), "--out", (out / "site").string()},
                  report, problems),
        1);
    EXPECT_NE(problems.str().find("A.zip"), std::string::npos) << problems.str();
    EXPECT_FALSE(std::filesystem::exists(out / "site"));
}

}  // namespace
}  // namespace velmora::authoring
