#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/data_node.h"
#include "engine/base/run_static.h"
#include "engine/scene/fields.h"

namespace velmora {

// The field list of a settings class, by name, as its asset's YAML spells them.
template <class T>
class SettingsFields {
public:
    template <ReadableField V>
    SettingsFields& Field(std::string name, V T::*member) {
        readers_[std::move(name)] = [member](const DataNode& node, BindContext& context, T& target) {
            FieldTraits<V>::Read(node, context, target.*member);
        };
        return *this;
    }
    // A value that a new asset lacks until its content supplies one.
    template <ReadableField V>
    SettingsFields& Field(std::string name, std::optional<V> T::*member) {
        readers_[std::move(name)] = [member](const DataNode& node, BindContext& context, T& target) {
            V value{};
            FieldTraits<V>::Read(node, context, value);
            target.*member = std::move(value);
        };
        return *this;
    }

    // Fields left out keep their initial values; an unknown one throws a `ContentError`.
    void Read(const DataNode& node, T& target) const {
        if (!node.IsMap() && !node.IsEmpty()) node.Fail("expected a map of settings");
        BindContext context;
        for (const DataNode& entry : node.Entries()) {
            const auto reader = readers_.find(entry.Key());
            if (reader == readers_.end())
                entry.Fail("no setting \"" + entry.Key() + "\" in this asset's class");
            reader->second(entry, context, target);
        }
        context.Finish();
    }

private:
    std::map<std::string, std::function<void(const DataNode&, BindContext&, T&)>, std::less<>> readers_;
};

// A settings asset of class T, read from its YAML text. T names its fields in `Fields`.
template <class T>
T ReadSettings(std::string_view text, std::string fileName) {
    SettingsFields<T> fields;
    T::Fields(fields);
    T settings;
    fields.Read(DataNode::Parse(text, std::move(fileName)), settings);
    return settings;
}

namespace SettingsSource {

// The text of a settings asset: from the catalogue, or, for `builtIn`, from the built-in resources.
// Nothing when it cannot be found (the catalogue logs that).
std::optional<std::string> Text(std::string_view assetName, bool builtIn);
// Reports an asset that is not of its class.
void Reject(std::string_view assetName, std::string_view problem);

}  // namespace SettingsSource

// The accessor `i` of a settings class T: the first access loads the asset named `T::kAssetName`,
// and that is the only attempt of the run; a failed load gives null ever after.
template <class T>
class SettingsAsset {
public:
    static inline RunStatic<bool> isReady{false};
    static inline RunStatic<std::shared_ptr<T>> Instance;

    static T* i() {
        if (!*isReady) {
            isReady = true;
            Load();
        }
        return Instance->get();
    }

private:
    static void Load() {
        const std::optional<std::string> text = SettingsSource::Text(T::kAssetName, T::kBuiltIn);
        if (!text) return;
        try {
            Instance = std::make_shared<T>(ReadSettings<T>(*text, std::string(T::kAssetName)));
        } catch (const ContentError& error) {
            SettingsSource::Reject(T::kAssetName, error.what());
        }
    }
};

}  // namespace velmora
