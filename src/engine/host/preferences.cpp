/*
 * Passes each call on to the running engine's preference store, which is looked up every time and
 * not cached, so that a later engine with another store is picked up. A write only reaches the
 * store object here; `PreferencesModule::Save` commits it.
 */
#include "engine/host/preferences.h"

namespace velmora {
namespace {

// Null in two cases: no engine exists, or it has no preferences module.
PreferenceStore* Store() {
    if (!Engine::Exists()) return nullptr;
    PreferencesModule* module = Engine::Current().Module<PreferencesModule>();
    return module ? &module->Store() : nullptr;
}

}  // namespace

// False can mean a missing key as well as a missing store.
bool Preferences::HasKey(std::string_view key) {
    const PreferenceStore* store = Store();
    return store && store->HasKey(key);
}

int Preferences::GetInt(std::string_view key, int defaultValue) {
    const PreferenceStore* store = Store();
    return store ? store->GetInt(key, defaultValue) : defaultValue;
}

float Preferences::GetFloat(std::string_view key, float defaultValue) {
    const PreferenceStore* store = Store();
    return store ? store->GetFloat(key, defaultValue) : defaultValue;
}

std::string Preferences::GetString(std::string_view key, std::string_view defaultValue) {
    const PreferenceStore* store = Store();
    // The default is copied into a new string, so the result does not depend on the buffer behind
    // the view.
    return store ? store->GetString(key, defaultValue) : std::string(defaultValue);
}

void Preferences::SetInt(std::string_view key, int value) {
    if (PreferenceStore* store = Store()) store->SetInt(key, value);
}

void Preferences::SetFloat(std::string_view key, float value) {
    if (PreferenceStore* store = Store()) store->SetFloat(key, value);
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    if (PreferenceStore* store = Store()) store->SetString(key, value);
}

void Preferences::DeleteKey(std::string_view key) {
    if (PreferenceStore* store = Store()) store->DeleteKey(key);
}

void Preferences::DeleteAll() {
    if (PreferenceStore* store = Store()) store->DeleteAll();
}

}  // namespace velmora
