#pragma once

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <any>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "content/catalogue/engine_sources.h"
#include "content/catalogue/load_manager.h"
#include "content/clock/network_time.h"
#include "content/settings/settings_assets.h"
#include "content/tables/sheet_table.h"
#include "core/component/core_components.h"
#include "core/events/message_dispatcher.h"
#include "core/layers/layer_control.h"
#include "core/timing/delay_function.h"
#include "core/timing/delayed_removal.h"
#include "core/transitions/animation_starters.h"
#include "engine/animation/animation_module.h"
#include "engine/effects/effects_module.h"
#include "engine/host/standard_modules.h"
#include "engine/physics/physics_module.h"
#include "engine/resources/resource_module.h"
#include "engine/scene/fields.h"
#include "engine/scene/object_pool.h"
#include "engine/scene/time.h"
#include "engine/ui/rect_layout.h"
#include "gameplay/bars/bars_components.h"
#include "gameplay/bars/item_top_bar.h"
#include "gameplay/field/cell3d.h"
#include "gameplay/field/field_components.h"
#include "gameplay/level/data.h"
#include "gameplay/level/game_link_wiring.h"
#include "gameplay/level/level_components.h"
#include "platform/ads/advertising.h"
#include "tests/platform/platform_fixture.h"
#include "ui/dialogs/dialog_components.h"
#include "ui/rewards/reward_components.h"
#include "ui/shop/shop_components.h"
#include "ui/ui_components.h"

namespace velmora {

// A row of a sheet table's data asset: field name and value as the generator writes them.
using SheetRow = std::vector<std::pair<std::string, std::string>>;

// An int list in the generator's form: eight hexadecimal digits a value, lowest byte first.
inline std::string IntList(const std::vector<int>& values) {
    std::string text;
    for (const int value : values) {
        const auto bits = static_cast<uint32_t>(value);
        for (int byte = 0; byte < 4; ++byte) text += fmt::format("{:02X}", (bits >> (8 * byte)) & 0xFF);
    }
    return text;
}

// The data asset of a table with one sheet.
inline std::string SheetAsset(const std::string& name, const std::vector<SheetRow>& rows) {
    std::string text =
        "%YAML 1.1\n%TAG !u! tag:velmora,2011:\n--- !u!114 &11400000\nDataAsset:\n  m_Name: " + name +
        "\n  table: \n  - list:\n";
    for (const SheetRow& row : rows) {
        for (size_t i = 0; i < row.size(); ++i) {
            text += (i == 0 ? "   - " : "     ") + row[i].first + ": " + row[i].second + "\n";
        }
    }
    return text;
}

// A run with the game state, the local platform services, a timer hub, tables of the test's own and
// the game's readings linked to the platform. Time starts at a fixed game-clock second.
class LevelTest : public PlatformTest {
protected:
    static constexpr int kStart = 1'700'000'000;

    LevelTest() {
        auto settings = std::make_shared<ConfigOther>();
        settings->m_openPropLv = {3, 5, 7, 9};
        settings->m_PowerMax = 5;
        settings->m_PowerRecover = 60;
        settings->m_pigOpenLv = 5;
        settings->m_lvlAwardPig = 500;
        settings->m_pigPer1 = 3000;
        settings->m_pigPer2 = 6000;
        *ConfigOther::isReady = true;
        *ConfigOther::Instance = settings;
        *sheetAssetSource = [this](std::string_view name) -> std::optional<std::string> {
            const auto found = tables.find(std::string(name));
            if (found != tables.end()) return found->second;
            if (!builtTables) return std::nullopt;
            const std::shared_ptr<const ScriptableObject> asset = LoadManager::LoadScriptableObjec(name);
            if (!asset) return std::nullopt;
            return asset->text;
        };
        engine.Get().AddModule(std::make_unique<ResourceModule>()).Store().MountFolder(VELMORA_BUILT_CONTENT);
        engine.Get().AddModule(std::make_unique<ObjectPools>());
        engine.Get().AddModule(std::make_unique<PhysicsModule>());
        engine.Get().AddModule(std::make_unique<AnimationModule>());
        engine.Get().AddModule(std::make_unique<EffectsModule>());
        InstallCatalogueSources();
        RegisterEngineComponents();
        RegisterCoreComponents();
        RegisterComponent<DelayFunction>("DelayFunction");
        RegisterFieldComponents();
        RegisterBarsComponents();
        RegisterLevelComponents();
        RegisterTransitionComponents();
        RegisterComponent<DelayDestory>("DelayDestory");
        RegisterInterfaceComponents();
        RegisterDialogComponents();
        RegisterShopComponents();
        RegisterRewardComponents();
        world.CreateObject("hub").AddComponent<DelayFunction>();
        world.CreateObject("ads").AddComponent<AdmobManager>();
        SceneObject& canvas = world.CreateObject("Canvas");
        canvas.AddComponent<Canvas>();
        canvas.AddComponent<CanvasScaler>().referenceResolution = {1080, 1920};
        for (Ref<SceneObject>* slot : {&LayerControl::LayerWindowUI, &LayerControl::LayerGameUI,
                                       &LayerControl::UI3D, &LayerControl::Overlay}) {
            SceneObject& layer = world.CreateObject("Layer", &canvas);
            RectLayout& rect = layer.AddComponent<RectLayout>();
            rect.anchorMin = {0, 0};
            rect.anchorMax = {1, 1};
            rect.sizeDelta = {0, 0};
            *slot = &layer;
        }
        LayerControl::newSceneObject = &canvas;
        LinkGameToPlatform();
        SetNow(kStart);
    }

