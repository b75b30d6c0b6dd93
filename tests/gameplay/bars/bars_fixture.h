#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "content/catalogue/engine_sources.h"
#include "content/catalogue/load_manager.h"
#include "content/settings/settings_assets.h"
#include "content/tables/sheet_table.h"
#include "core/component/core_components.h"
#include "core/layers/layer_control.h"
#include "core/timing/delay_function.h"
#include "engine/host/standard_modules.h"
#include "engine/scene/fields.h"
#include "engine/ui/rect_layout.h"
#include "gameplay/bars/bars_components.h"
#include "gameplay/field/cell3d.h"
#include "gameplay/level/data.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_engine.h"

namespace velmora {

// An engine on a manual clock with the built content, the timer hub, the game state in the playing
// state and an interface root whose slots the bars are made under.
class BarsTest : public testing::Test {
protected:
    BarsTest() {
        AddStandardModules(
            engine.Get(),
            {.contentFolder = VELMORA_BUILT_CONTENT, .dataFolder = data.Path(), .audio = AudioOutput::None});
        RegisterEngineComponents();
        RegisterCoreComponents();
        RegisterComponent<DelayFunction>("DelayFunction");
        RegisterBarsComponents();
        InstallCatalogueSources();
        *sheetAssetSource = [](std::string_view name) -> std::optional<std::string> {
            const std::shared_ptr<const ScriptableObject> asset = LoadManager::LoadScriptableObjec(name);
            if (!asset) return std::nullopt;
            return asset->text;
        };
        DelayFunction::i();
        SceneObject& canvas = world.CreateObject("Canvas");
        canvas.AddComponent<Canvas>();
        canvas.AddComponent<CanvasScaler>().referenceResolution = {1080, 1920};
        for (Ref<SceneObject>* slot : {&LayerControl::LayerWindowUI, &LayerControl::LayerGameUI,
                                       &LayerControl::Loading, &LayerControl::Overlay}) {
            SceneObject& layer = world.CreateObject("Layer", &canvas);
            auto& rect = layer.AddComponent<RectLayout>();
            rect.anchorMin = {0, 0};
            rect.anchorMax = {1, 1};
            rect.sizeDelta = {0, 0};
            *slot = &layer;
        }
        LayerControl::newSceneObject = &canvas;
        data_ = Data::i();
        data_->gameState = GameState::game;
    }

    // Frames of 1/60 s until `seconds` have passed.
    void Run(double seconds) { engine.RunFor(seconds); }

    // A piece of `kind` in the box, appended to the level's pieces.
    Cell3D& AddPiece(int kind, CellState state = CellState::Normal) {
        Cell3D& piece = world.CreateObject(std::to_string(kind)).AddComponent<Cell3D>();
        piece.m_id = kind;
        piece.m_state = state;
        Game().m_cells.emplace_back(&piece);
        return piece;
    }

    Data& Game() const { return *data_; }
    ConfigTime& Times() { return *ConfigTime::i(); }
    ConfigOther& Other() { return *ConfigOther::i(); }

    LogCapture log;
    TempFolder data;
    TestEngine engine{540, 960};
    World& world = engine.GetWorld();

private:
    Data* data_ = nullptr;
};

}  // namespace velmora
