#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "common/files/data_folder.h"
#include "common/text/unscaled_clock.h"
#include "content/catalogue/engine_sources.h"
#include "content/catalogue/load_manager.h"
#include "content/tables/sheet_table.h"
#include "engine/host/standard_modules.h"
#include "engine/scene/time.h"
#include "gameplay/game_components.h"
#include "platform/platform_components.h"
#include "tests/support/test_engine.h"

namespace velmora {

// Readies `engine` for the game's panels: the standard modules over the built content with the
// preference store in `data`, every component type of the game, the local platform services, and the
// catalogue, data folder, unscaled clock and table loader that the game's start connects.
inline void PrepareForPanels(TestEngine& engine, const std::filesystem::path& data, Renderer* renderer,
                             std::unique_ptr<TextRenderer> text = nullptr) {
    AddStandardModules(engine.Get(), {.contentFolder = VELMORA_BUILT_CONTENT,
                                      .dataFolder = data,
                                      .audio = AudioOutput::None,
                                      .renderer = renderer,
                                      .text = std::move(text)});
    RegisterGameComponents();
    AddLocalPlatform(engine.Get(), data);
    InstallCatalogueSources();
    DataFolder::SetPath(data.string());
    UnscaledClock::Set([] { return Time::UnscaledNow(); });
    sheetAssetSource = [](std::string_view name) -> std::optional<std::string> {
        const std::shared_ptr<const ScriptableObject> asset = LoadManager::LoadScriptableObjec(name);
        if (!asset) return std::nullopt;
        return asset->text;
    };
}

}  // namespace velmora
