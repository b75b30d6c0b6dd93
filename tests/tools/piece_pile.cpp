// Drops the built piece models into a lit tray with the real renderer, to see them as the game
// draws them: every model twice, at random turns, until the pile rests. Models in a folder named
// "special" take the special pieces' material.
//
//   piece-pile OUT.png MESH_FOLDER [SEED]
//
// MESH_FOLDER holds the baked .mesh files (searched below it). Run with SDL_VIDEODRIVER=offscreen.
#include <algorithm>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/base/file_io.h"
#include "engine/base/mesh_data.h"
#include "engine/base/random.h"
#include "engine/graphics/scene_graphics.h"
#include "engine/host/standard_modules.h"
#include "engine/physics/convex_hull.h"
#include "engine/physics/physics_module.h"
#include "engine/render/renderer.h"
#include "engine/window/window.h"
#include "tests/engine/render/test_scene.h"

namespace {

using namespace velmora;
namespace fs = std::filesystem;

const fs::path kHere = fs::path(VELMORA_TOOL_SOURCE_DIR) / "pile";
const fs::path kAssets = fs::path(VELMORA_TOOL_SOURCE_DIR) / "../../assets";

// Filled by main before the first frame; Dropper reads it to know what to drop and how many.
std::vector<std::shared_ptr<const MeshAsset>> Meshes;
std::set<std::string> Specials;  // drawn with the special pieces' material

// Feeds the pile a few pieces per frame instead of all at once, until each model has been dropped
// twice.
class Dropper : public Component {
public:
    static void Describe(TypeBuilder<Dropper>&) {}

