/*
 * Renders small scenes into an offscreen window and reads the pixels back to check colours, order,
 * blending and the number of draw calls. One window and one renderer serve the whole suite, so
 * meshes and textures made in one test live on unless it destroys them. A test fills a draw list,
 * renders it, reads the bitmap and samples it, either at logical canvas positions or at world
 * points projected through the list's camera. Colours are compared with a small tolerance, or by
 * their relation where lighting makes exact values impractical.
 */
#include "engine/render/renderer.h"

#include <gtest/gtest.h>

#include <cmath>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/window/window.h"
#include "tests/engine/render/test_scene.h"

namespace velmora {
namespace {

using testing::MakePieceScene;
using testing::ProjectToBitmap;

constexpr PixelSize kSize{540, 960};
constexpr int kCanvasTextures = 8;  // sampled by one canvas draw

struct Rgb {
    int r, g, b;
    int Sum() const { return r + g + b; }
};

// Cuts the point down to whole pixels and drops alpha. Rows count from the top, as the flip in the
// next helper shows.
Rgb At(const Bitmap& bitmap, Vec2 point) {
    const uint8_t* p = bitmap.At(static_cast<int>(point.x), static_cast<int>(point.y));
    return {p[0], p[1], p[2]};
}

// The bitmap's pixel under a point in logical pixels (origin bottom left).
Rgb AtLogical(const Bitmap& bitmap, float x, float y) {
    // In a bitmap 960 high, logical y 40 is row 919.
    return At(bitmap, {x, static_cast<float>(bitmap.height) - 1 - y});
}

// Scales the expected colour from 0..1 to 0..255 and allows 2 steps either way for rounding in the
// blend.
void ExpectNear(Rgb actual, Color expected, const char* what) {
    const Rgb e{static_cast<int>(std::lround(expected.r * 255)),
                static_cast<int>(std::lround(expected.g * 255)),
                static_cast<int>(std::lround(expected.b * 255))};
    EXPECT_NEAR(actual.r, e.r, 2) << what;
    EXPECT_NEAR(actual.g, e.g, 2) << what;
    EXPECT_NEAR(actual.b, e.b, 2) << what;
}

class RendererTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // Has to be set before the window opens, since SDL reads it when its video part starts.
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        window_ = std::make_unique<Window>();
        window_->Open({.title = "render test", .size = kSize});
        renderer_ = std::make_unique<Renderer>(RendererOptions{.size = kSize});
    }
    // Released in reverse order of making, so the window outlives the renderer.
    static void TearDownTestSuite() {
        renderer_.reset();
        window_.reset();
    }

    static inline std::unique_ptr<Window> window_;
    static inline std::unique_ptr<Renderer> renderer_;
};

