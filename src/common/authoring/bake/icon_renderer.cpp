/*
 * Rasterises a mesh in software into a small icon. The vertices are turned, scaled to fit and
 * filled into a canvas of several samples a pixel, with a depth for each sample. Lines between
 * parts are then darkened from jumps in that depth, the outline is laid round the covered samples,
 * and each block of samples is averaged into one pixel. Light is computed and summed in linear
 * values and becomes sRGB only when a pixel is written, so the order of these passes matters.
 */
#include "common/authoring/bake/icon_renderer.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace velmora {
namespace {

// Each icon pixel is the mean of this many samples a side.
constexpr int kSamples = 4;

float ToLinear(float c) {
    return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
}

// Clamps first, because the highlight can push a channel above 1.
float ToSrgb(float c) {
    c = Clamp01(c);
    return c <= 0.0031308f ? c * 12.92f : 1.055f * std::pow(c, 1 / 2.4f) - 0.055f;
}

// Toys are painted brighter than life.
Vec3 Saturated(const Color& color) {
    // Moves each channel away from the colour's grey by a fifth: (0.6, 0.4, 0.4) has a grey of
    // 0.46 and becomes about (0.63, 0.39, 0.39). Alpha is dropped, so a see-through vertex colour
    // is drawn solid.
    const Vec3 c(color.r, color.g, color.b);
    const float grey = glm::dot(c, Vec3(0.299f, 0.587f, 0.114f));
    return glm::clamp(grey + (c - grey) * 1.2f, 0.0f, 1.0f);
}

// Linear light from a colour in sRGB and a unit normal in view space (+z away from the eye).
Vec3 Shade(Vec3 srgb, Vec3 normal) {
    const Vec3 albedo(ToLinear(srgb.x), ToLinear(srgb.y), ToLinear(srgb.z));
    const Vec3 toLight = glm::normalize(Vec3(-0.4f, 0.75f, -0.55f));
    const Vec3 toEye(0, 0, -1);
    const float diffuse = std::max(0.0f, glm::dot(normal, toLight));
    // A sky above and a dim floor below.
    const float ambient = 0.28f + 0.2f * (0.5f + 0.5f * normal.y);
    // Compares the normal with the direction halfway between light and eye, where a mirror-like
    // surface would send the light to the viewer.
    const float facing = std::max(0.0f, glm::dot(normal, glm::normalize(toLight + toEye)));
    // A sharp highlight over a broad sheen reads as glossy plastic.
    const float gloss = 0.9f * std::pow(facing, 28.0f) + 0.1f * std::pow(facing, 5.0f);
    // The ambient part runs from 0.28 for a normal pointing down to 0.48 for one pointing up.
    // Gloss is added without the albedo, so highlights stay white on a model of any colour.
    return albedo * (ambient + 0.85f * diffuse) + Vec3(gloss);
}

// A square of samples stored row by row from the top; a smaller depth is nearer to the eye.
struct Canvas {
    int side;
    std::vector<float> depth;  // infinity where nothing is drawn
    std::vector<Vec3> color;   // linear

    explicit Canvas(int side)
        : side(side),
          depth(static_cast<size_t>(side) * side, std::numeric_limits<float>::infinity()),
          color(static_cast<size_t>(side) * side) {}
    bool Covered(size_t i) const { return depth[i] < std::numeric_limits<float>::infinity(); }
};

struct ScreenVertex {
    Vec3 position;  // pixels, pixels, depth
    Vec3 normal;
    Vec3 color;  // sRGB
};

// Twice the signed area of the triangle a, b, p; its sign tells on which side of the line from a
// to b the point lies.
float Edge(Vec2 a, Vec2 b, Vec2 p) {
    return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
}

// Draws one triangle with a depth test. Weights are divided by the signed area, so they come out
// positive inside for either winding; back faces are drawn too, and depth alone hides them.
void Fill(Canvas& canvas, const ScreenVertex& a, const ScreenVertex& b, const ScreenVertex& c) {
    const Vec2 pa(a.position), pb(b.position), pc(c.position);
    const float area = Edge(pa, pb, pc);
    // A triangle seen edge-on covers nothing, and its area is the divisor below.
    if (std::abs(area) < 1e-8f) return;
    const int x0 = std::max(0, static_cast<int>(std::floor(std::min({pa.x, pb.x, pc.x}))));
    const int x1 = std::min(canvas.side - 1, static_cast<int>(std::ceil(std::max({pa.x, pb.x, pc.x}))));
    const int y0 = std::max(0, static_cast<int>(std::floor(std::min({pa.y, pb.y, pc.y}))));
    const int y1 = std::min(canvas.side - 1, static_cast<int>(std::ceil(std::max({pa.y, pb.y, pc.y}))));
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            const Vec2 p(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
            const float wa = Edge(pb, pc, p) / area, wb = Edge(pc, pa, p) / area, wc = Edge(pa, pb, p) / area;
            // Zero weights are let in, so a sample exactly on an edge shared by two triangles
            // leaves no gap.
            if (wa < 0 || wb < 0 || wc < 0) continue;
            const float z = wa * a.position.z + wb * b.position.z + wc * c.position.z;
            const size_t i = static_cast<size_t>(y) * canvas.side + x;
            if (z >= canvas.depth[i]) continue;
            canvas.depth[i] = z;
            // A blend of unit normals is shorter than one and can even cancel out; in that case
            // the sample is shaded as if it faced the eye.
            const Vec3 normal = wa * a.normal + wb * b.normal + wc * c.normal;
            const float length = glm::length(normal);
            canvas.color[i] = Shade(wa * a.color + wb * b.color + wc * c.color,
                                    length > 0 ? normal / length : Vec3(0, 0, -1));
        }
    }
}

