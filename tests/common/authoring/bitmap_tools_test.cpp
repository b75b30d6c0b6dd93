/*
 * Builds tiny bitmaps in memory and checks how they are padded, cut, measured by their visible
 * pixels, grouped by folder and brought to one common size. Visibility is read from alpha alone,
 * the fourth byte of a pixel, so most cases set nothing else. The last test goes through real
 * files in a temporary folder.
 */
#include "common/authoring/bitmap_tools.h"

#include <gtest/gtest.h>

#include "engine/base/data_node.h"
#include "engine/base/file_io.h"
#include "tests/support/temp_folder.h"

namespace velmora {
namespace {

using namespace Commonfun;

// Sets alpha only, at bytes 3, 7, 11 and so on; the colour stays as the constructor left it.
Bitmap Filled(int width, int height) {
    Bitmap bitmap(width, height);
    for (size_t i = 3; i < bitmap.pixels.size(); i += 4) bitmap.pixels[i] = 255;
    return bitmap;
}

bool Opaque(const Bitmap& bitmap, int x, int y) {
    return bitmap.At(x, y)[3] == 255;
}

TEST(BitmapToolsTest, PadsToMultiplesOfFourCentred) {
    const Bitmap small = Filled(30, 30);
    // 30 grows to 32, one pixel on each side, so the picture covers 1 to 30.
    const Bitmap square = ModifyPicSize4(&small);
    ASSERT_EQ(square.width, 32);
    ASSERT_EQ(square.height, 32);
    EXPECT_FALSE(Opaque(square, 0, 0));
    EXPECT_TRUE(Opaque(square, 1, 1));
    EXPECT_TRUE(Opaque(square, 30, 30));
    EXPECT_FALSE(Opaque(square, 31, 31));

    // 33 grows to 36. Of the three spare columns one goes left and two right, so the picture
    // covers columns 1 to 33.
    const Bitmap wide = Filled(33, 32);
    const Bitmap padded = ModifyPicSize4(&wide);
    EXPECT_EQ(padded.width, 36);
    EXPECT_EQ(padded.height, 32);
    EXPECT_FALSE(Opaque(padded, 0, 0));
    EXPECT_TRUE(Opaque(padded, 1, 0));
    EXPECT_TRUE(Opaque(padded, 33, 31));
    EXPECT_FALSE(Opaque(padded, 34, 0));

    const Bitmap none = ModifyPicSize4(nullptr);
    EXPECT_EQ(none.width, 16);
    EXPECT_EQ(none.height, 16);
    EXPECT_FALSE(Opaque(none, 8, 8));

    // Smaller: cut evenly, the odd pixel from the right.
    Bitmap stripes(5, 1);
    for (int x = 0; x < 5; ++x) stripes.At(x, 0)[0] = static_cast<uint8_t>(x);
    // Three of five columns go, one from the left and two from the right, which leaves columns 1
    // and 2. The red values set above tell them apart.
    const Bitmap cut = ModifyPicSize(stripes, 2, 1);
    EXPECT_EQ(cut.At(0, 0)[0], 1);
    EXPECT_EQ(cut.At(1, 0)[0], 2);
}

TEST(BitmapToolsTest, FindsVisibleAreas) {
    Bitmap bitmap(10, 10);
    bitmap.At(2, 3)[3] = 1;
    bitmap.At(6, 7)[3] = 1;
    const VisibleRect rect = GetRect(bitmap);
    EXPECT_EQ(rect.x, 2);
    EXPECT_EQ(rect.y, 3);
    EXPECT_EQ(rect.width, 5);
    EXPECT_EQ(rect.height, 5);

    // With nothing visible the sizes are negative, here -6 by -4, so a test for zero would miss an
    // empty picture.
    const VisibleRect empty = GetRect(Bitmap(7, 5));
    EXPECT_EQ(empty.width, 1 - 7);
    EXPECT_EQ(empty.height, 1 - 5);
    const VisibleRect line = GetRect(Filled(1, 1));
    EXPECT_EQ(line.width, 1);
    EXPECT_EQ(line.height, 1);
}

TEST(BitmapToolsTest, SelectsAndBringsImagesToOneSize) {
    ImageSet images;
    images["a/odd.png"] = Filled(30, 32);
    images["a/even.png"] = Filled(32, 32);
    images["b/c/x.png"] = Filled(4, 6);
    // Only "/" separates folders: a backslash is part of the name.
    images["d\\e.png"] = Filled(4, 4);
    images["/top.png"] = Filled(4, 4);
    const ImageSet odd = PassSizefrom4(images);
    EXPECT_TRUE(odd.contains("a/odd.png"));
    EXPECT_FALSE(odd.contains("a/even.png"));
    EXPECT_EQ(odd.size(), 2u);
    // The key is the path before the last "/". A name without one goes under "", while a file
    // directly below the root keeps "/" as its key.
    const ImageFolders folders = classifyBitmap(images);
    ASSERT_EQ(folders.size(), 4u);
    EXPECT_EQ(folders.begin()->first, "a");
    EXPECT_EQ(folders.at("a").size(), 2u);
    EXPECT_TRUE(folders.at("b/c").contains("b/c/x.png"));
    EXPECT_TRUE(folders.at("").contains("d\\e.png"));
    EXPECT_TRUE(folders.at("/").contains("/top.png"));

    ImageSet common;
    Bitmap first(40, 40);
    for (int x = 5; x < 35; ++x) first.At(x, 10)[3] = 9;  // 30 x 1
    first.At(5, 19)[3] = 9;                               // 30 x 10
    Bitmap second = Filled(20, 18);
    common["first"] = first;
    common["second"] = second;
    common["done"] = Filled(32, 20);
    common["blank"] = Bitmap(8, 8);
    // The common size is 32 x 20. "done" has it already and is left out of the result. "first"
    // counts with its visible 30 x 10 and not its 40 x 40 canvas, and the blank picture is resized
    // too.
    const ImageSet resized = ModifyPicSizeByDic(common);
    EXPECT_FALSE(resized.contains("done"));
    ASSERT_EQ(resized.size(), 3u);
    for (const auto& [path, bitmap] : resized) {
        EXPECT_EQ(bitmap.width, 32) << path;
        EXPECT_EQ(bitmap.height, 20) << path;
    }
    EXPECT_TRUE(ModifyPicSizeByDic({}).empty());
}

TEST(BitmapToolsTest, LoadsFilesAndNamesBrokenOnes) {
    TempFolder folder;
    ReplaceFile(folder / "a.png", EncodePng(Filled(3, 2)));
    ReplaceFile(folder / "broken.png", "not an image");
    const ImageSet images = LoadBitmap({{(folder / "a.png").string(), ""}});
    EXPECT_EQ(images.begin()->second.width, 3);
    EXPECT_THROW(LoadBitmap({{(folder / "broken.png").string(), ""}}), ContentError);
    EXPECT_THROW(LoadBitmap({{(folder / "missing.png").string(), ""}}), ContentError);
}

}  // namespace
}  // namespace velmora