// Draws one full scene with lit meshes, shadows, overlapping quads and a mesh preview on the
// canvas, then samples a point for each rule. The post is moved later on to show that a kept
// shadow map is made anew.
TEST_F(RendererTest, PieceSceneShowsBackgroundShadowsAndCanvasOrder) {
    Renderer& renderer = *renderer_;
    testing::PieceScene scene = MakePieceScene(renderer);
    DrawList& list = scene.list;

    const Color red{0.9f, 0.15f, 0.1f, 1}, blue{0.1f, 0.3f, 0.9f, 1}, panel{0.95f, 0.95f, 0.9f, 1},
        green{0.2f, 0.8f, 0.3f, 1}, yellow{1, 0.85f, 0.1f, 1}, purple{0.5f, 0.2f, 0.6f, 1};
    list.AddQuad(Quad::FromRect({20, 20, 120, 80}, red));
    list.AddQuad(Quad::FromRect({90, 50, 120, 80}, blue));  // later, so on top of the red one
    list.AddQuad(Quad::FromRect({230, 20, 140, 110}, panel));
    Quad clipped = Quad::FromRect({240, 30, 120, 90}, green);
    // Cuts the 120 wide quad to columns 240 to 299, and the pixel checks below test both sides of
    // that edge.
    clipped.clip = {240, 30, 60, 90};
    list.AddQuad(clipped);
    list.AddQuad(Quad::FromRect({390, 20, 130, 130}, yellow));
    CanvasMesh preview{
        .mesh = scene.sphere, .rect = {400, 30, 110, 110}, .material = {.color = {0.3f, 0.8f, 0.9f, 1}}};
    // A small box around the mesh's origin, so the preview has its own view, apart from the
    // scene's camera.
    preview.viewProjection = glm::orthoLH_NO(-0.25f, 0.25f, -0.25f, 0.25f, -1.0f, 1.0f);
    list.AddCanvasMesh(preview);
    list.AddQuad(Quad::FromRect({470, 20, 50, 50}, purple));  // after the preview, so over it

    renderer.Render(list);
    const Bitmap image = renderer.ReadPixels();
    WritePng(std::filesystem::path(::testing::TempDir()) / "render_piece_scene.png", image);
    ASSERT_EQ(image.width, kSize.width);
    ASSERT_EQ(image.height, kSize.height);
    // Copies of one mesh and texture share a call in each pass: six meshes lit and six casting
    // shadows, then the quads before the preview, the preview, and the quad after it.
    EXPECT_EQ(renderer.DrawCalls(), 6 + 6 + 3);

    ExpectNear(At(image, {270, 3}), list.camera.background, "background above the tray");

    // The post's shadow falls along the light onto bare floor; the same floor beside it is lit.
    const Vec3 light = glm::normalize(list.light.direction);
    // Follows the light from the middle of the post down to the floor. Subtracting light * (half
    // height / light.y) cancels the half height, so the point ends level with the post's base. It
    // needs a light that is not horizontal.
    const Vec3 shadowPoint =
        scene.postBase + Vec3(0, scene.postHeight * 0.5f, 0) - light * (scene.postHeight * 0.5f / light.y);
    const Vec3 litPoint = shadowPoint + Vec3(0.9f, 0, 0);
    const Rgb shadowed = At(image, ProjectToBitmap(list.camera, kSize, shadowPoint));
    const Rgb lit = At(image, ProjectToBitmap(list.camera, kSize, litPoint));
    // The two bounds hold the shadow between clearly darker than the lit floor and not black.
    EXPECT_LT(shadowed.Sum(), lit.Sum() * 0.8) << "shadow " << shadowed.Sum() << " lit " << lit.Sum();
    EXPECT_GT(shadowed.Sum(), lit.Sum() * 0.3) << "a shadow keeps the ambient light";

    // The shadow map is kept while nothing moves; moving the post must move its shadow.
    renderer.Render(list);
    // The post is the last mesh in the list, and column 3 of the matrix is its translation. It
    // moves by 0.9 in x, the same offset as the lit point, so the two points trade places: the old
    // shadow is lit and the old lit point is shaded.
    list.meshes.back().transform[3] += Vec4(0.9f, 0, 0, 0);
    renderer.Render(list);
    const Bitmap moved = renderer.ReadPixels();
    EXPECT_GT(At(moved, ProjectToBitmap(list.camera, kSize, shadowPoint)).Sum(), shadowed.Sum() * 1.2);
    EXPECT_LT(At(moved, ProjectToBitmap(list.camera, kSize, litPoint)).Sum(), lit.Sum() * 0.8);

    ExpectNear(AtLogical(image, 40, 40), red, "red quad");
    ExpectNear(AtLogical(image, 120, 70), blue, "blue quad over the red one");
    ExpectNear(AtLogical(image, 270, 60), green, "clipped quad inside its clip");
    ExpectNear(AtLogical(image, 330, 60), panel, "clipped quad cut at its clip");
    ExpectNear(AtLogical(image, 299, 60), green, "last column inside the clip");
    ExpectNear(AtLogical(image, 300, 60), panel, "first column outside the clip");
    // Yellow lies under this point with little blue in it, so more blue than red can come only
    // from the preview.
    const Rgb sphere = AtLogical(image, 440, 100);
    EXPECT_GT(sphere.b, sphere.r + 40) << "the preview covers the quad before it";
    ExpectNear(AtLogical(image, 495, 45), purple, "the quad after the preview covers it");
    // The preview's area starts at x 400, so this point at 395 still shows the quad beneath.
    ExpectNear(AtLogical(image, 395, 140), yellow, "the quad before the preview, outside it");
}

