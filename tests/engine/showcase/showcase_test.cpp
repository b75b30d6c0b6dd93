// The engine's whole drawing in one scene built from YAML: 150 lit pieces dropped into a tray, under
// a canvas with outlined Latin and Chinese text, sliced buttons, a scroll view, particles and a
// skeleton. The picture is written beside the test binary for a person to look at.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <map>

#include "engine/animation/skeleton_data.h"
#include "engine/animation/skeleton_player.h"
#include "engine/animation/sprite_frame.h"
#include "engine/base/file_io.h"
#include "engine/base/random.h"
#include "engine/graphics/render_module.h"
#include "engine/graphics/scene_graphics.h"
#include "engine/host/standard_modules.h"
#include "engine/physics/convex_hull.h"
#include "engine/physics/physics_module.h"
#include "engine/render/renderer.h"
#include "engine/ui/graphics.h"
#include "engine/window/window.h"
#include "tests/engine/render/test_scene.h"
#include "tests/support/log_capture.h"

namespace velmora {
namespace {

const std::filesystem::path kHere = std::filesystem::path(VELMORA_TEST_SOURCE_DIR) / "engine" / "showcase";

// The dropper picks an index with Range(0, 6). A colour added here is not used until that bound
// grows, and with one taken away the index could run past the end.
const Color kPieceColors[] = {{0.95f, 0.25f, 0.22f, 1}, {1.0f, 0.72f, 0.12f, 1}, {0.25f, 0.75f, 0.32f, 1},
                              {0.2f, 0.55f, 0.95f, 1},  {0.7f, 0.35f, 0.9f, 1},  {1.0f, 0.5f, 0.7f, 1}};

// Drops its pieces a few a frame, each of a seeded shape and colour, above the tray.
class PieceDropper : public Component {
public:
    int count = 0;
    static void Describe(TypeBuilder<PieceDropper>& type) { type.Field("count", &PieceDropper::count); }

    void OnUpdate() override {
        // Both counters advance together: i limits one frame to five pieces, dropped_ limits the
        // whole run to count. 150 pieces therefore take 30 frames, half a second at 60 frames a
        // second.
        for (int i = 0; i < 5 && dropped_ < count; ++i, ++dropped_) {
            SceneObject& piece = Object().GetWorld().Instantiate("Piece");
            const char* shapes[] = {"ball", "box", "can"};
            auto* renderer = piece.GetComponent<MeshRenderer>();
            // The shape goes by turn and not by chance: piece 0 is a ball, 1 a box, 2 a can, 3 a
            // ball again. 150 pieces make fifty of each.
            renderer->mesh = Graphics::FindMesh(shapes[dropped_ % 3]);
            renderer->MaterialInstance()->settings.color = kPieceColors[Random::Range(0, 6)];
            std::vector<Vec3> points;
            // The hull is built from the vertices that are drawn, so the collision shape follows
            // the visible one without a second description of it.
            for (const MeshVertex& vertex : renderer->mesh->data.vertices) points.push_back(vertex.position);
            piece.GetComponent<MeshCollider>()->SetHull(ConvexHullFromPoints(points));
            // Values in braces are evaluated from left to right, so x, y and z take their numbers
            // from the random sequence in a fixed order.
            piece.GetTransform().SetPosition(
                {Random::Range(-3.3f, 3.3f), Random::Range(2.5f, 7.0f), Random::Range(-5.3f, 5.3f)});
            piece.GetTransform().SetLocalEulerAngles(
                {Random::Range(0.0f, 360.0f), Random::Range(0.0f, 360.0f), 0});
        }
    }

private:
    int dropped_ = 0;
};

// A rounded, raised tile: white, lit from above with a darker lip, for tinting and nine-slicing.
Bitmap MakeTile(int size, float radius) {
    Bitmap tile(size, size);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // (cx, cy) is the point nearest to the pixel's centre in the square that is left when
            // radius is taken off each side. With size 96 and radius 34 it lies between 34 and 62.
            // The radius must not exceed half the size, or the bounds given to clamp would cross.
            const float cx = std::clamp(x + 0.5f, radius, size - radius);
            const float cy = std::clamp(y + 0.5f, radius, size - radius);
            // Signed distance to the rounded edge, negative inside. The leftmost pixel at
            // mid-height gives 33.5 - 34 = -0.5; the corner pixel gives about 47.4 - 34 = 13.4 and
            // is left out.
            const float outside = std::hypot(x + 0.5f - cx, y + 0.5f - cy) - radius;
            // Spreads the edge over one pixel: full at -0.5, half at 0, nothing from 0.5 on.
            const float cover = std::clamp(0.5f - outside, 0.0f, 1.0f);
            const float height = static_cast<float>(y) / size;
            // At size 96 this band covers rows 0 to 11, and the lip rows 83 to 95.
            float shade = height < 0.12f ? 0.93f : 1.0f;  // the highlight along the top
            if (height > 0.86f) shade = 0.72f;            // the lip along the bottom
            // Multiplied in, so that the rim still shows over the lip: 0.72 * 0.82 is about 0.59.
            // Along a straight side it is three pixels wide.
            if (outside > -3) shade *= 0.82f;             // a thin rim
            uint8_t* pixel = tile.At(x, y);
            pixel[0] = pixel[1] = pixel[2] = static_cast<uint8_t>(255 * shade);
            pixel[3] = static_cast<uint8_t>(255 * cover);
        }
    }
    return tile;
}

