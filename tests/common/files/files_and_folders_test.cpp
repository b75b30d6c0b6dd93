/*
 * Checks the file and folder helpers on real files in a temporary folder: sizes, copying,
 * deleting, and the walks that fill dictionaries. A test builds its tree with Make, calls the
 * helpers, then looks at the disk, the output or the dictionary. Links and missing paths matter
 * here, since a helper that follows a link or clears its target too early would destroy data.
 */
#include "common/files/files_and_folders.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/base/file_io.h"
#include "tests/support/temp_folder.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;

class FilesTest : public ::testing::Test {
protected:
    // Creates the parent folders first, so that a test can name a nested file directly, and
    // returns the path in the form the helpers are given.
    std::string Make(const std::string& name, std::string_view contents = "x") const {
        fs::create_directories((temp_ / name).parent_path());
        ReplaceFile(temp_ / name, contents);
        return Path(name);
    }
    std::string Path(const std::string& name) const { return (temp_ / name).generic_string(); }
    // Asks for the status of the link itself, so a link whose target is gone still counts as
    // existing.
    bool Exists(const std::string& name) const { return fs::exists(fs::symlink_status(temp_ / name)); }

    TempFolder temp_;
};

TEST_F(FilesTest, FilesAndFolders) {
    const std::string file = Make("a.txt", "12345");
    EXPECT_TRUE(Commonfun::IsFile(file));
    EXPECT_FALSE(Commonfun::IsFile(Path("")));
    EXPECT_FALSE(Commonfun::IsFile(Path("none")));
    EXPECT_EQ(Commonfun::FileSize(file), 5);
    EXPECT_THROW(Commonfun::FileSize(Path("none")), fs::filesystem_error);
    std::istringstream stream("abcdef");
    // The size must cover the whole stream, 6 rather than the remaining 4, and leave the read
    // position at 2.
    stream.seekg(2);
    EXPECT_EQ(CommonFunction::FileSize(stream), 6);
    EXPECT_EQ(stream.tellg(), 2);

    Commonfun::Static_CreateFolder(Path("x/y/z"));
    // Creating a folder that is already there must not throw; the same holds for the second delete
    // of the file below.
    Commonfun::Static_CreateFolder(Path("x/y/z"));
    EXPECT_TRUE(fs::is_directory(temp_ / "x/y/z"));
    EXPECT_THROW(Commonfun::Static_CreateFolder(""), fs::filesystem_error);
    Commonfun::Static_FileDelete(file);
    Commonfun::Static_FileDelete(file);
    Commonfun::Static_FileDelete(Path("x"));  // a folder is no file
    EXPECT_FALSE(Exists("a.txt"));
    EXPECT_TRUE(Exists("x"));
}

TEST_F(FilesTest, MoveCopiesAndLeavesTheSource) {
    const std::string source = Make("src.txt", "new");
    // Longer than the new text: an overwrite without truncation would leave "new and longer".
    Make("out/dst.txt", "old and longer");
    Commonfun::Static_MoveFile(source, Path("out/dst.txt"));
    EXPECT_EQ(ReadFile(temp_ / "out/dst.txt"), "new");
    EXPECT_EQ(ReadFile(temp_ / "src.txt"), "new");
    CommonFunction::Static_MoveFile(source, Path("made/here/copy.txt"));
    EXPECT_EQ(ReadFile(temp_ / "made/here/copy.txt"), "new");
    EXPECT_THROW(Commonfun::Static_MoveFile(source, "bare.txt"), fs::filesystem_error);
}

TEST_F(FilesTest, MoveNeverDestroysTheDestination) {
    const std::string kept = Make("kept.txt", "precious");
    // The source is missing, so the call must throw before it touches the destination.
    EXPECT_THROW(Commonfun::Static_MoveFile(Path("missing.txt"), kept), fs::filesystem_error);
    EXPECT_EQ(ReadFile(temp_ / "kept.txt"), "precious");
    // Copying a file onto itself must not empty it. The "./" spelling further down defeats a plain
    // comparison of the two strings.
    Commonfun::Static_MoveFile(kept, kept);
    EXPECT_EQ(ReadFile(temp_ / "kept.txt"), "precious");
    Commonfun::Static_MoveFile(Path("./kept.txt"), kept);
    EXPECT_EQ(ReadFile(temp_ / "kept.txt"), "precious");
}

TEST_F(FilesTest, DeleteFolderEmptiesButKeepsIt) {
    Make("f/a.txt");
    Make("f/sub/b.txt");
    Make("outside.txt");
    // The link leads back to the temporary folder, which holds outside.txt as well as f; a delete
    // that followed it would remove outside.txt.
    fs::create_directory_symlink(temp_.Path(), temp_ / "f/loop");
    Commonfun::Static_DeleteFolder(Path("f"));
    EXPECT_TRUE(fs::is_directory(temp_ / "f"));
    EXPECT_TRUE(fs::is_empty(temp_ / "f"));
    EXPECT_TRUE(Exists("outside.txt"));
    Commonfun::Static_DeleteFolder(Path("none"));
}