// Draws three copies of one box with different materials, the last one mirrored. Copies that share
// a call must still keep their own colour and grey setting.
TEST_F(RendererTest, CopiesOfOneMeshKeepTheirOwnMaterialAndWinding) {
    Renderer& renderer = *renderer_;
    const MeshHandle box = renderer.CreateMesh(testing::MakeRoundedBox({1, 1, 1}, 0.1f, {}));
    DrawList list;
    list.camera.background = {0, 0, 0, 1};
    // Shines along z, onto the faces sampled below. With shadows off there is no shadow pass to
    // add to the call count.
    list.light = {.direction = {0, 0, 1}, .shadows = false};
    list.ambient = {0.3f, 0.3f, 0.3f, 1};
    const Color red{0.9f, 0.1f, 0.1f, 1}, blue{0.1f, 0.1f, 0.9f, 1}, green{0.1f, 0.9f, 0.1f, 1};
    list.meshes.push_back({box, Compose({-2, 0, 0}, {1, 0, 0, 0}, Vec3(1)), {.color = red}});
    list.meshes.push_back({box, Compose({0, 0, 0}, {1, 0, 0, 0}, Vec3(1)), {.color = blue, .grey = true}});
    // Mirrored, so it is drawn apart with its winding turned over; culling the wrong side would
    // show the far inside faces, lit from behind, dark.
    list.meshes.push_back({box, Compose({2, 0, 0}, {1, 0, 0, 0}, {-1, 1, 1}), {.color = green}});
    renderer.Render(list);
    // One call for the two plain copies and one for the mirrored copy.
    EXPECT_EQ(renderer.DrawCalls(), 2);
    const Bitmap image = renderer.ReadPixels();
    // The front face of a unit box centred at z 0 lies at -0.5.
    const auto at = [&](float x) { return At(image, ProjectToBitmap(list.camera, kSize, {x, 0, -0.5f})); };
    const Rgb left = at(-2), middle = at(0), right = at(2);
    EXPECT_GT(left.r, left.b + 100);
    EXPECT_NEAR(middle.r, middle.b, 2) << "grey is the middle copy's alone";
    // Equal red and blue would also fit a black pixel, so the brightness is checked as well.
    EXPECT_GT(middle.Sum(), 100);
    EXPECT_GT(right.g, right.r + 100);
}

TEST_F(RendererTest, QuadsOfManyTexturesShareCallsInTheirOrder) {
    Renderer& renderer = *renderer_;
    DrawList list;
    std::vector<TextureHandle> textures;
    std::vector<Color> colors;
    // Each quad overlaps the one before it, so a wrong order or a wrong texture shows.
    for (int i = 0; i < 10; ++i) {
        // A single pixel gives a quad of one flat colour, different for each `i`: red rises by 25,
        // green falls by 25 and blue alternates between 0 and 200.
        Bitmap pixel(1, 1);
        uint8_t* p = pixel.At(0, 0);
        p[0] = static_cast<uint8_t>(25 * i), p[1] = static_cast<uint8_t>(250 - 25 * i);
        p[2] = static_cast<uint8_t>(i % 2 * 200), p[3] = 255;
        colors.push_back({p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, 1});
        textures.push_back(renderer.CreateTexture(pixel));
        // 60 wide at steps of 40, so each quad covers the last 20 of the one before.
        list.AddQuad(Quad::FromRect({20.0f + 40.0f * i, 100, 60, 60}, {1, 1, 1, 1}, textures.back()));
    }
    renderer.Render(list);
    // Ten textures at up to eight a call need two, so the order is also tested across the break
    // between calls.
    EXPECT_EQ(renderer.DrawCalls(), 2) << "eight textures a call";
    const Bitmap image = renderer.ReadPixels();
    for (int i = 0; i < 10; ++i) {
        // For quad 1, which spans 60 to 120, this samples x 90, past quad 0, which ends at 80, and
        // before quad 2, which starts at 100. The next check samples x 70, where quads 0 and 1
        // overlap.
        ExpectNear(AtLogical(image, 50.0f + 40.0f * i, 130), colors[i], "a quad alone");
        if (i > 0) ExpectNear(AtLogical(image, 30.0f + 40.0f * i, 130), colors[i], "over the one before");
    }
    // The renderer is shared by the suite, so the textures are given back.
    for (const TextureHandle texture : textures) renderer.DestroyTexture(texture);
}

