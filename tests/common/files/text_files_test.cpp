/*
 * Checks reading and writing of line-based text files: those under the DataFolder path, those at
 * full paths, dumps of lists and dictionaries, and a routine that hands lines to a callback. The
 * fixture points DataFolder at a temporary directory, from which some helpers build their paths.
 * Bytes are compared as well as lines, because saved line files carry a UTF-8 mark and CR LF, and
 * dump files neither.
 */
#include "common/files/text_files.h"

#include <gtest/gtest.h>

#include "common/files/data_folder.h"
#include "engine/base/file_io.h"
#include "tests/support/temp_folder.h"

namespace velmora {
namespace {

using Strings = std::vector<std::string>;

class TextFilesTest : public ::testing::Test {
protected:
    TextFilesTest() {
        std::filesystem::create_directory(temp_ / "data");
        DataFolder::SetPath((temp_ / "data").string());
    }
    // Clears the shared path before temp_ is destroyed, so that it does not go on naming this
    // test's folder.
    ~TextFilesTest() override { DataFolder::SetPath(""); }

    std::string Bytes(const std::string& name) const { return ReadFile(temp_ / name); }

    TempFolder temp_;
};

TEST_F(TextFilesTest, LineFilesCarryAMarkAndCrLf) {
    struct Case {
        Strings lines;
        std::string bytes;
        Strings readBack;
    };
    // Literals are split after the mark because a following "a" would be read as part of the hex
    // escape. CR LF stands between lines only, so {"a", ""} is written as "a" and one CR LF and
    // reads back as {"a"}: a last empty line is lost.
    for (const Case& c : std::vector<Case>{{{"a", "b"},
                                            "\xEF\xBB\xBF"
                                            "a\r\nb",
                                            {"a", "b"}},
                                           {{}, "\xEF\xBB\xBF", {}},
                                           {{"a", ""},
                                            "\xEF\xBB\xBF"
                                            "a\r\n",
                                            {"a"}},
                                           {{"", "x"}, "\xEF\xBB\xBF\r\nx", {"", "x"}},
                                           {{"键", "值"}, "\xEF\xBB\xBF键\r\n值", {"键", "值"}}}) {
        Commonfun::Static_SaveTxtFormEngine("/list.txt", c.lines);
        EXPECT_EQ(Bytes("data/list.txt"), c.bytes);
        EXPECT_EQ(CommonFunction::Static_ReadTxtFormEngine("/list.txt"), c.readBack);
    }
}

TEST_F(TextFilesTest, ReaderTakesEveryLineEnd) {
    // LF, CR and CR LF each end a line; the doubled CR LF gives the empty fourth line, and the
    // final LF adds none.
    ReplaceFile(temp_ / "mixed.txt",
                "\xEF\xBB\xBF"
                "a\nb\rc\r\n\r\nd\n");
    EXPECT_EQ(Commonfun::Static_LoadTxtFromList((temp_ / "mixed.txt").string()),
              (Strings{"a", "b", "c", "", "d"}));
    ReplaceFile(temp_ / "plain.txt", "x\r\ny");
    EXPECT_EQ(Commonfun::Static_LoadTxtFromList((temp_ / "plain.txt").string()), (Strings{"x", "y"}));
    EXPECT_TRUE(Commonfun::Static_LoadTxtFromList((temp_ / "none.txt").string()).empty());
}

TEST_F(TextFilesTest, MissingFileReadsEmptyAndIsNotMade) {
    EXPECT_TRUE(Commonfun::Static_ReadTxtFormEngine("/absent.txt").empty());
    EXPECT_FALSE(std::filesystem::exists(temp_ / "data/absent.txt"));
}

TEST_F(TextFilesTest, NameWithoutSlashLiesBesideTheFolder) {
    // The name is appended to the folder path without a separator, so "data" and "dicString"
    // become "datadicString". Reader and writer must do this alike, or the file is not found
    // again.
    Commonfun::Static_SaveTxtFormEngine("dicString", {"k", "v"});
    EXPECT_TRUE(std::filesystem::exists(temp_ / "datadicString"));
    EXPECT_FALSE(std::filesystem::exists(temp_ / "data/dicString"));
    EXPECT_EQ(Commonfun::Static_ReadTxtFormEngine("dicString"), (Strings{"k", "v"}));
}

TEST_F(TextFilesTest, SavingIntoAMissingFolderThrows) {
    EXPECT_THROW(Commonfun::Static_SaveTxtFormEngine("/no/such/folder.txt", {"a"}),
                 std::filesystem::filesystem_error);
}

TEST_F(TextFilesTest, KeyValueLinesKeepTheFirstValue) {
    // Lines alternate between key and value: the second "k" is ignored, and "x", with no line
    // after it, gets nullopt. Earlier entries are cleared, also when the file is missing.
    ReplaceFile(temp_ / "pairs.txt", "k\none\nk\ntwo\nx");
    LineDictionary dic{{"stale", "1"}};
    Commonfun::Static_LoadTxtFromDic((temp_ / "pairs.txt").string(), dic);
    EXPECT_EQ(dic, (LineDictionary{{"k", "one"}, {"x", std::nullopt}}));
    Commonfun::Static_LoadTxtFromDic((temp_ / "none.txt").string(), dic);
    EXPECT_TRUE(dic.empty());
}

TEST_F(TextFilesTest, DumpFiles) {
    const Strings list{"a", "", "乙"};
    const std::string path = (temp_ / "dump/deep/out.txt").string();
    Commonfun::Static_PrintTxt(path, &list);
    EXPECT_EQ(Bytes("dump/deep/out.txt"), "a\n\n乙\n");
    // The cast gives the null pointer the list type, which selects the list overload; a null list
    // writes no file.
    Commonfun::Static_PrintTxt((temp_ / "skipped.txt").string(), static_cast<const Strings*>(nullptr));
    EXPECT_FALSE(std::filesystem::exists(temp_ / "skipped.txt"));
    EXPECT_THROW(Commonfun::Static_PrintTxt("bare.txt", &list), std::filesystem::filesystem_error);

    const StringDictionary dic{{"k1", "v1"}, {"k2", "v2"}};
    // The dictionary form appends .txt, starts with the number of entries and adds value lines
    // only when the last flag is true. Unlike the list form, it creates no folders.
    Commonfun::Static_PrintTxt((temp_ / "dic").string(), &dic, true, false);
    EXPECT_EQ(Bytes("dic.txt"), "数据长度__[2]__\nk1\nk2\n");
    Commonfun::Static_PrintTxt((temp_ / "dic").string(), &dic, true, true);
    EXPECT_EQ(Bytes("dic.txt"), "数据长度__[2]__\nk1\nv1\nk2\nv2\n");
    EXPECT_THROW(Commonfun::Static_PrintTxt((temp_ / "none/dic").string(), &dic, true, true),
                 std::filesystem::filesystem_error);
}

TEST_F(TextFilesTest, RoutineSendsThenDeliversOnce) {
    ReplaceFile(temp_ / "data/remote.txt",
                "\xEF\xBB\xBF"
                "a\r\n\r\nb\r\n");
    std::vector<Strings> received;
    auto routine = Commonfun::IEnumeratorLoadTxtFormEngine(
        "/remote.txt", [&](Strings lines) { received.push_back(std::move(lines)); });
    EXPECT_TRUE(received.empty());
    // The first step returns true with nothing delivered; the second delivers and returns false; a
    // further step does not deliver again.
    EXPECT_TRUE(routine.MoveNext());
    EXPECT_TRUE(received.empty());
    EXPECT_FALSE(routine.MoveNext());
    EXPECT_FALSE(routine.MoveNext());
    // Here the final line end does yield an empty last line, unlike in the list readers.
    EXPECT_EQ(received, (std::vector<Strings>{{"a", "", "b", ""}}));
    EXPECT_THROW(routine.Reset(), std::logic_error);

    ReplaceFile(temp_ / "data/empty.txt", "");
    auto empty = CommonFunction::IEnumeratorLoadTxtFormEngine(
        "/empty.txt", [&](Strings lines) { received.push_back(std::move(lines)); });
    auto missing = Commonfun::IEnumeratorLoadTxtFormEngine(
        "/missing.txt", [&](Strings lines) { received.push_back(std::move(lines)); });
    while (empty.MoveNext()) {
    }
    while (missing.MoveNext()) {
    }
    // An empty file has one empty line, a missing file has none. The positions follow the order of
    // the loops above, since creating a routine delivers nothing.
    EXPECT_EQ(received.at(1), Strings{""});
    EXPECT_EQ(received.at(2), Strings{});
    auto silent = Commonfun::IEnumeratorLoadTxtFormEngine("/remote.txt", {});
    EXPECT_TRUE(silent.MoveNext());
    EXPECT_FALSE(silent.MoveNext());
}

}  // namespace
}  // namespace velmora
