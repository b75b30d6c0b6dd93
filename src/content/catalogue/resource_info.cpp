/*
 * Reads two built-in data files on first use, the asset catalogue and the loader's settings, and
 * serves both from memory afterwards. In each case bytes from Resources::Read become a DataNode
 * tree, the tree fills ordinary structs, and a flag records that the work is done. The flags are
 * set at opposite ends: the catalogue's after success, so that a throw leaves the next call to try
 * again, and the settings' before the attempt, so that a failure is not repeated. A row keeps its
 * type as plain text, and ResourceTypeOf maps such a word to an enumerator.
 */
#include "content/catalogue/resource_info.h"

#include <array>
#include <utility>

#include "content/catalogue/content_formats.h"
#include "engine/base/data_node.h"
#include "engine/base/log.h"
#include "engine/resources/resource_module.h"

namespace velmora {

ResourceType ResourceTypeOf(std::string_view word) {
    // The count must equal the number of rows. A larger one would pad the table with empty words
    // paired with value 0, Font, and an empty word would then match instead of giving None.
    static constexpr std::array<std::pair<std::string_view, ResourceType>, 17> kWords = {{
        {"Font", ResourceType::Font},
        {"Prefabs", ResourceType::Prefabs},
        {"Sprite", ResourceType::Sprite},
        {"FBX", ResourceType::FBX},
        {"ScriptableObject", ResourceType::ScriptableObject},
        {"ExternalBehaviorTree", ResourceType::ExternalBehaviorTree},
        {"TextAsset", ResourceType::TextAsset},
        {"SpriteAtlas", ResourceType::SpriteAtlas},
        {"Materials", ResourceType::Materials},
        {"AnimationClip", ResourceType::AnimationClip},
        {"AudioClip", ResourceType::AudioClip},
        {"PrefabsVariant", ResourceType::PrefabsVariant},
        {"SkeletonDataAsset", ResourceType::SkeletonDataAsset},
        {"Curve", ResourceType::Curve},
        {"Color", ResourceType::Color},
        {"MeshFilter", ResourceType::MeshFilter},
        {"Texture", ResourceType::Texture},
    }};
    for (const auto& [text, type] : kWords) {
        if (text == word) return type;
    }
    return ResourceType::None;
}

namespace {

// Reads an optional column: an absent key becomes an empty string, not an error.
std::string TextOf(const DataNode& row, std::string_view key) {
    const DataNode* value = row.Find(key);
    return value ? value->AsText() : std::string();
}

}  // namespace

const ResourceInfo* ResourceInfo::GetId(std::string_view id) {
    if (!isReslove) {
        const std::string file(ContentFiles::kCatalogue);
        const std::optional<std::string> bytes = Resources::Read(file);
        if (!bytes) throw ContentError(file + ": the asset catalogue is missing");
        const DataNode catalogue = DataNode::Parse(*bytes, file);
        catalogue.AllowOnly({"m_sheet1"});
        // Rows gather in a local map and reach ListDic only after the last one is read, so a throw
        // halfway leaves the shared map untouched.
        std::map<std::string, ResourceInfo, std::less<>> rows;
        for (const DataNode& row : catalogue.At("m_sheet1").Items()) {
            row.AllowOnly(
                {"id", "type", "AssetBundleName", "atlas", "ScriptableObjectPath", "AddressablePath"});
            // The values follow the order in which ResourceInfo declares its fields. All six are
            // strings, so a swapped pair would still compile.
            ResourceInfo info{row.At("id").AsText(),
                              TextOf(row, "type"),
                              TextOf(row, "AssetBundleName"),
                              TextOf(row, "atlas"),
                              TextOf(row, "ScriptableObjectPath"),
                              TextOf(row, "AddressablePath")};
            // std::move is only a cast, so info.id is still intact when it serves as the key; the
            // assignment does the moving. Assigning through the subscript lets a later row replace
            // an earlier one, where emplace would keep the first.
            rows[info.id] = std::move(info);
        }
        *ListDic = std::move(rows);
        isReslove = true;
    }
    const auto found = ListDic->find(id);
    // The pointer aims at the map's own element, so it is valid only while ListDic keeps these
    // rows, and the caller does not own it.
    return found == ListDic->end() ? nullptr : &found->second;
}

ResourceLoadType* ResourceLoadType::i() {
    if (!isReady) {
        isReady = true;
        const std::string file(ContentFiles::kLoadType);
        try {
            if (const std::optional<std::string> bytes = Resources::Read(file)) {
                const DataNode node = DataNode::Parse(*bytes, file);
                node.AllowOnly({"AndroidURL", "IOSURL"});
                auto loaded = std::make_shared<ResourceLoadType>();
                if (const DataNode* url = node.Find("AndroidURL")) loaded->AndroidURL = url->AsText();
                if (const DataNode* url = node.Find("IOSURL")) loaded->IOSURL = url->AsText();
                // Published last, so an error in either field leaves Instance null and not half
                // filled.
                Instance = std::move(loaded);
            } else {
                Log::Warning(file + ": missing from the built-in resources");
            }
        } catch (const ContentError& error) {
            Log::Failure(error.what());
        }
    }
    return Instance->get();
}

}  // namespace velmora
