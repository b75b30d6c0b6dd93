/*
 * Decodes images from memory to RGBA and encodes bitmaps as PNG, using the stb libraries. Decoding
 * goes through the size check first, so a picture of unfit size is turned away by its header,
 * before its pixels are expanded.
 */
#include "engine/base/bitmap.h"

#include <fmt/core.h>
#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>
#include <memory>

#include "engine/base/data_node.h"

namespace velmora {
namespace {

// Allowed for each side, inclusive: 8192 by 8192 pixels take 256 MiB.
constexpr int kLargestSide = 8192;

const stbi_uc* Bytes(std::string_view bytes) {
    return reinterpret_cast<const stbi_uc*>(bytes.data());
}

[[noreturn]] void FailImage(std::string_view fileName) {
    throw ContentError(fmt::format("{}: not a readable image", fileName));
}

}  // namespace

PixelSize ReadImageSize(std::string_view bytes, std::string_view fileName) {
    PixelSize size;
    const bool known = stbi_info_from_memory(Bytes(bytes), static_cast<int>(bytes.size()), &size.width,
                                             &size.height, nullptr);
    if (!known || std::min(size.width, size.height) < 1 || std::max(size.width, size.height) > kLargestSide) {
        FailImage(fileName);
    }
    return size;
}

Bitmap DecodeImage(std::string_view bytes, std::string_view fileName) {
    PixelSize size = ReadImageSize(bytes, fileName);
    // The 4 asks for RGBA whatever channels the file has, so the result holds 4 * width * height
    // bytes, just what the copy below takes.
    const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> pixels(
        stbi_load_from_memory(Bytes(bytes), static_cast<int>(bytes.size()), &size.width, &size.height,
                              nullptr, 4),
        stbi_image_free);
    if (!pixels) FailImage(fileName);
    Bitmap bitmap(size.width, size.height);
    std::copy_n(pixels.get(), bitmap.pixels.size(), bitmap.pixels.data());
    return bitmap;
}

std::string EncodePng(const Bitmap& bitmap) {
    std::string png;
    const auto append = [](void* target, void* data, int size) {
        static_cast<std::string*>(target)->append(static_cast<const char*>(data), size);
    };
    // A stride of 0 means rows without padding, as `Bitmap` stores them. The library passes `&png`
    // back to `append` as its untyped target.
    stbi_write_png_to_func(append, &png, bitmap.width, bitmap.height, 4, bitmap.pixels.data(), 0);
    return png;
}

}  // namespace velmora
