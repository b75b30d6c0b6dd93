#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "content/catalogue/engine_sources.h"
#include "content/catalogue/load_manager.h"
#include "content/settings/settings_assets.h"
#include "content/tables/Model.h"
#include "content/tables/sheet_table.h"
#include "core/layers/layer_control.h"
#include "core/timing/delay_function.h"
#include "engine/host/standard_modules.h"
#include "engine/scene/fields.h"
#include "engine/ui/graphics.h"
#include "engine/ui/rect_layout.h"
#include "gameplay/field/cell3d.h"
#include "gameplay/field/game3d.h"
#include "gameplay/game_components.h"
#include "gameplay/level/data.h"
#include "platform/ads/advertising.h"
#include "platform/platform_components.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_engine.h"

namespace velmora {

// Measures and draws nothing: the bars' texts are read, not looked at.
class NoBarText final : public TextRenderer {
public:
    Vec2 Measure(const TextSettings&, float) const override { return {0, 0}; }
    void AppendQuads(const TextSettings&, Color, const Rect&, float, std::vector<Quad>&) const override {}
};

// An engine on a manual clock with the built content and the game's component types: the timer hub,
// the box with a level root, the game state in the playing state, and an interface root whose slots
// the bars and dialogs are made under.
class BarsTest : public testing::Test {
protected:
    BarsTest() {
        AddStandardModules(engine.Get(), {.contentFolder = VELMORA_BUILT_CONTENT,
                                          .dataFolder = data.Path(),
                                          .audio = AudioOutput::None,
                                          .text = std::make_unique<NoBarText>()});
        RegisterGameComponents();
        AddLocalPlatform(engine.Get(), data.Path());
        InstallCatalogueSources();
        *sheetAssetSource = [](std::string_view name) -> std::optional<std::string> {
            const std::shared_ptr<const ScriptableObject> asset = LoadManager::LoadScriptableObjec(name);
            if (!asset) return std::nullopt;
            return asset->text;
        };
        DelayFunction::i();
        world.CreateObject("Ads").AddComponent<AdmobManager>();
        SceneObject& canvas = world.CreateObject("Canvas");
        canvas.AddComponent<Canvas>();
        canvas.AddComponent<CanvasScaler>().referenceResolution = {1080, 1920};
        for (Ref<SceneObject>* slot :
             {&LayerControl::LayerGameUI, &LayerControl::UI3D, &LayerControl::LayerWindowUI,
              &LayerControl::Loading, &LayerControl::Overlay}) {
            SceneObject& layer = world.CreateObject("Layer", &canvas);
            auto& rect = layer.AddComponent<RectLayout>();
            rect.anchorMin = {0, 0};
            rect.anchorMax = {1, 1};
            rect.sizeDelta = {0, 0};
            *slot = &layer;
        }
        LayerControl::newSceneObject = &canvas;
        world.Instantiate("GameCamera");
        box_ = world.Instantiate("Game3D").GetComponent<Game3D>();
        engine.Run();  // the camera fits itself before its first frame
        box_->StartGame();
        root_ = &world.CreateObject("Root", &box_->Object());
        data_ = Data::i();
        data_->gameState = GameState::game;
    }

    // Frames of 1/60 s until `seconds` have passed.
    void Run(double seconds) { engine.RunFor(seconds); }

    // A piece of `kind` made as the level logic makes it, appended to the level's pieces.
    Cell3D& AddPiece(int kind, CellState state = CellState::Normal) {
        if (!Game().m_models.contains(kind)) {
            const ModelInfo* info = ModelInfo::GetInfoById(kind);
            EXPECT_NE(info, nullptr) << kind;
            ModelData look;
            if (info) {
                look.m_mesh = LoadManager::LoadMeshFilter(info->m_model);
                for (const std::string& name : info->m_mat)
                    look.m_mater.push_back(LoadManager::LoadMaterial(name));
                look.m_scale = info->m_scale;
            }
            Game().m_models[kind] = look;
        }
        Cell3D* piece = Cell3D::Create(root_);
        piece->Object().SetName(std::to_string(kind) + "_" + std::to_string(Game().m_cells.size()));
        Game().m_cells.emplace_back(piece);
        piece->SetInit(kind, static_cast<int>(Game().m_cells.size()));
        piece->m_state = state;
        return *piece;
    }

    Data& Game() const { return *data_; }
    ConfigTime& Times() { return *ConfigTime::i(); }
    ConfigOther& Other() { return *ConfigOther::i(); }

    LogCapture log;
    TempFolder data;
    TestEngine engine{1080, 1920};
    World& world = engine.GetWorld();

private:
    Data* data_ = nullptr;
    Game3D* box_ = nullptr;
    SceneObject* root_ = nullptr;
};

}  // namespace velmora