    static void SetNow(int second) {
        NetworkTime::TimeStart = second;
        NetworkTime::GameTime = static_cast<float>(Time::UnscaledNow());
    }

    // Records every message of these names, in order, with its payload.
    void Listen(const std::vector<std::string>& names) {
        for (const std::string& name : names) {
            DispathMethod::registerEvent(
                name, DispathMethod::MethodDelgate(
                          [this, name](const std::any& payload) { sent.emplace_back(name, payload); }));
        }
    }
    std::vector<std::string> SentNames() const {
        std::vector<std::string> names;
        for (const auto& [name, payload] : sent) names.push_back(name);
        return names;
    }
    int Count(const std::string& name) const {
        int count = 0;
        for (const auto& [sentName, payload] : sent) count += sentName == name ? 1 : 0;
        return count;
    }

    // A level row of the test's own that the game state plays; no pieces are made for it.
    const LevelInfo& Level(const std::string& targets, int seconds = 60) {
        auto row = std::make_unique<LevelInfo>();
        row->m_Id = 1;
        row->m_targets = targets;
        row->m_time = seconds;
        row->m_Scale = 1;
        rows.push_back(std::move(row));
        return *rows.back();
    }
    // Starts the waves of `targets` as an entry does, in the playing state.
    void Play(const std::string& targets, int seconds = 60) {
        data.CurrLevel = &Level(targets, seconds);
        data.LevelInit();
        data.InitTargetInfo();
        data.gameState = GameState::game;
    }
    // Counts `count` pieces of `kind` on the current wave.
    void Collect(int kind, int count = 1) {
        for (int i = 0; i < count; ++i) data.DoCollect(data.CheckInNowTarget(kind));
    }
    // A piece for the operations that only read it.
    Cell3D& Piece(int kind) {
        Cell3D& cell = world.CreateObject("piece").AddComponent<Cell3D>();
        cell.m_id = kind;
        return cell;
    }
    // A top bar whose level timer runs and shows `seconds`, as the level entry leaves it. Started
    // before the level plays, its first step is skipped.
    ItemTimeSecond& Timer(float seconds) {
        SceneObject& object = world.CreateObject("ItemTopBar");
        ItemTopBar& bar = object.AddComponent<ItemTopBar>();
        ItemTimeSecond& timer = object.AddComponent<ItemTimeSecond>();
        bar._timeSecond = &timer;
        ItemTopBar::i = &bar;
        const GameState state = data.gameState;
        data.gameState = GameState::fail;
        timer.StartTimeSecond(seconds, 1, {}, {}, true);
        data.gameState = state;
        return timer;
    }

    // The test's own tables; the others are missing, or the built ones once `builtTables` is set.
    std::map<std::string, std::string> tables;
    bool builtTables = false;
    std::vector<std::unique_ptr<LevelInfo>> rows;
    std::vector<std::pair<std::string, std::any>> sent;
    Data& data = *Data::i();
};

}  // namespace velmora
