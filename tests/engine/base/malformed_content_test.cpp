/*
 * Feeds damaged and well-formed content to the readers for images, meshes, archives and YAML. The
 * first test runs a table of bad inputs and requires a ContentError whose text holds a given
 * piece, mostly the file's name, so that a bad file can be found from the message. The second
 * encodes small values, decodes them and compares the parts that are easiest to get wrong.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/base/archive.h"
#include "engine/base/bitmap.h"
#include "engine/base/data_node.h"
#include "engine/base/file_io.h"
#include "engine/base/mesh_data.h"
#include "tests/support/temp_folder.h"

namespace velmora {
namespace {

// Keeps the front half, so the data begins as it should and then breaks off. A zip has its
// directory at the end, so a cut one loses it.
std::string Truncated(const std::string& bytes) {
    return bytes.substr(0, bytes.size() / 2);
}

// The smallest mesh that fills vertices, indices and hull; the read-back test counts three of the
// last two.
MeshData Triangle() {
    MeshData mesh;
    mesh.vertices = {{{0, 0, 0}}, {{1, 0, 0}}, {{0, 1, 0}}};
    mesh.indices = {0, 1, 2};
    mesh.hull = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    return mesh;
}

TEST(MalformedContentTest, EveryReaderNamesTheFileAndNeverCrashes) {
    Bitmap pixel(1, 1);
    const std::string png = EncodePng(pixel);
    const std::string mesh = EncodeMesh(Triangle());
    const std::string zip = Archive::Pack({{"a.txt", "hello"}});
    // Three files of 1 MiB against the 2 MiB limit used below. No single file exceeds it and two
    // only reach it, so the limit has to hold for the sum.
    const std::string bomb = Archive::Pack({{"a.bin", std::string(1 << 20, '0')},
                                            {"b.bin", std::string(1 << 20, '0')},
                                            {"c.bin", std::string(1 << 20, '0')}});
    struct Case {
        const char* what;
        std::function<void()> read;
        const char* mentions;
    };
    const std::vector<Case> cases = {
        {"garbage image", [] { DecodeImage("not a picture", "icon.png"); }, "icon.png"},
        {"cut image", [&] { DecodeImage(Truncated(png), "cut.png"); }, "cut.png"},
        {"image size of garbage", [] { ReadImageSize("xx", "tiny.png"); }, "tiny.png"},
        {"garbage mesh", [] { DecodeMesh("nonsense", "piece.mesh"); }, "piece.mesh"},
        {"cut mesh", [&] { DecodeMesh(Truncated(mesh), "cut.mesh"); }, "cut.mesh"},
        {"garbage bundle", [] { Archive("PK but not really", "group.zip").Verify(); }, "group.zip"},
        {"cut bundle", [&] { Archive(Truncated(zip), "cut.zip").Verify(); }, "cut.zip"},
        {"bundle that expands too far", [&] { Archive(bomb, "bomb.zip").Verify(2 << 20); },
         "expands to more than"},
        {"bundle file that is none", [] { Archive(std::filesystem::path("/nonexistent/x.zip")); }, "x.zip"},
        {"bad yaml", [] { DataNode::Parse("a: [1, 2\nb: 3", "panel.yaml"); }, "panel.yaml:"},
        {"wrong kind", [] { DataNode::Parse("a: [1, 2]", "kind.yaml").At("a").AsInt(); }, "kind.yaml:1"},
        {"missing key", [] { DataNode::Parse("a: 1", "key.yaml").At("b"); }, "key.yaml:1"},
    };
    for (const Case& test : cases) {
        try {
            test.read();
            // Reached only when the reader returned normally. An exception of another type is not
            // caught below and fails the test too.
            ADD_FAILURE() << test.what << ": no error";
        } catch (const ContentError& error) {
            EXPECT_NE(std::string(error.what()).find(test.mentions), std::string::npos)
                << test.what << ": " << error.what();
        }
    }
}

TEST(MalformedContentTest, GoodContentReadsBack) {
    Bitmap image(3, 2);
    // The last pixel of an image wider than it is high, so swapped sides or rows would show.
    image.At(2, 1)[0] = 200;
    image.At(2, 1)[3] = 255;
    const Bitmap decoded = DecodeImage(EncodePng(image), "image.png");
    EXPECT_EQ(decoded.width, 3);
    EXPECT_EQ(decoded.At(2, 1)[0], 200);
    const MeshData mesh = DecodeMesh(EncodeMesh(Triangle()), "t.mesh");
    EXPECT_EQ(mesh.indices.size(), 3u);
    EXPECT_EQ(mesh.hull.size(), 3u);
    const Archive archive(Archive::Pack({{"b.txt", "2"}, {"a.txt", "1"}}), "pair.zip");
    EXPECT_EQ(archive.Read("b.txt"), "2");
    EXPECT_FALSE(archive.Contains("c.txt"));
    // Declared before the archive that reads from it, so the folder is removed only after that
    // archive is gone.
    TempFolder folder;
    ReplaceFile(folder / "pair.zip", Archive::Pack({{"b.txt", "2"}, {"a.txt", "1"}}));
    const Archive fromFile(folder / "pair.zip");
    fromFile.Verify();
    EXPECT_EQ(fromFile.Names(), archive.Names());
    EXPECT_EQ(fromFile.Read("a.txt"), "1") << "read from its file, not held whole";
    EXPECT_EQ(Archive::Pack({{"a.txt", "1"}}), Archive::Pack({{"a.txt", "1"}}))
        << "the same files give the same bytes";
    // Read as octal, 010 would be 8. The text null stays readable as a word, and a single number
    // fills all three parts of a vector.
    const DataNode node = DataNode::Parse("count: 010\nnothing: null\nscale: 2", "n.yaml");
    EXPECT_EQ(node.At("count").AsInt(), 10) << "a leading zero is not octal";
    EXPECT_EQ(node.At("nothing").AsText(), "null");
    EXPECT_EQ(node.At("scale").AsVec3(), Vec3(2));
}

}  // namespace
}  // namespace velmora
