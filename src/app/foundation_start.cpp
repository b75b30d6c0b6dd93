/*
 * Hands the start options and the engine's services to the foundation, mostly as callbacks that
 * are asked again at each use, and picks the first scene by whether a content server was given.
 */
#include "app/foundation_start.h"

#include "common/files/data_folder.h"
#include "common/text/unscaled_clock.h"
#include "content/catalogue/engine_sources.h"
#include "content/catalogue/load_manager.h"
#include "content/catalogue/resource_info.h"
#include "content/clock/network_time.h"
#include "content/save/local_data.h"
#include "content/tables/sheet_table.h"
#include "core/sound/audio_control.h"
#include "engine/scene/time.h"

namespace velmora {

void StartFoundation(const Options& options) {
    InstallCatalogueSources();
    // Trailing slashes are cut, so "saves//" becomes "saves", while a lone "/" stays whole.
    std::string folder = options.dataFolder.string();
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    DataFolder::SetPath(folder);
    UnscaledClock::Set([] { return Time::UnscaledNow(); });
    sheetAssetSource = [](std::string_view name) -> std::optional<std::string> {
        // A missing asset is passed on as no value, which differs from an asset with empty text.
        const std::shared_ptr<const ScriptableObject> asset = LoadManager::LoadScriptableObjec(name);
        if (!asset) return std::nullopt;
        return asset->text;
    };
    NetworkTime::ServerBase = options.timeServer;
    if (!options.contentServer.empty()) {
        // Without a loader instance the address is not stored.
        if (ResourceLoadType* loader = ResourceLoadType::i()) loader->AndroidURL = options.contentServer;
    }
    AudioControl::isMusic = [] { return LocalData::isMusic(); };
    AudioControl::IsSound = [] { return LocalData::IsSound(); };
}

std::string FirstScene(const Options& options) {
    return options.contentServer.empty() ? "PreloadScene" : "StartScene";
}

}  // namespace velmora
