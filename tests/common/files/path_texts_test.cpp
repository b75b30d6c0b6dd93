/*
 * Checks the helpers that cut up, rewrite, join and filter path texts. The cutting and joining
 * cases work on paths that need not exist, while the folder filters get a real directory.
 * Commonfun and CommonFunction are not interchangeable here: the same method name can give
 * different results.
 */
#include "common/files/path_texts.h"

#include <gtest/gtest.h>

#include "tests/support/temp_folder.h"

namespace velmora {
namespace {

using Strings = std::vector<std::string>;

TEST(PathTextsTest, Parts) {
    struct Case {
        std::string path, folder, name, extension;
    };
    // A lone root slash is kept as the folder ("/a" gives "/"), a dot in a folder name is no
    // extension, and ".meta" counts as an extension in full, where std::filesystem would report
    // none.
    for (const Case& c : std::vector<Case>{{"a/b/c.txt", "a/b", "c.txt", ".txt"},
                                           {"c.txt", "", "c.txt", ".txt"},
                                           {"/", "", "", ""},
                                           {"/a", "/", "a", ""},
                                           {"a.b/c", "a.b", "c", ""},
                                           {"x/.meta", "x", ".meta", ".meta"},
                                           {"A.PNG", "", "A.PNG", ".PNG"}}) {
        EXPECT_EQ(Commonfun::Static_GetFolderByPaht(c.path), c.folder) << c.path;
        EXPECT_EQ(CommonFunction::Static_GetNameByPath(c.path), c.name) << c.path;
        EXPECT_EQ(PathText::Extension(c.path), c.extension) << c.path;
    }
    // Commonfun splits at a backslash, CommonFunction at a slash, so "a/b/c.txt" gives an empty
    // name here and "c.txt" in the loop above.
    EXPECT_EQ(Commonfun::Static_GetNameByPath("a\\b\\c.txt"), "c.txt");
    EXPECT_EQ(Commonfun::Static_GetNameByPath("a/b/c.txt"), "");
    // WithOutExtension cuts at the first dot, even one in a folder name; Static_WithOutExtension
    // cuts at the last.
    EXPECT_EQ(Commonfun::WithOutExtension("data.old/file"), "data");
    EXPECT_EQ(CommonFunction::Static_WithOutExtension("a/b.tar.gz"), "a/b.tar");
    EXPECT_EQ(Commonfun::WithOutExtension("none"), "none");
}

TEST(PathTextsTest, Rewrites) {
    struct Case {
        std::string path, changed, formatted;
    };
    // Runs of slashes do not settle at one length: three become four in both helpers, and four
    // become two in Static_ChangePath but stay four in PathFormat. PathFormat also turns a double
    // quote into two slashes.
    for (const Case& c : std::vector<Case>{{"a\\b//c", "a//b//c", "a//b//c"},
                                           {"a///b", "a////b", "a////b"},
                                           {"a////b", "a//b", "a////b"},
                                           {"a\"b", "a\"b", "a//b"}}) {
        EXPECT_EQ(Commonfun::Static_ChangePath(c.path), c.changed) << c.path;
        EXPECT_EQ(Commonfun::PathFormat(c.path), c.formatted) << c.path;
    }
}

TEST(PathTextsTest, ElementsAndJoins) {
    EXPECT_EQ(Commonfun::GetDirectoryList("Res/UI/a.png"), (Strings{"Res", "UI", "a.png"}));
    EXPECT_EQ(Commonfun::GetDirectoryList("/abs/x"), (Strings{"abs", "x"}));
    EXPECT_EQ(Commonfun::GetDirectoryList(""), Strings{});
    EXPECT_EQ(Commonfun::GetFirstDirectory("a/b/c.txt"), "a");
    EXPECT_EQ(Commonfun::GetFirstDirectory("c.txt"), "");
    // Slashes are added only where missing and empty parts are skipped; in the next case an
    // absolute part discards what came before it.
    EXPECT_EQ(Commonfun::CombineList({"a", "b/", "c", "", "d"}), "a/b/c/d");
    EXPECT_EQ(Commonfun::CombineList({"a", "/root", "x"}), "/root/x");
    EXPECT_EQ(Commonfun::CombineList({}), "");
    EXPECT_EQ(Commonfun::ListToString({}), "");
    EXPECT_EQ(Commonfun::ListToString({"only"}), "only");
    // An empty text holds no elements, but two neighbouring slashes enclose an empty one.
    EXPECT_EQ(Commonfun::StringToList(""), Strings{});
    EXPECT_EQ(Commonfun::StringToList("a//b"), (Strings{"a", "", "b"}));
    for (const Strings& ids : std::vector<Strings>{{"a", "b"}, {"x"}, {"a", "", "c"}}) {
        EXPECT_EQ(Commonfun::StringToList(Commonfun::ListToString(ids)), ids);
    }
}

TEST(PathTextsTest, Filters) {
    TempFolder temp;
    // A real directory with a picture's extension: PassExtension drops it by its text, PassDir
    // because it is a folder on disk.
    std::filesystem::create_directory(temp / "dir.png");
    const std::string folder = (temp / "dir.png").string();
    const Strings list{"a.png", "a.png.meta", "b.txt", folder, "c"};
    EXPECT_EQ(Commonfun::PassExtension(list, ".png"), (Strings{"a.png.meta", "b.txt", "c"}));
    EXPECT_EQ(Commonfun::PassMete(list), (Strings{"a.png", "b.txt", folder, "c"}));
    EXPECT_EQ(Commonfun::PassDir(list), (Strings{"a.png", "a.png.meta", "b.txt", "c"}));
    const StringDictionary dic{{"x.meta", "1"}, {folder, "2"}, {"y.png", "3"}};
    EXPECT_EQ(Commonfun::RemoveExtensionDic(&dic, ".meta"),
              (StringDictionary{{folder, "2"}, {"y.png", "3"}}));
    EXPECT_EQ(Commonfun::RemoveFolder(&dic), (StringDictionary{{"x.meta", "1"}, {"y.png", "3"}}));
    EXPECT_TRUE(Commonfun::RemoveFolder(nullptr).empty());
    EXPECT_TRUE(Commonfun::RemoveExtensionDic(nullptr, ".meta").empty());
    const auto sorted = Commonfun::SortByFolder({"ui/b.png", "fx/a.png", "ui/a.png", "top.png"});
    // Files keep their given order inside a folder, b.png before a.png, and a file without a
    // folder goes under the empty key.
    EXPECT_EQ(sorted, (OrderedMap<std::string, Strings>{
                          {"ui", {"ui/b.png", "ui/a.png"}}, {"fx", {"fx/a.png"}}, {"", {"top.png"}}}));
}

}  // namespace
}  // namespace velmora
