// Draws a contact sheet of piece models, to judge them as a player sees them: each model at icon
// size from the icon's own angle and from four other sides, on the tray's colour.
//
//   piece-sheet OUT.png CELL MODEL.model.yaml...
//
// A model file given as "-" starts a new row. Prints each model's triangles and reach.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "common/authoring/bake/icon_renderer.h"
#include "common/authoring/bake/model_recipe.h"
#include "engine/base/bitmap.h"
#include "engine/base/file_io.h"

namespace {

using namespace velmora;

// The icon's view first, then lying on its side, upside down, from below and end on.
const Vec3 kViews[] = {{-20, 30, 0}, {70, 10, 90}, {160, -40, 0}, {125, 25, 0}, {-10, 100, 30}};

void Blend(Bitmap& sheet, const Bitmap& icon, int left, int top) {
    for (int y = 0; y < icon.height; ++y) {
        for (int x = 0; x < icon.width; ++x) {
            const uint8_t* from = icon.At(x, y);
            uint8_t* to = sheet.At(left + x, top + y);
            const float a = static_cast<float>(from[3]) / 255;
            for (int c = 0; c < 3; ++c)
                to[c] = static_cast<uint8_t>(std::lround(from[c] * a + to[c] * (1 - a)));
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: piece-sheet OUT.png CELL MODEL.model.yaml...\n");
        return 2;
    }
    const int cell = std::stoi(argv[2]);
    std::vector<std::vector<std::string>> rows(1);
    for (int i = 3; i < argc; ++i) {
        if (std::string(argv[i]) == "-") {
            if (!rows.back().empty()) rows.emplace_back();
        } else {
            rows.back().push_back(argv[i]);
        }
    }
    size_t widest = 0;
    for (const auto& row : rows) widest = std::max(widest, row.size());
    const int views = static_cast<int>(std::size(kViews));
    const int gap = cell / 4;
    const int pieceWidth = cell * views + gap;
    Bitmap sheet(static_cast<int>(widest) * pieceWidth + gap,
                 static_cast<int>(rows.size()) * (cell + gap) + gap);
    // The tray's warm wood, plain so that the sheet stays small.
    for (int y = 0; y < sheet.height; ++y) {
        for (int x = 0; x < sheet.width; ++x) {
            uint8_t* p = sheet.At(x, y);
            p[0] = 206, p[1] = 160, p[2] = 110, p[3] = 255;
        }
    }
    int failures = 0;
    for (size_t r = 0; r < rows.size(); ++r) {
        for (size_t i = 0; i < rows[r].size(); ++i) {
            const std::string& file = rows[r][i];
            try {
                const MeshData mesh = BakeModel(ReadFile(file), file);
                // How far the model reaches from its middle: pieces of a skin should match.
                const Bounds bounds = mesh.CalculateBounds();
                float reach = 0;
                for (const MeshVertex& vertex : mesh.vertices)
                    reach = std::max(reach, glm::length(vertex.position - bounds.Center()));
                std::printf("%5zu triangles  reach %.2f  %s\n", mesh.indices.size() / 3, reach, file.c_str());
                for (int v = 0; v < views; ++v) {
                    IconOptions options;
                    options.size = cell;
                    options.rotation = kViews[v];
                    Blend(sheet, RenderIcon(mesh, options), gap + static_cast<int>(i) * pieceWidth + v * cell,
                          gap + static_cast<int>(r) * (cell + gap));
                }
            } catch (const std::exception& e) {
                std::fprintf(stderr, "%s\n", e.what());
                ++failures;
            }
        }
    }
    ReplaceFile(argv[1], EncodePng(sheet));
    return failures == 0 ? 0 : 1;
}