Bitmap MakeSpark(int size) {
    Bitmap spark(size, size);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // Scaled so that 1 is the circle touching the sides. The corners lie beyond 1, and the
            // clamp below makes them clear.
            const float distance = std::hypot(x + 0.5f - size / 2.0f, y + 0.5f - size / 2.0f) / (size / 2.0f);
            uint8_t* pixel = spark.At(x, y);
            pixel[0] = pixel[1] = pixel[2] = 255;
            // Squaring the falloff gathers the light in the middle: halfway out the alpha is 0.25
            // * 255, stored as 63.
            pixel[3] = static_cast<uint8_t>(255 * std::clamp(1 - distance, 0.0f, 1.0f) *
                                            std::clamp(1 - distance, 0.0f, 1.0f));
        }
    }
    return spark;
}

class ShowcaseTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Must come before the window is opened, because SDL reads the variable when its video
        // part starts. The offscreen driver needs no display.
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        window.Open({.size = {540, 960}});
        renderer = std::make_unique<Renderer>(RendererOptions{.size = {540, 960}});
        EngineSettings settings;
        settings.clock = std::make_unique<ManualClock>();
        // Kept before the settings are moved into the engine. The move hands over ownership but
        // leaves the clock at the same address, so the pointer still holds afterwards.
        clock = static_cast<ManualClock*>(settings.clock.get());
        settings.seed = 11;
        engine = std::make_unique<Engine>(std::move(settings));
        // The renderer is only lent to the modules; the fixture owns it and later reads the
        // picture from it.
        AddStandardModules(*engine,
                           {.contentFolder = kHere, .audio = AudioOutput::None, .renderer = renderer.get()});
        RegisterEngineComponents();
        RegisterComponent<PieceDropper>("PieceDropper");
        AddAssets();
        World& world = engine->GetWorld();
        const DataNode templates = DataNode::Parse(ReadFile(kHere / "templates.yaml"), "templates.yaml");
        // One file holds many templates, each named by its top-level key.
        for (const DataNode& entry : templates.Entries()) world.AddTemplate(entry.Key(), entry);
        world.AddTemplate("showcase", DataNode::Parse(ReadFile(kHere / "showcase.yaml"), "showcase.yaml"));
    }

    void AddAssets() {
        using testing::MakeRoundedBox, testing::MakeSphere, testing::MakeCylinder;
        const Color white{1, 1, 1, 1};
        meshes["cube"] = std::make_shared<MeshAsset>("cube", MakeRoundedBox({1, 1, 1}, 0.03f, white));
        meshes["ball"] = std::make_shared<MeshAsset>("ball", MakeSphere(0.34f, 14, 9, white));
        meshes["box"] =
            std::make_shared<MeshAsset>("box", MakeRoundedBox({0.58f, 0.58f, 0.58f}, 0.12f, white));
        meshes["can"] = std::make_shared<MeshAsset>("can", MakeCylinder(0.28f, 0.62f, 16, white));
        auto wood = std::make_shared<TextureAsset>(
            TextureAsset{"wood", testing::MakeWoodTexture(256), {.repeat = true}});
        const auto material = [this](const std::string& name, Color color) {
            auto made = std::make_shared<MaterialAsset>();
            made->name = name;
            made->settings.color = color;
            materials[name] = made;
            return made;
        };
        // The map holds the same object that the helper returns, so changes made after it was
        // stored are seen by later lookups.
        material("wood", {1, 0.93f, 0.82f, 1})->texture = wood;
        materials["wood"]->settings.textureScale = {2, 3};
        material("rim", {0.62f, 0.36f, 0.2f, 1});
        material("plastic", white);
        Graphics::SetAssetSource({
            .mesh = [this](std::string_view name) -> std::shared_ptr<const MeshAsset> {
                // The map is keyed by std::string without a transparent comparison, so the view
                // has to be copied into a string to search it. An unknown name gives null.
                const auto found = meshes.find(std::string(name));
                return found == meshes.end() ? nullptr : found->second;
            },
            .material = [this](std::string_view name) -> std::shared_ptr<MaterialAsset> {
                const auto found = materials.find(std::string(name));
                return found == materials.end() ? nullptr : found->second;
            },
        });
        const TextureHandle tile = renderer->CreateTexture(MakeTile(96, 34));
        const TextureHandle spark = renderer->CreateTexture(MakeSpark(32));
        SetSpriteResolver([tile, spark](std::string_view name) -> std::optional<Sprite> {
            // The border of 40 has to be wider than the corner radius of 34, so that stretching
            // leaves the round corners alone. 96 - 2 * 40 leaves 16 pixels in the middle to
            // stretch.
            if (name == "rounded")
                return Sprite{.name = "rounded", .texture = tile, .size = {96, 96}, .border = Vec4(40)};
            if (name == "spark") return Sprite{.name = "spark", .texture = spark, .size = {32, 32}};
            return std::nullopt;
        });
        SpriteFrames::SetResolver([tile, spark](std::string_view name) -> std::optional<SpriteFrame> {
            if (name == "spark") return SpriteFrame{spark, {0, 0, 1, 1}};
            // Any name but "spark" gets a patch from the even white middle of the tile, away from
            // its rim and bands.
            return SpriteFrame{tile, {0.3f, 0.3f, 0.4f, 0.4f}};
        });
        Skeletons::Add(std::make_shared<const SkeletonData>(ReadSkeletonData(
            DataNode::Parse(ReadFile(kHere / "chest_skeleton.yaml"), "chest_skeleton.yaml"))));
    }

    void Run(double seconds, bool drawLast) {
        // Rounding keeps a product just under a whole number from losing a frame; 14 seconds make
        // 840 frames.
        const int frames = static_cast<int>(std::lround(seconds * 60));
        for (int i = 0; i < frames; ++i) {
            // The manual clock moves only here, so a frame has the same length however slowly the
            // test runs.
            clock->Advance(1.0 / 60);
            // Only the last frame may be drawn, which spares the long run the cost of drawing.
            engine->RunFrame(drawLast && i == frames - 1);
        }
    }

    LogCapture log;
    Window window;
    // Members are destroyed from last to first, so the engine goes before the renderer that its
    // modules point to, and the renderer before the window. Keep this order.
    std::unique_ptr<Renderer> renderer;
    ManualClock* clock = nullptr;
    std::unique_ptr<Engine> engine;
    std::map<std::string, std::shared_ptr<const MeshAsset>> meshes;
    std::map<std::string, std::shared_ptr<MaterialAsset>> materials;
};

