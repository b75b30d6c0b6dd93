#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/scene/engine.h"
#include "engine/storage/preference_store.h"

namespace velmora {

// The engine's preference store: all writes of one frame are saved as one transaction at its end.
class PreferencesModule final : public EngineModule {
public:
    // Throws with one clear line when the folder cannot be used (see `PreferenceStore::Open`).
    explicit PreferencesModule(const std::filesystem::path& dataFolder) { store_.Open(dataFolder); }

    PreferenceStore& Store() { return store_; }
    void Save() override { store_.Commit(); }

private:
    PreferenceStore store_;
};

// The running engine's preferences. Without a store, reads give the default and writes are lost.
namespace Preferences {

bool HasKey(std::string_view key);
int GetInt(std::string_view key, int defaultValue = 0);
float GetFloat(std::string_view key, float defaultValue = 0);
std::string GetString(std::string_view key, std::string_view defaultValue = "");
void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);
void DeleteKey(std::string_view key);
void DeleteAll();

}  // namespace Preferences
}  // namespace velmora