TEST_F(RendererTest, FullyTransparentQuadsTakeNoTextureAndChangeNoPixel) {
    Renderer& renderer = *renderer_;
    DrawList list;
    std::vector<TextureHandle> textures;
    // One texture more than a call can hold. The extra one is used by the unseen quads alone, so
    // if they took a place the draw would split in two.
    for (int i = 0; i < kCanvasTextures + 1; ++i) {
        Bitmap pixel(1, 1);
        uint8_t* p = pixel.At(0, 0);
        p[0] = static_cast<uint8_t>(30 * i), p[1] = 200, p[2] = 60, p[3] = 255;
        textures.push_back(renderer.CreateTexture(pixel));
    }
    for (int i = 0; i < kCanvasTextures; ++i) {
        list.AddQuad(Quad::FromRect({20.0f + 60.0f * i, 100, 50, 50}, {1, 1, 1, 1}, textures[i]));
        // Between every two, one over the whole frame that only a touch would find.
        for (const Blend blend : {Blend::Alpha, Blend::Additive}) {
            // Alpha 0 over the full frame, in both blend modes: a quad wrongly drawn would change
            // pixels everywhere or break the batch.
            Quad unseen = Quad::FromRect({0, 0, 540, 960}, {1, 1, 1, 0}, textures.back());
            unseen.blend = blend;
            list.AddQuad(unseen);
        }
    }
    renderer.Render(list);
    EXPECT_EQ(renderer.DrawCalls(), 1);
    const Bitmap image = renderer.ReadPixels();
    for (int i = 0; i < kCanvasTextures; ++i)
        ExpectNear(AtLogical(image, 45.0f + 60.0f * i, 125), {30 * i / 255.0f, 200 / 255.0f, 60 / 255.0f, 1},
                   "a quad");
    // Lies far above the row of visible quads, where nothing but unseen ones reach.
    ExpectNear(AtLogical(image, 10, 500), list.camera.background, "the background");
    for (const TextureHandle texture : textures) renderer.DestroyTexture(texture);
}

// Changes one texel, then replaces the image by a larger one, all through the same handle, and
// ends with the refusals for a region out of range and for a destroyed texture.
TEST_F(RendererTest, TexturesUpdateInPlaceAndGrow) {
    Renderer& renderer = *renderer_;
    Bitmap red(2, 2);
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 2; ++x) {
            uint8_t* p = red.At(x, y);
            p[0] = 255, p[3] = 255;
        }
    }
    // Smoothing is off so that texels do not mix and each quarter of the quad shows one pure
    // colour.
    const TextureHandle texture = renderer.CreateTexture(red, {.smooth = false});
    Bitmap green(1, 1);
    green.pixels = {0, 255, 0, 255};
    // Row 0 is the top of the image, so x 1, y 0 is the top right.
    renderer.UpdateTextureRegion(texture, 1, 0, green);  // the top right texel

    DrawList list;
    list.light.shadows = false;
    // 200 wide over two texels gives each 100, so 150 and 250 are texel centres.
    list.AddQuad(Quad::FromRect({100, 100, 200, 200}, {}, texture));
    renderer.Render(list);
    Bitmap image = renderer.ReadPixels();
    ExpectNear(AtLogical(image, 150, 150), {1, 0, 0, 1}, "bottom left texel");
    ExpectNear(AtLogical(image, 250, 250), {0, 1, 0, 1}, "the updated top right texel");

    Bitmap larger(4, 4);
    // Pixels are four bytes, and this sets the third and fourth of each: blue and alpha.
    for (size_t i = 0; i < larger.pixels.size(); i += 4) larger.pixels[i + 2] = larger.pixels[i + 3] = 255;
    renderer.UpdateTexture(texture, larger);
    EXPECT_EQ(renderer.TextureSize(texture).width, 4);
    renderer.Render(list);
    image = renderer.ReadPixels();
    ExpectNear(AtLogical(image, 250, 250), {0, 0, 1, 1}, "the whole image replaced");
    // A 2 by 2 region at 3, 3 would reach 5 in an image 4 wide.
    EXPECT_THROW(renderer.UpdateTextureRegion(texture, 3, 3, Bitmap(2, 2)), std::invalid_argument);

    renderer.DestroyTexture(texture);
    // The list still names the destroyed texture, and rendering must refuse it rather than leave
    // the quad out.
    EXPECT_THROW(renderer.Render(list), std::invalid_argument);
    EXPECT_THROW(renderer.UpdateTexture(texture, larger), std::invalid_argument);
}

