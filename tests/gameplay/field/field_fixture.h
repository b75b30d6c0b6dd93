#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "content/catalogue/engine_sources.h"
#include "content/catalogue/load_manager.h"
#include "content/tables/Model.h"
#include "content/tables/sheet_table.h"
#include "core/component/core_components.h"
#include "core/timing/delay_function.h"
#include "engine/graphics/scene_graphics.h"
#include "engine/host/input_module.h"
#include "engine/host/standard_modules.h"
#include "engine/scene/world.h"
#include "engine/ui/graphics.h"
#include "gameplay/field/cell3d.h"
#include "gameplay/field/door3d.h"
#include "gameplay/field/game3d.h"
#include "gameplay/game_components.h"
#include "gameplay/level/data.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_engine.h"

namespace velmora {

// Measures and draws nothing: the field has no text of its own.
class NoFieldText final : public TextRenderer {
public:
    Vec2 Measure(const TextSettings&, float) const override { return {0, 0}; }
    void AppendQuads(const TextSettings&, Color, const Rect&, float, std::vector<Quad>&) const override {}
};

// A level's play field on a screen of the given size, built from the game's own content: the level
// camera, the box and its input surface, fitted as a level start fits them, with a level root scaled
// as a level scales it. Pieces are made as the level logic makes them.
class FieldTest : public testing::Test {
protected:
    // Headless unless a renderer is given.
    explicit FieldTest(int width = 1080, int height = 1920, uint64_t seed = 7, Renderer* renderer = nullptr)
        : engine(width, height, seed) {
        AddStandardModules(engine.Get(), {.dataFolder = folder.Path(),
                                          .audio = AudioOutput::None,
                                          .renderer = renderer,
                                          .text = renderer ? nullptr : std::make_unique<NoFieldText>()});
        RegisterEngineComponents();
        RegisterCoreComponents();
        RegisterComponent<DelayFunction>("DelayFunction");
        RegisterGameComponents();
        InstallCatalogueSources();
        *sheetAssetSource = [](std::string_view name) -> std::optional<std::string> {
            const std::shared_ptr<const ScriptableObject> asset = LoadManager::LoadScriptableObjec(name);
            if (!asset) return std::nullopt;
            return asset->text;
        };
        input = &engine.Get().Module<InputModule>()->State();
        World& world = engine.GetWorld();
        world.CreateObject("Timers").AddComponent<DelayFunction>();
        data = Singleton<Data>::i();
        camera = world.Instantiate("GameCamera").GetComponent<SceneCamera>();
        box = world.Instantiate("Game3D").GetComponent<Game3D>();
        surface = &world.Instantiate("FieldInput");
        Frames(1);  // the camera fits itself before its first frame
        box->StartGame();
        root = &world.CreateObject("Root", &box->Object());
        root->GetTransform().SetLocalScale(Vec3(kPieceScale));
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            engine.Get().Module<InputModule>()->PrepareFrame(0);
            engine.Run();
        }
    }
    void Seconds(double seconds) { Frames(static_cast<int>(std::lround(seconds * 60))); }

    void Pointer(PointerKind kind, Vec2 at) {
        engine.Get().Module<InputModule>()->PrepareFrame(0);
        input->InjectPointer(kind, at);
        engine.Run();
    }
    // The screen pixel above a field point on the floor, as the pointer mapping reads the screen.
    Vec2 PixelOf(float x, float z) const {
        const auto w = static_cast<float>(Screen::Width());
        const auto h = static_cast<float>(Screen::Height());
        return {w * 0.5f + x / data->m_gameWidth * w, h * 0.5f + z / data->m_gameHeight * h};
    }
    // Where a piece's centre shows on screen.
    Vec2 PixelOnScreen(const Cell3D& cell) const {
        const Vec3 at = camera->WorldToScreenPoint(cell.GetTransform().Position());
        return {at.x, at.y};
    }

    // A piece of `kind` made as the level logic makes it, with its kind's look loaded once.
    Cell3D& MakePiece(int kind, int index) {
        if (!data->m_models.contains(kind)) {
            const ModelInfo* info = ModelInfo::GetInfoById(kind);
            EXPECT_NE(info, nullptr) << kind;
            ModelData look;
            look.m_mesh = LoadManager::LoadMeshFilter(info->m_model);
            for (const std::string& name : info->m_mat)
                look.m_mater.push_back(LoadManager::LoadMaterial(name));
            look.m_scale = info->m_scale;
            data->m_models[kind] = look;
        }
        Cell3D* cell = Cell3D::Create(root);
        cell->Object().SetName(std::to_string(kind) + "_" + std::to_string(index));
        data->m_cells.push_back(cell);
        cell->SetInit(kind, index);
        return *cell;
    }
    // Lays a piece at rest on the floor at a field point.
    void Place(Cell3D& cell, float x, float z) {
        cell.GetTransform().SetPosition({x, 0.3f, z});
        cell.GetTransform().SetEulerAngles({0, 0, 0});
    }
    float FloorEdgeZ() const { return box->m_bottomPlane->GetTransform().Position().z; }
    float HoleZ() const { return box->m_door->GetTransform().Position().z; }
    // Inside the walls, on or above the floor and short of the floor's near edge.
    bool InTheBox(const Cell3D& cell) const {
        const Vec3 at = cell.GetTransform().Position();
        const float side = box->m_rightPlane->GetTransform().Position().x - 0.5f;
        const float far = box->m_upPlane->GetTransform().Position().z - 0.5f;
        return std::abs(at.x) < side && at.z > FloorEdgeZ() - 0.1f && at.z < far && at.y > -0.05f && at.y < 8;
    }
    void SetTarget(int kind, int count) { data->m_listTargetNow = {TargetInfo{kind, count, 0}}; }

    static constexpr float kPieceScale = 0.62f;  // pieces as big as a full box of 150 allows

    LogCapture log;
    TempFolder folder;
    TestEngine engine;
    InputState* input = nullptr;
    Data* data = nullptr;
    SceneCamera* camera = nullptr;
    Game3D* box = nullptr;
    SceneObject* surface = nullptr;
    SceneObject* root = nullptr;
};

}  // namespace velmora