// For every sample, the nearest sample of `sources` and the distance to it, by two chamfer passes.
struct Nearest {
    std::vector<float> distance;  // infinity when there are no sources
    std::vector<size_t> source;
};

// Hands on the index of a source from neighbour to neighbour and measures the straight distance to
// it afresh, so no error adds up along the way. The source found may be slightly farther than the
// true nearest one. Without sources the distances stay infinite.
Nearest FindNearest(int side, const std::vector<bool>& sources) {
    const size_t count = static_cast<size_t>(side) * side;
    Nearest nearest{std::vector<float>(count, std::numeric_limits<float>::infinity()),
                    std::vector<size_t>(count)};
    for (size_t i = 0; i < count; ++i) {
        if (sources[i]) nearest.distance[i] = 0, nearest.source[i] = i;
    }
    const auto relax = [&](int x, int y, int dx, int dy) {
        const int nx = x + dx, ny = y + dy;
        if (nx < 0 || ny < 0 || nx >= side || ny >= side) return;
        const size_t i = static_cast<size_t>(y) * side + x, j = static_cast<size_t>(ny) * side + nx;
        if (nearest.distance[j] == std::numeric_limits<float>::infinity()) return;
        const size_t from = nearest.source[j];
        const float sx = static_cast<float>(from % side) - x, sy = static_cast<float>(from / side) - y;
        const float d = std::sqrt(sx * sx + sy * sy);
        if (d < nearest.distance[i]) nearest.distance[i] = d, nearest.source[i] = from;
    };
    // This pass carries sources right and down, using neighbours already visited; the second runs
    // from the opposite corner and carries them back left and up. Both are needed to reach every
    // sample.
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x)
            relax(x, y, -1, 0), relax(x, y, 0, -1), relax(x, y, -1, -1), relax(x, y, 1, -1);
    }
    for (int y = side - 1; y >= 0; --y) {
        for (int x = side - 1; x >= 0; --x)
            relax(x, y, 1, 0), relax(x, y, 0, 1), relax(x, y, 1, 1), relax(x, y, -1, 1);
    }
    return nearest;
}

// Darkens the far side of every place where one part stands well in front of another, within
// `reach` samples of it, so the line sits behind the front part.
void DrawInnerLines(Canvas& canvas, float step, float reach) {
    const int side = canvas.side;
    std::vector<bool> steps(canvas.depth.size());
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const size_t i = static_cast<size_t>(y) * side + x;
            if (!canvas.Covered(i)) continue;
            for (const auto& [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
                const int nx = x + dx, ny = y + dy;
                if (nx < 0 || ny < 0 || nx >= side || ny >= side) continue;
                const size_t j = static_cast<size_t>(ny) * side + nx;
                // Marks the farther sample of the pair. Both must be covered, so the silhouette is
                // left to the outline.
                if (canvas.Covered(j) && canvas.depth[i] - canvas.depth[j] > step) steps[i] = true;
            }
        }
    }
    const Nearest nearest = FindNearest(side, steps);
    for (size_t i = 0; i < canvas.depth.size(); ++i) {
        // With no steps at all the distances are infinite, and nothing is darkened.
        if (!canvas.Covered(i) || nearest.distance[i] > reach) continue;
        // A sample clearly nearer to the eye than the marked one belongs to the front part, which
        // keeps its colour.
        if (canvas.depth[i] < canvas.depth[nearest.source[i]] - step / 2) continue;
        // Full strength, a quarter of the light, holds up to 0.6 of `reach` and then fades out to
        // nothing at `reach`.
        canvas.color[i] *= 1 - 0.75f * Clamp01((reach - nearest.distance[i]) / (0.4f * reach));
    }
}

}  // namespace

