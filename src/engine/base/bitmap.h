#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

// Four bytes a pixel (straight RGBA), top row first.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;

    Bitmap() = default;
    // Fully transparent.
    Bitmap(int width, int height) : width(width), height(height), pixels(size_t{4} * width * height) {}

    uint8_t* At(int x, int y) { return &pixels[4 * (static_cast<size_t>(y) * width + x)]; }
    const uint8_t* At(int x, int y) const { return &pixels[4 * (static_cast<size_t>(y) * width + x)]; }
};

struct PixelSize {
    int width = 0;
    int height = 0;
};

// Both throw a `ContentError` that names `fileName`.
Bitmap DecodeImage(std::string_view bytes, std::string_view fileName);
PixelSize ReadImageSize(std::string_view bytes, std::string_view fileName);

std::string EncodePng(const Bitmap& bitmap);

}  // namespace velmora