TEST_F(RendererTest, ParticlesAndTrailsBlendOverTheScene) {
    DrawList list;
    list.camera = {.position = {0, 0, 0}, .background = {0.2f, 0.2f, 0.4f, 1}};
    list.light.shadows = false;
    // Turned on the screen, a billboard still covers its centre.
    list.particles.push_back(
        {.blend = Blend::Additive,
         .billboards = {{.center = {0, 1, 5}, .rotation = 45, .color = {0.5f, 0, 0, 1}}}});
    list.trails.push_back(
        {.points = {{.position = {-2, -1, 5}, .width = 0.4f, .color = {0, 1, 0, 0.5f}},
                    {.position = {2, -1, 5}, .width = 0.4f, .color = {0, 1, 0, 0.5f}, .u = 1}}});
    Quad grey = Quad::FromRect({0, 0, 40, 40}, {1, 0, 0, 1});
    grey.grey = true;
    list.AddQuad(grey);
    renderer_->Render(list);
    const Bitmap image = renderer_->ReadPixels();
    // Additive: the background 0.2, 0.2, 0.4 plus 0.5 red gives 0.7, 0.2, 0.4.
    ExpectNear(At(image, ProjectToBitmap(list.camera, kSize, {0, 1, 5})), {0.7f, 0.2f, 0.4f, 1}, "added");
    // Half of green over the background: 0.2 * 0.5 = 0.1 red, 0.2 * 0.5 + 0.5 = 0.6 green and 0.4
    // * 0.5 = 0.2 blue.
    ExpectNear(At(image, ProjectToBitmap(list.camera, kSize, {1, -1, 5})), {0.1f, 0.6f, 0.2f, 1},
               "half over");
    // This point is 0.8 above the centre, while a unit square turned by 45 degrees reaches 0.707.
    ExpectNear(At(image, ProjectToBitmap(list.camera, kSize, {0, 1.8f, 5})), list.camera.background,
               "past its corner");
    // Grey takes the weighted brightness of the colour, and pure red weighs 0.299.
    ExpectNear(AtLogical(image, 20, 20), {0.299f, 0.299f, 0.299f, 1}, "grey quad");
}

// A mark drawn as an overlay, or sparks in the overlay queue, show through what stands in front of
// them; a plain transparent mesh or sparks of the usual queue behind the same box stay hidden.
TEST_F(RendererTest, AnOverlayMeshShowsThroughWhatStandsInFront) {
    Renderer& renderer = *renderer_;
    const MeshHandle box = renderer.CreateMesh(testing::MakeRoundedBox({1, 1, 1}, 0.1f, {}));
    DrawList list;
    list.camera = {.position = {0, 0, 0}, .background = {0, 0, 0, 1}};
    list.light = {.direction = {0, 0, 1}, .shadows = false};
    list.ambient = {1, 1, 1, 1};
    const Color blue{0.1f, 0.1f, 0.9f, 1}, yellow{1, 0.9f, 0.1f, 1};
    // Two large boxes at depth 5 stand in front of everything added later at depth 8. The left
    // side holds the plain cases and the right side the overlays.
    for (const float x : {-1.0f, 1.0f}) {
        list.meshes.push_back({box, Compose({x, 0, 5}, {1, 0, 0, 0}, Vec3(1)), {.color = blue}});
    }
    const Material hidden{.color = yellow, .transparent = true};
    const Material shown{.color = yellow, .transparent = true, .overlay = true};
    list.meshes.push_back({box, Compose({-1, 0, 8}, {1, 0, 0, 0}, Vec3(0.5f)), hidden});
    list.meshes.push_back({box, Compose({1, 0, 8}, {1, 0, 0, 0}, Vec3(0.5f)), shown});
    for (const float x : {-1.0f, 1.0f}) {
        // Placed 0.3 up, above the small box's top at 0.25, so the samples for the sparks do not
        // see the small mesh instead.
        list.particles.push_back(
            {.renderQueue = x < 0 ? 3000 : kOverlayQueue + 1,
             .billboards = {{.center = {x, 0.3f, 8}, .size = {0.3f, 0.3f}, .color = yellow}}});
    }
    renderer.Render(list);
    const Bitmap image = renderer.ReadPixels();
    const Rgb behind = At(image, ProjectToBitmap(list.camera, kSize, {-1, 0, 8}));
    const Rgb over = At(image, ProjectToBitmap(list.camera, kSize, {1, 0, 8}));
    EXPECT_GT(behind.b, behind.r + 100) << "the box in front hides a plain transparent mesh";
    EXPECT_GT(over.r, over.b + 100) << "the overlay is drawn over the box";
    const Rgb sparkBehind = At(image, ProjectToBitmap(list.camera, kSize, {-1, 0.3f, 8}));
    const Rgb sparkOver = At(image, ProjectToBitmap(list.camera, kSize, {1, 0.3f, 8}));
    EXPECT_GT(sparkBehind.b, sparkBehind.r + 100) << "the box hides sparks of the usual queue";
    EXPECT_GT(sparkOver.r, sparkOver.b + 100) << "sparks of the overlay queue are drawn over the box";
}

