/*
 * Loads images, groups them by folder and pads or crops them on a transparent canvas. The set
 * functions take an ImageSet and return a new one, leaving the input as it was, so they can be
 * chained. Both ways of resizing end in ModifyPicSize, which does the centring; they differ in the
 * target, which is either an image's own rounded size or one shared size measured with GetRect.
 */
#include "common/authoring/bitmap_tools.h"

#include <algorithm>
#include <cstring>
#include <filesystem>

#include "common/files/path_texts.h"
#include "engine/base/data_node.h"
#include "engine/base/file_io.h"

namespace velmora::Commonfun {

namespace {

// For sides of 0 or more: 5 gives 8, while 8 and 0 stay as they are.
int RoundUpTo4(int side) {
    return (side + 3) / 4 * 4;
}

// The fourth byte of a pixel is its alpha; even an alpha of 1 counts as visible.
bool Visible(const Bitmap& bitmap, int x, int y) {
    return bitmap.At(x, y)[3] != 0;
}

bool RowVisible(const Bitmap& bitmap, int y) {
    for (int x = 0; x < bitmap.width; ++x) {
        if (Visible(bitmap, x, y)) return true;
    }
    return false;
}

bool ColumnVisible(const Bitmap& bitmap, int x) {
    for (int y = 0; y < bitmap.height; ++y) {
        if (Visible(bitmap, x, y)) return true;
    }
    return false;
}

}  // namespace

ImageSet LoadBitmap(const OrderedMap<std::string, std::string>& Path) {
    ImageSet images;
    for (const auto& [path, unused] : Path) {
        std::string bytes;
        try {
            bytes = ReadFile(path);
        } catch (const std::filesystem::filesystem_error& error) {
            // A read failure becomes a ContentError naming the path, and it ends the whole load.
            throw ContentError(path + ": cannot be read: " + error.code().message());
        }
        images[path] = DecodeImage(bytes, path);
    }
    return images;
}

ImageFolders classifyBitmap(const ImageSet& input) {
    ImageFolders folders;
    for (const auto& [path, bitmap] : input) folders[Static_GetFolderByPaht(path)][path] = bitmap;
    return folders;
}

ImageSet PassSizefrom4(const ImageSet& input) {
    ImageSet found;
    for (const auto& [path, bitmap] : input) {
        if (bitmap.width % 4 != 0 || bitmap.height % 4 != 0) found[path] = bitmap;
    }
    return found;
}

Bitmap ModifyPicSize(const Bitmap& input, int width, int height) {
    Bitmap output(std::max(width, 0), std::max(height, 0));
    // The offset is negative when the image is cut. An odd remainder goes to the right or bottom:
    // 5 columns in 8 leave 1 on the left and 2 on the right.
    const int left = (output.width - input.width) / 2;
    const int top = (output.height - input.height) / 2;
    for (int y = 0; y < input.height; ++y) {
        const int targetY = y + top;
        if (targetY < 0 || targetY >= output.height) continue;
        // The source columns that land inside the output. Cutting 7 columns to 4 gives left -1, so
        // columns 1 to 4 are copied to 0 to 3; without these bounds the copy would run outside the
        // row.
        const int firstX = std::max(0, -left);
        const int lastX = std::min(input.width, output.width - left);
        if (lastX <= firstX) continue;
        std::memcpy(output.At(firstX + left, targetY), input.At(firstX, y), size_t{4} * (lastX - firstX));
    }
    return output;
}

Bitmap ModifyPicSize4(const Bitmap* input) {
    if (!input) return Bitmap(16, 16);
    return ModifyPicSize(*input, RoundUpTo4(input->width), RoundUpTo4(input->height));
}

ImageSet ModifyPicSize4ByDic(const ImageSet& input) {
    ImageSet padded;
    for (const auto& [path, bitmap] : input) padded[path] = ModifyPicSize4(&bitmap);
    return padded;
}

// Closes in from the four sides until a visible row or column is met. Visible rows 2 to 5 give y 2
// and height 4. In a transparent image of 10 rows top runs to 10 and bottom to 0, so the height is
// -9.
VisibleRect GetRect(const Bitmap& curBitmap) {
    const int width = curBitmap.width;
    const int height = curBitmap.height;
    int top = 0;
    while (top < height && !RowVisible(curBitmap, top)) ++top;
    int bottom = height - 1;
    while (bottom > 0 && !RowVisible(curBitmap, bottom)) --bottom;
    int left = 0;
    while (left < width && !ColumnVisible(curBitmap, left)) ++left;
    int right = width - 1;
    while (right > 0 && !ColumnVisible(curBitmap, right)) --right;
    // With one row or column the search above never runs, and stops at it.
    bottom = std::max(bottom, 0);
    // Without columns the search starts at -1; raised to 0, it gives a width of 1, which still
    // fits 1 - width.
    right = std::max(right, 0);
    return {left, top, right - left + 1, bottom - top + 1};
}

ImageSet ModifyPicSizeByDic(const ImageSet& input) {
    // Starting from 0 keeps fully transparent images, whose measured size is 0 or less from one
    // pixel a side upwards, from affecting the maximum.
    int width = 0;
    int height = 0;
    for (const auto& [path, bitmap] : input) {
        const VisibleRect rect = GetRect(bitmap);
        width = std::max(width, rect.width);
        height = std::max(height, rect.height);
    }
    width = RoundUpTo4(width);
    height = RoundUpTo4(height);
    ImageSet resized;
    for (const auto& [path, bitmap] : input) {
        if (bitmap.width != width || bitmap.height != height)
            resized[path] = ModifyPicSize(bitmap, width, height);
    }
    return resized;
}

}  // namespace velmora::Commonfun
