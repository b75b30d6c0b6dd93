/*
 * Looks characters up in an ordered list of FreeType faces, then measures and draws the glyphs
 * found. AddFace appends to the list; Find gives the pair of face and glyph index that the
 * measuring and drawing methods take. Advance and Rasterise switch a face to the wanted size, and
 * Rasterise also uses the face's glyph slot and the shared stroker. These const methods therefore
 * change FreeType state and must not run at the same time on one library.
 */
#include "engine/text/font_library.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_OUTLINE_H
#include FT_STROKER_H
#include FT_ADVANCES_H

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>
#include <system_error>

#include <fmt/format.h>

#include "engine/base/data_node.h"

namespace velmora {
namespace {

// Without hinting, outlines scale evenly with the size; without embedded bitmaps, a scalable font
// yields the outline that Rasterise needs.
constexpr FT_Int32 kLoadFlags = FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP;

struct GameFace {
    const char* fileName;
    // A share of the pixel size: 0.04 at 50 pixels thickens a glyph by 2 pixels.
    float embolden;
};

// The order is the order of preference, since Find stops at the first face that has the character.
constexpr GameFace kGameFaces[] = {
    {"Quicksand-Bold.ttf", 0.04f},
    {"wqy-microhei.ttc", 0},
    {"DejaVuSans-Bold.ttf", 0},
    {"DejaVuSans.ttf", 0},
};

// FreeType counts 64 units to a pixel here: 1.5 pixels become 96.
FT_F26Dot6 ToFixed(float pixels) {
    return static_cast<FT_F26Dot6>(std::lround(pixels * 64));
}

}  // namespace

struct FontLibrary::Library {
    FT_Library handle = nullptr;
    FT_Stroker stroker = nullptr;

    Library() {
        if (FT_Init_FreeType(&handle) != 0) throw std::runtime_error("FreeType failed to start");
        if (FT_Stroker_New(handle, &stroker) != 0) {
            // The destructor does not run when the constructor throws, so the library is released
            // by hand.
            FT_Done_FreeType(handle);
            throw std::runtime_error("FreeType failed to make a stroker");
        }
    }
    ~Library() {
        FT_Stroker_Done(stroker);
        FT_Done_FreeType(handle);
    }
};

// Has to be destroyed before Library, because FT_Done_FreeType also frees the faces still open and
// this destructor would then free one twice.
struct FontLibrary::Face {
    FT_Face handle = nullptr;
    float embolden = 0;
    int pixelSize = 0;

    ~Face() { FT_Done_Face(handle); }