TEST_F(RendererTest, RefusesMeshesThatReachPastTheirVertices) {
    MeshData mesh = testing::MakeSphere(1, 6, 4, {});
    // Equal to the vertex count, so one past the last valid index.
    mesh.indices.back() = static_cast<uint16_t>(mesh.vertices.size());
    EXPECT_THROW(renderer_->CreateMesh(mesh), std::invalid_argument);
    // Without the bad index the rest are in range, but their number is no longer a multiple of
    // three.
    mesh.indices.pop_back();
    EXPECT_THROW(renderer_->CreateMesh(mesh), std::invalid_argument);

    const MeshHandle handle = renderer_->CreateMesh(testing::MakeSphere(1, 6, 4, {}));
    renderer_->DestroyMesh(handle);
    DrawList list;
    list.meshes.push_back({handle});
    EXPECT_THROW(renderer_->Render(list), std::invalid_argument);
    // Destroying a handle twice is refused like drawing with it.
    EXPECT_THROW(renderer_->DestroyMesh(handle), std::invalid_argument);
}

// Rendering may be skipped when the result would be the same. The test goes through what must and
// must not cause a new draw: the same list, a changed list, and a texture made or changed since.
TEST_F(RendererTest, AFrameThatShowsNothingNewKeepsTheLastOne) {
    Renderer& renderer = *renderer_;
    DrawList list;
    list.camera.background = {0, 0, 0, 1};
    list.light.shadows = false;
    list.AddQuad(Quad::FromRect({20, 20, 100, 100}, {0.9f, 0.1f, 0.1f, 1}));
    renderer.Render(list);
    EXPECT_TRUE(renderer.Redrew());
    const Bitmap first = renderer.ReadPixels();
    renderer.Render(list);
    EXPECT_FALSE(renderer.Redrew()) << "the same list again";
    // A skipped frame counts no calls, not those of the frame it keeps.
    EXPECT_EQ(renderer.DrawCalls(), 0);
    EXPECT_EQ(renderer.ReadPixels().pixels, first.pixels) << "the kept frame still reads back";

    DrawList moved = list;
    moved.Clear();
    moved.AddQuad(Quad::FromRect({21, 20, 100, 100}, {0.9f, 0.1f, 0.1f, 1}));
    renderer.Render(moved);
    EXPECT_TRUE(renderer.Redrew()) << "a quad one pixel over";

    Bitmap pixel(1, 1);
    // No quad uses this texture, yet making it is enough to draw again.
    const TextureHandle texture = renderer.CreateTexture(pixel);
    renderer.Render(moved);
    EXPECT_TRUE(renderer.Redrew()) << "a texture made since";
    // Brings the renderer back to rest, so that the redraw after the update below can come from
    // that update alone.
    renderer.Render(moved);
    EXPECT_FALSE(renderer.Redrew());
    // The same pixels are written again, and that still counts as a change.
    renderer.UpdateTexture(texture, pixel);
    renderer.Render(moved);
    EXPECT_TRUE(renderer.Redrew()) << "a texture changed since";
    renderer.DestroyTexture(texture);
}

}  // namespace
}  // namespace velmora