    void OnUpdate() override {
        const size_t count = Meshes.size() * 2;
        // Four pieces at most per update: with 30 models, 60 pieces take 15 updates. With no
        // models the count is 0, so the modulo below never divides by zero.
        for (int i = 0; i < 4 && dropped_ < count; ++i, ++dropped_) {
            SceneObject& piece = Object().GetWorld().Instantiate("Piece");
            auto* renderer = piece.GetComponent<MeshRenderer>();
            // The index wraps round for the second copy: with 30 models, piece 30 takes model 0
            // again.
            const MeshAsset& model = *Meshes[dropped_ % Meshes.size()];
            renderer->mesh = Graphics::FindMesh(model.name);
            if (Specials.contains(model.name))
                renderer->sharedMaterials = {Graphics::FindMaterial("special")};
            std::vector<Vec3> points;
            for (const MeshVertex& vertex : renderer->mesh->data.vertices) points.push_back(vertex.position);
            // The collision shape is the convex hull of the model's own vertices, so hollows in a
            // model are filled in for the physics.
            piece.GetComponent<MeshCollider>()->SetHull(ConvexHullFromPoints(points));
            // Start points are spread over a box 6.6 wide, 4.5 high and 10.6 deep, so that the
            // pieces do not all begin in one spot.
            piece.GetTransform().SetPosition(
                {Random::Range(-3.3f, 3.3f), Random::Range(2.5f, 7.0f), Random::Range(-5.3f, 5.3f)});
            piece.GetTransform().SetLocalEulerAngles(
                {Random::Range(0.0f, 360.0f), Random::Range(0.0f, 360.0f), Random::Range(0.0f, 360.0f)});
        }
    }

private:
    size_t dropped_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: piece-pile OUT.png MESH_FOLDER [SEED]\n");
        return 2;
    }
    try {
        std::vector<fs::path> files;
        for (const auto& entry : fs::recursive_directory_iterator(argv[2])) {
            if (entry.path().extension() == ".mesh") files.push_back(entry.path());
        }
        // Directory iteration has no fixed order. Sorting ties each random draw to the same model,
        // so a seed can give the same pile again.
        std::sort(files.begin(), files.end());
        for (const fs::path& file : files) {
            // The file name without its extension is the model's name for lookups and for this
            // set, so names should be unique across the subfolders.
            if (file.parent_path().filename() == "special") Specials.insert(file.stem().string());
            Meshes.push_back(
                std::make_shared<MeshAsset>(file.stem().string(), DecodeMesh(ReadFile(file), file.string())));
        }
        // Window and renderer are declared before the engine, so they are destroyed after it; the
        // engine's modules are given a pointer to the renderer.
        Window window;
        window.Open({.size = {720, 1280}});
        Renderer renderer(RendererOptions{.size = {720, 1280}});
        EngineSettings settings;
        settings.clock = std::make_unique<ManualClock>();
        // Taken before the settings move into the engine, because the loop below must still
        // advance this clock.
        ManualClock* clock = static_cast<ManualClock*>(settings.clock.get());
        // Text that is not a number makes stoi throw, which ends in the handler below with exit
        // code 1.
        settings.seed = argc > 3 ? std::stoi(argv[3]) : 7;
        Engine engine(std::move(settings));
        AddStandardModules(engine,
                           {.contentFolder = kHere, .audio = AudioOutput::None, .renderer = &renderer});
        RegisterEngineComponents();
        // Registered before the templates and the scene are read, so that their data can name it.
        RegisterComponent<Dropper>("Dropper");

        std::map<std::string, std::shared_ptr<MaterialAsset>> materials;
        const auto material = [&](const std::string& name, Color color) {
            auto made = std::make_shared<MaterialAsset>();
            made->name = name;
            made->settings.color = color;
            materials[name] = made;
            return made;
        };
        material("wood", {1, 0.93f, 0.82f, 1})->texture = std::make_shared<TextureAsset>(
            TextureAsset{"wood", testing::MakeWoodTexture(256), {.repeat = true}});
        materials["wood"]->settings.textureScale = {2, 3};
        material("rim", {0.62f, 0.36f, 0.2f, 1});
        material("piece", {1, 1, 1, 1});
        // Colour and emission come from the game's own material file, so a change there shows in
        // the pile too.
        const DataNode special =
            DataNode::Parse(ReadFile(kAssets / "Materials/piece_special.yaml"), "piece_special.yaml");
        material("special", special.At("color").AsColor())->settings.emission =
            special.At("emission").AsColor();
        const auto cube =
            std::make_shared<MeshAsset>("cube", testing::MakeRoundedBox({1, 1, 1}, 0.03f, {1, 1, 1, 1}));
        Graphics::SetAssetSource({
            .mesh = [&](std::string_view name) -> std::shared_ptr<const MeshAsset> {
                // Answered ahead of the models, so a model file named "cube" would not be found by
                // its name.
                if (name == "cube") return cube;
                for (const auto& mesh : Meshes) {
                    if (mesh->name == name) return mesh;
                }
                return nullptr;
            },
            .material = [&](std::string_view name) -> std::shared_ptr<MaterialAsset> {
                const auto found = materials.find(std::string(name));
                return found == materials.end() ? nullptr : found->second;
            },
        });
        World& world = engine.GetWorld();
        const DataNode templates = DataNode::Parse(ReadFile(kHere / "templates.yaml"), "templates.yaml");
        for (const DataNode& entry : templates.Entries()) world.AddTemplate(entry.Key(), entry);
        world.AddTemplate("pile", DataNode::Parse(ReadFile(kHere / "pile.yaml"), "pile.yaml"));
        world.LoadScene("pile");
        // 720 frames of 1/60 s, which gives the pile 12 simulated seconds to fall and rest.
        const int frames = 60 * 12;
        for (int i = 0; i < frames; ++i) {
            clock->Advance(1.0 / 60);
            // Only the last frame is drawn, since only its pixels are read back.
            engine.RunFrame(i == frames - 1);
        }
        WritePng(argv[1], renderer.ReadPixels());
        std::printf("%zu models, %zu pieces\n", Meshes.size(), Meshes.size() * 2);
        // Gives up the global list's shares of the meshes while the engine and renderer still
        // exist.
        Meshes.clear();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return 0;
}
