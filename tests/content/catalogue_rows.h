#pragma once

#include "content/catalogue/load_manager.h"
#include "content/catalogue/load_vo.h"
#include "content/catalogue/resource_info.h"

namespace velmora::testing_rows {

// Whether the asset of a catalogue row loads by its kind. Templates are built only when asked: that
// needs the game's component types.
inline bool Loads(const ResourceInfo& row, bool buildTemplates) {
    switch (ResourceTypeOf(row.type)) {
        case ResourceType::Prefabs:
        case ResourceType::FBX:
        case ResourceType::PrefabsVariant:
            // A scene is built by loading it, as the whole-game tests do.
            if (const auto node = LoadManager::LoadTemplate(row.id); node && node->Find("objects"))
                return true;
            return buildTemplates ? LoadManager::Load(row.id) != nullptr
                                  : LoadManager::LoadTemplate(row.id) != nullptr;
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
