#pragma once

#include "content/catalogue/load_manager.h"
#include "content/catalogue/load_vo.h"
#include "content/catalogue/resource_info.h"
#include "engine/scene/world.h"

namespace velmora::testing_rows {

// A template is built whole; a scene (a template of "objects") is built object by object, each
// removed again before its first frame.
inline bool BuildsTemplate(const std::string& id) {
    const std::shared_ptr<const DataNode> node = LoadManager::LoadTemplate(id);
    if (!node) return false;
    const DataNode* objects = node->Find("objects");
    if (!objects) return LoadManager::Load(id) != nullptr;
    World& world = World::Current();
    for (size_t i = 0; i < objects->Items().size(); ++i) {
        const std::string part = id + "/objects/" + std::to_string(i);
        world.AddTemplate(part, objects->Items()[i]);
        world.Destroy(world.Instantiate(part));
    }
    return true;
}

// Whether the asset of a catalogue row loads by its kind. Templates are built only when asked: that
// needs the game's component types.
inline bool Loads(const ResourceInfo& row, bool buildTemplates) {
    switch (ResourceTypeOf(row.type)) {
        case ResourceType::Prefabs:
        case ResourceType::FBX:
        case ResourceType::PrefabsVariant:
            return buildTemplates ? BuildsTemplate(row.id) : LoadManager::LoadTemplate(row.id) != nullptr;
        case ResourceType::Sprite:
            return LoadManager::LoadSprite(row.id).has_value();
        case ResourceType::SpriteAtlas:
            if (row.id != row.atlas) return LoadManager::LoadSprite(row.id).has_value();
            // The atlas's own row: its picture and rectangles.
            LoadManager::Add(row.id);
            return LoadManager::Static_GetVoByName(row.id)->_SpriteAtlas != nullptr;
        case ResourceType::ScriptableObject:
            return LoadManager::LoadScriptableObjec(row.id) != nullptr;
        case ResourceType::AudioClip:
            return LoadManager::LoadAudioClip(row.id) != nullptr;
        case ResourceType::MeshFilter:
            return LoadManager::LoadMeshFilter(row.id) != nullptr;
        case ResourceType::Materials:
            return LoadManager::LoadMaterial(row.id) != nullptr;
        case ResourceType::Curve:
            return LoadManager::LoadCurve(row.id) != nullptr;
        case ResourceType::AnimationClip:
            return LoadManager::LoadAnimationClip(row.id) != nullptr;
        case ResourceType::SkeletonDataAsset:
            return LoadManager::LoadSkeletonDataAsset(row.id) != nullptr;
        case ResourceType::Texture:
            return LoadManager::LoadTexture(row.id) != nullptr;
        case ResourceType::Font:
            return LoadManager::LoadFont(row.id) != nullptr;
        case ResourceType::TextAsset:
            return !LoadManager::LoadString(row.id).empty();
        case ResourceType::Color:
            return LoadManager::LoadColor(row.id) != Color{0, 0, 0, 0};
        default:
            return false;
    }
}

}  // namespace velmora::testing_rows
