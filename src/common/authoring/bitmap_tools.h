#pragma once

#include <string>

#include "engine/base/bitmap.h"
#include "engine/base/ordered_map.h"

// Authoring-time image helpers: find the images whose sides are not multiples of 4 and pad them,
// centred on transparency, each on its own or all to one size that holds every visible area.
namespace velmora::Commonfun {

// File path to image, in the order given.
using ImageSet = OrderedMap<std::string, Bitmap>;
// Folder path to the images in it.
using ImageFolders = OrderedMap<std::string, ImageSet>;

// The area of the pixels whose alpha is not zero. A fully transparent image gives 1 - width by
// 1 - height, which no real area is smaller than.
struct VisibleRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// Decodes each key's file; its value is not read. Throws a `ContentError` for a file that does not decode.
ImageSet LoadBitmap(const OrderedMap<std::string, std::string>& Path);
ImageFolders classifyBitmap(const ImageSet& input);
// The images with a side that is not a multiple of 4.
ImageSet PassSizefrom4(const ImageSet& input);
// `input` centred on a transparent width x height, cut evenly when that is smaller.
Bitmap ModifyPicSize(const Bitmap& input, int width, int height);
// Sides rounded up to multiples of 4; no image gives a blank 16 x 16.
Bitmap ModifyPicSize4(const Bitmap* input);
ImageSet ModifyPicSize4ByDic(const ImageSet& input);
VisibleRect GetRect(const Bitmap& curBitmap);
// Every image brought to the largest visible width and height, each rounded up to a multiple of 4;
// images of that size already are left out.
ImageSet ModifyPicSizeByDic(const ImageSet& input);

}  // namespace velmora::Commonfun
