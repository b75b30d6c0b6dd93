/*
 * Checks MD5 digests of strings, streams and files, and the comparison of two files, against
 * digests written out as literals. The expected values are lower-case hex, so a change of letter
 * case fails too. Files are made in a TempFolder, and failures are expected as exceptions, not as
 * empty results.
 */
#include "common/files/digests.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/base/file_io.h"
#include "tests/support/temp_folder.h"

namespace velmora {
namespace {

TEST(DigestsTest, KnownDigests) {
    struct Case {
        std::string text, md5;
    };
    for (const Case& c : std::vector<Case>{{"", "d41d8cd98f00b204e9800998ecf8427e"},
                                           {"a", "0cc175b9c0f1b6a831c399e269772661"},
                                           {"中文", "a7bac2239fcdcb3a067903d8077c4a07"}}) {
        EXPECT_EQ(Commonfun::StringMD5(c.text), c.md5) << c.text;
        std::istringstream stream(c.text);
        EXPECT_EQ(CommonFunction::FileMD5(stream), c.md5) << c.text;
    }
}

TEST(DigestsTest, StreamsHashFromWhereTheyStand) {
    std::istringstream stream("xa");
    // Takes the "x", so the first digest covers "a" alone and the second finds nothing left. A
    // hash that rewound the stream would give the digest of "xa" both times.
    stream.get();
    EXPECT_EQ(Commonfun::FileMD5(stream), "0cc175b9c0f1b6a831c399e269772661");
    EXPECT_EQ(Commonfun::FileMD5(stream), "d41d8cd98f00b204e9800998ecf8427e");  // read to its end
}

TEST(DigestsTest, FilesAndFailures) {
    TempFolder temp;
    ReplaceFile(temp / "a.bin", "a");
    ReplaceFile(temp / "b.bin", "a");
    // Has the same length as the other two files, so comparing sizes alone would not tell it
    // apart.
    ReplaceFile(temp / "c.bin", "b");
    EXPECT_EQ(Commonfun::FileMD5((temp / "a.bin").string()), "0cc175b9c0f1b6a831c399e269772661");
    EXPECT_TRUE(Commonfun::Static_CompareFile((temp / "a.bin").string(), (temp / "b.bin").string()));
    EXPECT_FALSE(CommonFunction::Static_CompareFile((temp / "a.bin").string(), (temp / "c.bin").string()));
    EXPECT_THROW(Commonfun::FileMD5((temp / "none").string()), std::filesystem::filesystem_error);
    EXPECT_THROW(Commonfun::Static_CompareFile((temp / "a.bin").string(), (temp / "none").string()),
                 std::filesystem::filesystem_error);

    std::istringstream broken("data");
    // Forces the failure without a real read error; the handler checks the start of the message
    // and leaves its ending open.
    broken.setstate(std::ios::badbit);
    try {
        Commonfun::FileMD5(broken);
        ADD_FAILURE() << "a broken stream was hashed";
    } catch (const std::runtime_error& error) {
        EXPECT_TRUE(std::string(error.what()).starts_with("md5file(FileStream fs) fail, error:"))
            << error.what();
    }
}

}  // namespace
}  // namespace velmora
