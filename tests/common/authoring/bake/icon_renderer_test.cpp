/*
 * Bakes small models from recipe text, renders them to square bitmaps and checks chosen pixels:
 * alpha tells what was drawn, colour tells which part it was. The apple also goes through the mesh
 * and PNG encoders and back. The pixel positions depend on the icon size, so a change to one needs
 * the other.
 */
#include "common/authoring/bake/icon_renderer.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "common/authoring/bake/model_recipe.h"

namespace velmora {
namespace {

// A red apple with a brown stem and a green leaf: the sample of what icons are drawn from.
constexpr std::string_view kApple = R"(solids:
  - type: lathe
    profile: [[0, -0.38], [0.2, -0.44], [0.38, -0.36], [0.5, -0.14], [0.52, 0.08], [0.46, 0.28],
              [0.32, 0.4], [0.14, 0.4], [0, 0.32]]
    segments: 16
    color: "#e8262f"
  - type: cylinder
    radius: 0.035
    height: 0.26
    segments: 6
    color: "#6b3d1f"
    position: [0.02, 0.44, 0]
    rotation: [0, 0, -10]
  - type: extrusion
    outline: [[0, 0], [0.08, 0.07], [0.18, 0.09], [0.3, 0.05], [0.36, 0], [0.28, -0.04], [0.16, -0.05],
              [0.07, -0.035]]
    depth: 0.04
    bevel: 0.012
    color: "#3fae3a"
    position: [0.04, 0.48, 0]
    rotation: [0, 0, 28]
)";

// Weighted grey level from 0 to 1. Alpha is ignored, so a nearly transparent pixel can read as
// dark.
float Brightness(const uint8_t* pixel) {
    return (0.3f * pixel[0] + 0.59f * pixel[1] + 0.11f * pixel[2]) / 255;
}

TEST(IconRenderer, DrawsTheModelOpaqueInsideADarkSoftOutline) {
    const Bitmap icon =
        RenderIcon(BakeModel("solids: [{type: sphere, color: \"#40a0ff\"}]", "ball.yaml"), {.size = 64});
    ASSERT_EQ(icon.width, 64);
    ASSERT_EQ(icon.height, 64);
    EXPECT_EQ(icon.At(32, 32)[3], 255);
    EXPECT_GT(icon.At(32, 32)[2], icon.At(32, 32)[0]);
    for (const auto& [x, y] : {std::pair{0, 0}, {63, 0}, {0, 63}, {63, 63}}) EXPECT_EQ(icon.At(x, y)[3], 0);

    // Coming in from the left along the middle row: transparent, then a soft dark rim, then the ball.
    int x = 0;
    while (icon.At(x, 32)[3] == 0) ++x;
    ASSERT_GT(x, 0);
    EXPECT_LT(icon.At(x, 32)[3], 255);
    // Starts at 1, so a rim without a mostly opaque pixel fails the check below.
    float darkest = 1;
    for (int rim = x; rim < x + 3; ++rim) {
        if (icon.At(rim, 32)[3] > 128) darkest = std::min(darkest, Brightness(icon.At(rim, 32)));
    }
    EXPECT_LT(darkest, 0.2f);
    // The unlit colour comes to (0.3 * 64 + 0.59 * 160 + 0.11 * 255) / 255, about 0.56; 0.4 leaves
    // room for shading.
    EXPECT_GT(Brightness(icon.At(32, 32)), 0.4f);
}

TEST(IconRenderer, FramesALongModelWithAMargin) {
    const MeshData bar = BakeModel("solids: [{type: roundedBox, size: [6, 1, 1]}]", "bar.yaml");
    const Bitmap icon = RenderIcon(bar, {.size = 48, .rotation = {0, 0, 0}});
    int left = 48, right = -1;
    for (int y = 0; y < 48; ++y) {
        for (int x = 0; x < 48; ++x) {
            if (icon.At(x, y)[3] == 0) continue;
            EXPECT_TRUE(x > 0 && y > 0 && x < 47 && y < 47) << x << ", " << y;
            left = std::min(left, x), right = std::max(right, x);
        }
    }
    // Columns 1 to 46 may be drawn, so the span is at most 45. With nothing drawn it is -1 - 48 =
    // -49 and fails.
    EXPECT_GT(right - left, 40);
    EXPECT_EQ(icon.At(24, 10)[3], 0);
}

TEST(IconRenderer, LeavesAnEmptyModelTransparentAndRefusesOddSizes) {
    const Bitmap icon = RenderIcon(MeshData{}, {.size = 16});
    EXPECT_TRUE(std::ranges::all_of(icon.pixels, [](uint8_t b) { return b == 0; }));
    // The size is checked even when there is nothing to draw.
    EXPECT_THROW(RenderIcon(MeshData{}, {.size = 4}), std::invalid_argument);
}

TEST(IconRenderer, DrawsTheSampleAppleAsAPng) {
    const MeshData apple = BakeModel(kApple, "apple.yaml");
    EXPECT_LE(apple.indices.size() / 3, 600u);
    EXPECT_EQ(DecodeMesh(EncodeMesh(apple), "apple.mesh").vertices.size(), apple.vertices.size());
    const Bitmap icon = DecodeImage(EncodePng(RenderIcon(apple)), "apple.png");
    ASSERT_EQ(icon.width, 128);
    const uint8_t* middle = icon.At(64, 70);
    EXPECT_EQ(middle[3], 255);
    EXPECT_GT(middle[0], 2 * middle[1]);
    // Some leaf shows green near the top.
    bool green = false;
    // The leaf's green is 174 against a red of 63; body and stem have more red than green, so
    // neither can pass for it.
    for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < 128; ++x)
            green = green || (icon.At(x, y)[1] > 1.5f * icon.At(x, y)[0] && icon.At(x, y)[3] == 255);
    }
    EXPECT_TRUE(green);
}

}  // namespace
}  // namespace velmora
