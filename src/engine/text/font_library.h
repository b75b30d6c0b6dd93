#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace velmora {

// A glyph of one face of a `FontLibrary`; index 0 is that face's missing-glyph box.
struct FontGlyph {
    int face = 0;
    uint32_t index = 0;

    bool operator==(const FontGlyph&) const = default;
};

// Coverage of one rasterised glyph, 0..255, top row first.
struct GlyphImage {
    int width = 0;
    int height = 0;
    // From the pen on the baseline to the top-left pixel corner; y up.
    int left = 0;
    int top = 0;
    std::vector<uint8_t> coverage;
};

// Vertical metrics in pixels for a font size; `descender` is positive below the baseline.
struct LineMetrics {
    float ascender = 0;
    float descender = 0;
    float lineHeight = 0;
};

// Faces in a fallback chain: each character is drawn by the first face that has it.
class FontLibrary {
public:
    // Strokes grow by this fraction of the em for bold text, on top of the face's own emboldening.
    static constexpr float kBoldEmbolden = 0.05f;
    // Where Debian's font packages install.
    static constexpr const char* kSystemFontFolder = "/usr/share/fonts";

    FontLibrary();
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // Appends the game's faces: Quicksand Bold emboldened 4 %, WenQuanYi Micro Hei, DejaVu Sans Bold,
    // DejaVu Sans. They are looked for by file name anywhere under `folder`; throws a `ContentError`
    // that names every file not found.
    void AddGameFaces(const std::filesystem::path& folder = kSystemFontFolder);

    // Appends the first face of `file` to the chain and returns its number. `embolden` widens strokes
    // by that fraction of the em. Throws a `ContentError` naming the file when it is not a font.
    int AddFace(const std::filesystem::path& file, float embolden = 0);

    int FaceCount() const { return static_cast<int>(faces_.size()); }
    // "Family Style", for messages.
    std::string FaceName(int face) const;

    // The first face that has `character`, else the first face's missing-glyph box.
    // Throws `std::logic_error` when the chain is empty.
    FontGlyph Find(char32_t character) const;

    // The deepest ascender and descender and the largest line height of all faces, so that every line
    // has the same height and glyphs of every face share one baseline.
    LineMetrics Metrics(int pixelSize) const;

    // The pen advance in pixels at `pixelSize`, widened as the glyph is by emboldening.
    float Advance(FontGlyph glyph, int pixelSize, bool bold) const;
    // The pair adjustment in pixels from the face's kerning table; 0 across faces or without one.
    float Kerning(FontGlyph left, FontGlyph right, int pixelSize) const;

    // The glyph at `pixelSize`; with `outlineWidth` > 0, the glyph grown by that many pixels on every
    // side with round joins, to be drawn under the fill.
    GlyphImage Rasterise(FontGlyph glyph, int pixelSize, bool bold, float outlineWidth) const;

private:
    struct Face;

    // Faces keep a current size, which switching changes even in const use.
    Face& FaceAt(int face) const;
    float Embolden(const Face& face, bool bold) const;

    struct Library;
    std::unique_ptr<Library> library_;
    std::vector<std::unique_ptr<Face>> faces_;
};

}  // namespace velmora