TEST_F(FilesTest, DeleteDirKeepsWebConfigOnSlashPaths) {
    Make("site/a.txt");
    // This file survives together with the folders above it, site and keep, while gone holds no
    // such file and disappears completely.
    Make("site/keep/web.config", "cfg");
    Make("site/keep/b.txt");
    Make("site/gone/c.txt");
    testing::internal::CaptureStdout();
    Commonfun::DeleteDir(Path("site"));
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(ReadFile(temp_ / "site/keep/web.config"), "cfg");
    EXPECT_FALSE(Exists("site/a.txt"));
    EXPECT_FALSE(Exists("site/keep/b.txt"));
    EXPECT_FALSE(Exists("site/gone"));
    EXPECT_NE(out.find(Path("site/a.txt") + "\n"), std::string::npos);
    EXPECT_NE(out.find(Path("site/gone/c.txt") + "\n"), std::string::npos);
    EXPECT_EQ(out.find("web.config\n"), std::string::npos);

    Make("bare/only.txt");
    testing::internal::CaptureStdout();
    Commonfun::DeleteDir(Path("bare"));
    Commonfun::DeleteDir(Path("never"));  // the error is written, not thrown
    EXPECT_FALSE(testing::internal::GetCapturedStdout().empty());
    EXPECT_FALSE(Exists("bare"));
}

TEST_F(FilesTest, DeleteDirRemovesLinksWithoutFollowing) {
    Make("target/keep.txt", "mine");
    Make("tree/a.txt");
    fs::create_directory_symlink(temp_ / "target", temp_ / "tree/folder-link");
    fs::create_symlink(temp_ / "target/keep.txt", temp_ / "tree/file-link");
    // Passed as the argument itself, unlike the two links inside the tree; the link goes and its
    // target stays.
    fs::create_directory_symlink(temp_ / "target", temp_ / "top-link");
    testing::internal::CaptureStdout();
    Commonfun::DeleteDir(Path("tree"));
    Commonfun::DeleteDir(Path("top-link"));
    testing::internal::GetCapturedStdout();
    EXPECT_FALSE(Exists("tree"));
    EXPECT_FALSE(Exists("top-link"));
    EXPECT_EQ(ReadFile(temp_ / "target/keep.txt"), "mine");
}

TEST_F(FilesTest, PictureWalkGoesIntoSubfoldersFirst) {
    Make("pics/top.png");
    Make("pics/a.png.meta");
    // Counts as a picture although it ends in .bak, while a.png.meta and notes.txt are left out.
    // With top.png and deep.jpg that makes three entries.
    Make("pics/b.png.bak");
    Make("pics/notes.txt");
    Make("pics/sub/deep.jpg");
    StringDictionary byName;
    // With true the dictionary maps names to paths, with false paths to names.
    Commonfun::Static_LoadPic(Path("pics"), byName, true);
    ASSERT_EQ(byName.size(), 3u);
    EXPECT_EQ(byName.begin()->first, "deep.jpg");
    EXPECT_EQ(byName.at("deep.jpg"), Path("pics/sub/deep.jpg"));
    EXPECT_EQ(byName.at("b.png.bak"), Path("pics/b.png.bak"));
    EXPECT_TRUE(byName.contains("top.png"));
    StringDictionary byPath;
    CommonFunction::Static_LoadPic(Path("pics"), byPath, false);
    EXPECT_EQ(byPath.at(Path("pics/top.png")), "top.png");

    // Two files called top.png now collide when names are the keys, which must throw rather than
    // drop one of them.
    Make("pics/sub/top.png");
    StringDictionary twice;
    EXPECT_THROW(Commonfun::Static_LoadPic(Path("pics"), twice, true), std::invalid_argument);
    EXPECT_THROW(Commonfun::Static_LoadPic(Path("none"), twice, true), fs::filesystem_error);
}

TEST_F(FilesTest, FileWalksListEntriesAfterTheirSubfolders) {
    Make("tree/sub/inner.txt");
    Make("tree/top.cs");
    std::optional<StringDictionary> all;
    Commonfun::Static_LoadAllFile(Path("tree"), all);
    ASSERT_TRUE(all);
    // The three are inner.txt, its folder sub and top.cs, as folders are entries too.
    ASSERT_EQ(all->size(), 3u);
    EXPECT_EQ(all->begin()->first, Path("tree/sub/inner.txt"));
    EXPECT_EQ(all->at(Path("tree/sub")), "sub");
    EXPECT_EQ(all->at(Path("tree/top.cs")), "top.cs");

    std::optional<StringDictionary> some;
    // The suffix "sub" matches the folder itself; inner.txt has it only in the middle of its path
    // and stays out.
    const std::vector<std::string> suffixes{".cs", "sub"};
    Commonfun::Static_LoadFile(Path("tree"), suffixes, some);
    ASSERT_TRUE(some);
    EXPECT_EQ(some->size(), 2u);
    EXPECT_TRUE(some->contains(Path("tree/sub")));
    EXPECT_TRUE(some->contains(Path("tree/top.cs")));
    EXPECT_FALSE(some->contains(Path("tree/sub/inner.txt")));

    // Unlike Static_LoadPic, a missing folder does not throw here; the optional still ends up
    // holding an empty dictionary.
    std::optional<StringDictionary> none;
    Commonfun::Static_LoadAllFile(Path("missing"), none);
    EXPECT_TRUE(none && none->empty());
}

}  // namespace
}  // namespace velmora
