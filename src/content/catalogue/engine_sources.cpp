/*
 * Connects the engine's lookup hooks to the asset catalogue. Each hook takes a name, checks that
 * the catalogue has a row for it and then lets `LoadManager` load it; a name without a row gives
 * an empty result. Built-in texts are the exception, since they are read by path straight from the
 * resources.
 */
#include "content/catalogue/engine_sources.h"

#include "common/files/built_in_text.h"
#include "content/catalogue/load_manager.h"
#include "content/catalogue/resource_info.h"
#include "engine/animation/animation_clip.h"
#include "engine/animation/skeleton_data.h"
#include "engine/animation/sprite_frame.h"
#include "engine/audio/audio_source.h"
#include "engine/graphics/graphics_assets.h"
#include "engine/resources/resource_module.h"
#include "engine/scene/world.h"
#include "engine/ui/graphics.h"

namespace velmora {
namespace {

// Asks the catalogue only for names it has, so that probing for a name logs nothing.
template <class Load>
auto Catalogued(Load load) {
    // The spelled-out return type lets `return {}` give an empty value of whatever `load` returns.
    // `load` is captured by copy because the hook outlives this call.
    return [load](std::string_view name) -> decltype(load(name)) {
        if (!ResourceInfo::GetId(name)) return {};
        return load(name);
    };
}

bool IsTemplateKind(ResourceType type) {
    return type == ResourceType::Prefabs || type == ResourceType::PrefabsVariant || type == ResourceType::FBX;
}

}  // namespace

void InstallCatalogueSources() {
    World::Current().SetTemplateSource([](std::string_view name) -> std::optional<DataNode> {
        const ResourceInfo* row = ResourceInfo::GetId(name);
        // The kind is tested before loading, so a name that belongs to a sprite or a sound, say,
        // is not tried as a template.
        if (!row || !IsTemplateKind(ResourceTypeOf(row->type))) return std::nullopt;
        const std::shared_ptr<const DataNode> node = LoadManager::LoadTemplate(name);
        if (!node) return std::nullopt;
        return *node;
    });
    SetSpriteResolver(Catalogued(&LoadManager::LoadSprite));
    // A frame needs just the texture and the `uv`; the sprite's size, border and pivot are
    // dropped.
    SpriteFrames::SetResolver(Catalogued([](std::string_view name) -> std::optional<SpriteFrame> {
        const std::optional<Sprite> sprite = LoadManager::LoadSprite(name);
        if (!sprite) return std::nullopt;
        return SpriteFrame{sprite->texture, sprite->uv};
    }));
    // The sources are matched by position: mesh, material, texture.
    Graphics::SetAssetSource({
        Catalogued(&LoadManager::LoadMeshFilter),
        Catalogued(&LoadManager::LoadMaterial),
        Catalogued(&LoadManager::LoadTexture),
    });
    AnimationClips::SetResolver(Catalogued([](std::string_view name) -> std::shared_ptr<const AnimationClip> {
        return LoadManager::LoadAnimationClip(name);
    }));
    Skeletons::SetResolver(Catalogued(&LoadManager::LoadSkeletonDataAsset));
    Audio::SetClipSource(Catalogued(&LoadManager::LoadAudioClip));
    BuiltInText::SetReader([](std::string_view path) { return Resources::Read(path); });
}

}  // namespace velmora