    // Sizes are switched only when they change: a switch is costly next to a glyph look-up.
    FT_Face At(int size) {
        if (size != pixelSize) {
            FT_Set_Pixel_Sizes(handle, 0, static_cast<FT_UInt>(size));
            pixelSize = size;
        }
        return handle;
    }
    float Scale(int size) const {
        return static_cast<float>(size) / static_cast<float>(handle->units_per_EM);
    }
};

FontLibrary::FontLibrary() : library_(std::make_unique<Library>()) {}

FontLibrary::~FontLibrary() = default;

void FontLibrary::AddGameFaces(const std::filesystem::path& folder) {
    std::map<std::string, std::filesystem::path> found;
    std::error_code error;
    for (auto it = std::filesystem::recursive_directory_iterator(
             folder, std::filesystem::directory_options::skip_permission_denied, error);
         !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
        // Of files with the same name in different subfolders, the first one met stays. A folder
        // that cannot be opened ends the walk, and its fonts are then reported as missing.
        found.emplace(it->path().filename().string(), it->path());
    }
    std::string missing;
    for (const GameFace& face : kGameFaces) {
        if (!found.contains(face.fileName))
            missing += fmt::format("{}{}", missing.empty() ? "" : ", ", face.fileName);
    }
    if (!missing.empty()) {
        throw ContentError(
            fmt::format("{}: font files missing: {} (Debian packages fonts-quicksand, "
                        "fonts-wqy-microhei, fonts-dejavu-core)",
                        folder.string(), missing));
    }
    for (const GameFace& face : kGameFaces) AddFace(found.at(face.fileName), face.embolden);
}

int FontLibrary::AddFace(const std::filesystem::path& file, float embolden) {
    auto face = std::make_unique<Face>();
    face->embolden = embolden;
    const FT_Error error = FT_New_Face(library_->handle, file.c_str(), 0, &face->handle);
    if (error != 0) {
        // The throw below destroys `face`, and FT_Done_Face turns a null handle away without
        // touching anything.
        face->handle = nullptr;
        const bool exists = std::filesystem::exists(file);
        throw ContentError(fmt::format("{}: {}", file.string(),
                                       exists ? fmt::format("not a readable font (FreeType error {})", error)
                                              : std::string("no such font file")));
    }
    if (!FT_IS_SCALABLE(face->handle)) {
        throw ContentError(fmt::format("{}: not a scalable font", file.string()));
    }
    faces_.push_back(std::move(face));
    return FaceCount() - 1;
}

std::string FontLibrary::FaceName(int face) const {
    const FT_Face handle = FaceAt(face).handle;
    return fmt::format("{} {}", handle->family_name ? handle->family_name : "?",
                       handle->style_name ? handle->style_name : "");
}

// Index 0 means that the face lacks the character. If all faces lack it, the result is the first
// face's missing-glyph sign.
FontGlyph FontLibrary::Find(char32_t character) const {
    if (faces_.empty()) throw std::logic_error("FontLibrary has no face");
    for (size_t face = 0; face < faces_.size(); ++face) {
        const FT_UInt index = FT_Get_Char_Index(faces_[face]->handle, character);
        if (index != 0) return {static_cast<int>(face), index};
    }
    return {0, 0};
}

// Takes the largest values over all faces, so a line keeps its height whichever faces its
// characters come from. FreeType's descender is negative below the baseline: -200 of 1000 units at
// 20 pixels becomes 4.
LineMetrics FontLibrary::Metrics(int pixelSize) const {
    LineMetrics metrics;
    for (const auto& face : faces_) {
        const float scale = face->Scale(pixelSize);
        const float ascender = static_cast<float>(face->handle->ascender) * scale;
        const float descender = static_cast<float>(-face->handle->descender) * scale;
        metrics.ascender = std::max(metrics.ascender, ascender);
        metrics.descender = std::max(metrics.descender, descender);
        metrics.lineHeight = std::max(
            {metrics.lineHeight, static_cast<float>(face->handle->height) * scale, ascender + descender});
    }
    return metrics;
}

float FontLibrary::Advance(FontGlyph glyph, int pixelSize, bool bold) const {
    Face& face = FaceAt(glyph.face);
    FT_Fixed advance = 0;
    FT_Get_Advance(face.At(pixelSize), glyph.index, kLoadFlags, &advance);
    // FreeType gives the advance in 65536ths of a pixel: 622592 is 9.5 pixels. The thickening is
    // added because Rasterise widens the glyph by the same amount.
    return static_cast<float>(advance) / 65536.0f + Embolden(face, bold) * static_cast<float>(pixelSize);
}

float FontLibrary::Kerning(FontGlyph left, FontGlyph right, int pixelSize) const {
    if (left.face != right.face) return 0;
    const Face& face = FaceAt(left.face);
    if (!FT_HAS_KERNING(face.handle)) return 0;
    FT_Vector kerning{};
    // Unscaled kerning comes in font units, which Scale turns into fractions of a pixel. The size
    // the face is set to plays no part, so At is not needed.
    FT_Get_Kerning(face.handle, left.index, right.index, FT_KERNING_UNSCALED, &kerning);
    return static_cast<float>(kerning.x) * face.Scale(pixelSize);
}

GlyphImage FontLibrary::Rasterise(FontGlyph glyph, int pixelSize, bool bold, float outlineWidth) const {
    Face& face = FaceAt(glyph.face);
    const FT_Face handle = face.At(pixelSize);
    GlyphImage image;
    if (FT_Load_Glyph(handle, glyph.index, kLoadFlags) != 0) return image;
    FT_GlyphSlot slot = handle->glyph;
    if (slot->format != FT_GLYPH_FORMAT_OUTLINE) return image;
    const float embolden = Embolden(face, bold);
    // This changes the outline in the glyph slot, which the next FT_Load_Glyph fills afresh, so
    // the thickening does not add up over calls.
    if (embolden > 0) FT_Outline_Embolden(&slot->outline, ToFixed(embolden * static_cast<float>(pixelSize)));

    FT_Glyph shape = nullptr;
    if (FT_Get_Glyph(slot, &shape) != 0) return image;
    if (outlineWidth > 0) {
        // The width goes to each side: 2 pixels make the shape about 4 pixels wider and higher.
        FT_Stroker_Set(library_->stroker, ToFixed(outlineWidth), FT_STROKER_LINECAP_ROUND,
                       FT_STROKER_LINEJOIN_ROUND, 0);
        // The outer border alone is the glyph grown on every side, holes shrunk: one solid shape.
        FT_Glyph_StrokeBorder(&shape, library_->stroker, false, true);
    }
    // On success this frees the outline and `shape` becomes the bitmap; on failure `shape` is
    // still the outline. FT_Done_Glyph below releases either.
    if (FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, nullptr, true) == 0) {
        const auto* rendered = reinterpret_cast<FT_BitmapGlyph>(shape);
        const FT_Bitmap& bitmap = rendered->bitmap;
        image.width = static_cast<int>(bitmap.width);
        image.height = static_cast<int>(bitmap.rows);
        image.left = rendered->left;
        image.top = rendered->top;
        image.coverage.resize(static_cast<size_t>(image.width) * image.height);
        for (int row = 0; row < image.height; ++row) {
            // Rows in the FreeType bitmap may be padded, so `pitch` is the step between them,
            // while `coverage` is packed at `width`.
            const unsigned char* source = bitmap.buffer + static_cast<ptrdiff_t>(row) * bitmap.pitch;
            std::copy_n(source, image.width,
                        image.coverage.begin() + static_cast<ptrdiff_t>(row) * image.width);
        }
    }
    FT_Done_Glyph(shape);
    return image;
}

// The method is const but the Face it returns can be changed, since At has to record the size it
// sets.
FontLibrary::Face& FontLibrary::FaceAt(int face) const {
    if (face < 0 || face >= FaceCount()) throw std::out_of_range(fmt::format("no font face {}", face));
    return *faces_[static_cast<size_t>(face)];
}

float FontLibrary::Embolden(const Face& face, bool bold) const {
    return face.embolden + (bold ? kBoldEmbolden : 0);
}

}  // namespace velmora
