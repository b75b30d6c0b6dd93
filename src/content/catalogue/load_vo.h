#pragma once

#include <memory>
#include <string>

#include "content/catalogue/asset_files.h"
#include "content/catalogue/resource_info.h"
#include "engine/animation/animation_clip.h"
#include "engine/animation/curve.h"
#include "engine/animation/skeleton_data.h"
#include "engine/audio/audio_clip.h"
#include "engine/base/data_node.h"
#include "engine/scene/delegate.h"
#include "engine/scene/ref.h"
#include "engine/scene/scene_object.h"

namespace velmora {

// The loader's cache entry for one requested name. At most one asset slot is filled; an entry whose
// name or asset could not be found stays with every slot empty.
class LoadVo {
public:
    Ref<SceneObject> _target;
    ResourceType resourceType = ResourceType::None;
    std::string id;
    std::string type;
    std::string path;
    std::string loadPath;
    std::string size;
    std::string version;
    // The group's name in lower case.
    std::string assetBundleName;
    std::string atlas;
    std::string ScriptableObjectPath;

    std::shared_ptr<const FontAsset> _font;
    std::shared_ptr<const TextureAsset> _texture2D;
    // The object template; `LoadManager::Load` makes the copies.
    std::shared_ptr<const DataNode> _prefabs;
    std::shared_ptr<const SpriteAsset> _sprite;
    std::shared_ptr<const ScriptableObject> _scriptableObject;
    std::string _txt;
    std::shared_ptr<const SpriteAtlasAsset> _SpriteAtlas;
    std::shared_ptr<MaterialAsset> _material;
    std::shared_ptr<AnimationClip> _animationClip;
    std::shared_ptr<const AudioClip> _audioClip;
    std::shared_ptr<const SkeletonData> _skeletonDataAsset;
    std::shared_ptr<Curve> _curve;
    Color _color{0, 0, 0, 0};
    std::shared_ptr<const MeshAsset> _meshFilter;
    std::shared_ptr<const TextureAsset> _texture;

    LoadVo() = default;
    // Filled from the catalogue row of `name`; without one, logs the failure and stays empty.
    explicit LoadVo(std::string_view name);

    const std::shared_ptr<const FontAsset>& GetFont() const { return _font; }
    const std::shared_ptr<const DataNode>& GetPrefabs() const { return _prefabs; }
    std::optional<Sprite> GetSprite() const;
    const std::shared_ptr<const ScriptableObject>& GetScriptableObjec() const { return _scriptableObject; }
    const std::string& GetString() const { return _txt; }
    const std::shared_ptr<MaterialAsset>& GetMaterial() const { return _material; }
    const std::shared_ptr<AnimationClip>& GetAnimationClip() const { return _animationClip; }
    const std::shared_ptr<const AudioClip>& GetAudioClip() const { return _audioClip; }
    const std::shared_ptr<const SkeletonData>& GetSkeletonDataAsset() const { return _skeletonDataAsset; }
    const std::shared_ptr<Curve>& GetCurve() const { return _curve; }
    Color GetColor() const { return _color; }
    const std::shared_ptr<const MeshAsset>& GetMeshFilter() const { return _meshFilter; }
    const std::shared_ptr<const TextureAsset>& GetTexture() const { return _texture; }
    SceneObject* getTarget() const { return _target.Get(); }

    // Lets go of the target and every asset.
    void dispose();

    // The content server's requests (content/update). Each hands its callback the body of a
    // successful answer, and an empty text for an error status, a failure or a request that stalled.
    using StringDelegate = Delegate<void(const std::string&)>;

    // The content server's base: the loader settings' `AndroidURL`.
    static std::string ServerURL();
    // The build time of the server's bundle set.
    static void LoadBuildingTime(const StringDelegate& CallBack);
    // The server's version list.
    static void LoadAssetBundleVersion(const StringDelegate& CallBack);
};

}  // namespace velmora