Bitmap RenderIcon(const MeshData& mesh, const IconOptions& options) {
    if (options.size < 8 || options.size > 512)
        throw std::invalid_argument("an icon is 8 to 512 pixels a side");
    Bitmap icon(options.size, options.size);
    if (mesh.indices.size() < 3 || mesh.vertices.empty()) return icon;

    // In icon pixels: 3.2 for a size of 128, and never below 1, so small icons keep a visible
    // line.
    const float outline = std::max(1.0f, static_cast<float>(options.size) / 40);
    const Quat turn = FromEuler(options.rotation);
    std::vector<Vec3> turned;
    for (const MeshVertex& vertex : mesh.vertices) turned.push_back(turn * vertex.position);
    Vec3 low = turned[0], high = turned[0];
    for (const Vec3& p : turned) low = glm::min(low, p), high = glm::max(high, p);

    const int side = options.size * kSamples;
    // Leaves the outline and a margin of 5% free on both sides: at 128 pixels, 128 - 2 * (3.2 +
    // 6.4) = 108.8 remain for the model.
    const float room =
        static_cast<float>(options.size) - 2 * (outline + 0.05f * static_cast<float>(options.size));
    // The larger side sets one scale for both axes, which keeps the proportions; the small floor
    // avoids a division by zero for a model without width and height.
    const float extent = std::max({high.x - low.x, high.y - low.y, 1e-6f});
    const float scale = room / extent * kSamples;
    const Vec3 centre = (low + high) * 0.5f;
    std::vector<ScreenVertex> screen;
    for (size_t i = 0; i < mesh.vertices.size(); ++i) {
        const MeshVertex& vertex = mesh.vertices[i];
        const Vec3 p = turned[i];
        // Rows run downwards, so y is flipped. Depth stays in model units, which is why the step
        // for the inner lines is taken from the model's extent and not from samples.
        screen.push_back({{static_cast<float>(side) / 2 + (p.x - centre.x) * scale,
                           static_cast<float>(side) / 2 - (p.y - centre.y) * scale, p.z},
                          turn * vertex.normal,
                          Saturated(vertex.color)});
    }
    Canvas canvas(side);
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        Fill(canvas, screen[mesh.indices[i]], screen[mesh.indices[i + 1]], screen[mesh.indices[i + 2]]);
    }
    DrawInnerLines(canvas, 0.08f * std::max(extent, high.z - low.z), outline * kSamples * 0.6f);
    std::vector<bool> covered(canvas.depth.size());
    for (size_t i = 0; i < covered.size(); ++i) covered[i] = canvas.Covered(i);
    // Covered samples are their own source at distance 0; the others learn how far away the model
    // is and whose colour to borrow.
    const Nearest nearest = FindNearest(side, covered);
    const float width = outline * kSamples;
    for (int y = 0; y < options.size; ++y) {
        for (int x = 0; x < options.size; ++x) {
            Vec3 sum(0);
            float alpha = 0;
            for (int sy = 0; sy < kSamples; ++sy) {
                for (int sx = 0; sx < kSamples; ++sx) {
                    const size_t i = static_cast<size_t>(y * kSamples + sy) * side + (x * kSamples + sx);
                    if (canvas.Covered(i)) {
                        sum += canvas.color[i];
                        alpha += 1;
                        continue;
                    }
                    // Soft toward its outer edge; in the dark of the colour it surrounds.
                    const float cover = Clamp01((width - nearest.distance[i]) / (0.6f * width));
                    // Solid over the inner 0.4 of the outline's width, then fading. The colour is
                    // weighted by the same cover as the alpha, so the division below gives it back
                    // undimmed.
                    sum += cover * canvas.color[nearest.source[i]] * 0.12f;
                    alpha += cover;
                }
            }
            uint8_t* pixel = icon.At(x, y);
            if (alpha <= 0) continue;
            // Averages over what is covered and not over the whole pixel, so a half-covered edge
            // keeps its colour and only its alpha drops.
            const Vec3 straight = sum / alpha;
            pixel[0] = static_cast<uint8_t>(std::lround(ToSrgb(straight.x) * 255));
            pixel[1] = static_cast<uint8_t>(std::lround(ToSrgb(straight.y) * 255));
            pixel[2] = static_cast<uint8_t>(std::lround(ToSrgb(straight.z) * 255));
            // Cover is counted against all 16 samples: 4 covered ones give 64 of 255.
            pixel[3] = static_cast<uint8_t>(std::lround(alpha / (kSamples * kSamples) * 255));
        }
    }
    return icon;
}

}  // namespace velmora