TEST_F(ShowcaseTest, DropsThePiecesUnderTheInterfaceAndDrawsThemAll) {
    World& world = engine->GetWorld();
    world.LoadScene("showcase");
    // Dropping takes about half a second, and the rest is for the pile to settle.
    Run(14, true);
    const auto pieces = world.FindAll<Rigidbody>();
    ASSERT_EQ(pieces.size(), 150u);
    int resting = 0;
    for (const Rigidbody* piece : pieces) {
        const Vec3 at = piece->GetTransform().Position();
        // A piece that slipped through the floor fails y > 0, and one that left the tray fails x
        // or z.
        EXPECT_TRUE(std::abs(at.x) < 4.2f && std::abs(at.z) < 6.2f && at.y > 0 && at.y < 4)
            << at.x << " " << at.y << " " << at.z;
        resting += piece->IsSleeping() ? 1 : 0;
    }
    EXPECT_EQ(resting, 150) << "the pile comes to rest";

    const Bitmap frame = renderer->ReadPixels();
    WritePng(std::filesystem::path(::testing::TempDir()).parent_path() / "showcase.png", frame);
    const DrawList& drawn = engine->Module<RenderModule>()->LastDrawList();
    // One mesh for each piece and five for the rest of the scene. A mesh added to the scene file
    // changes the five.
    EXPECT_EQ(drawn.meshes.size(), 150u + 5u);
    EXPECT_GT(drawn.Quads().size(), 100u) << "glyphs, tiles, sparkles and the chest";
    // The play button's green shows at the bottom centre, over the pile.
    const uint8_t* button = frame.At(270, 960 - 40);
    // Column 270 is the middle of the 540 wide picture, and row 920 lies 40 above its bottom.
    // Green must lead red clearly, which white or grey cannot do. The bytes are widened to int, so
    // adding 40 cannot wrap.
    EXPECT_GT(button[1], button[0] + 40);
}

}  // namespace
}  // namespace velmora
