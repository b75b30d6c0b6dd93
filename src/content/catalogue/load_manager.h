#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "content/catalogue/asset_files.h"
#include "content/catalogue/load_vo.h"
#include "core/component/singleton.h"
#include "engine/animation/animation_clip.h"
#include "engine/animation/curve.h"
#include "engine/animation/skeleton_data.h"
#include "engine/audio/audio_clip.h"
#include "engine/base/math.h"
#include "engine/graphics/graphics_assets.h"
#include "engine/scene/delegate.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/graphics.h"

namespace velmora {

class AddressableBase;

enum class LoadGroupType { LoginModule = 0 };

// A wait for the names of one folder: when the last of `keyList` is loaded, `function` runs.
struct CompleteCallBackInfo {
    using AllLoadComplete = Delegate<void()>;

    std::vector<std::string> keyList;
    AllLoadComplete function;

    void MiniCall() const { function(); }
};

// The asset catalogue: every asset of the game is asked for by its catalogue name, resolved and
// loaded once on the first request and cached for the run; templates are copied anew on each one.
// A name or asset that cannot be found is logged once and stays cached as nothing. Without a manager
// (no running engine) every request gives nothing and nothing is cached.
class LoadManager : public Singleton<LoadManager> {
public:
    std::map<std::string, std::shared_ptr<LoadVo>, std::less<>> datas;
    std::map<LoadGroupType, std::vector<std::string>> removeModule;
    std::map<std::string, std::vector<CompleteCallBackInfo>, std::less<>> _loadCompletes;
    // Group name to its preloaded index container; null where the preload failed.
    std::map<std::string, std::shared_ptr<AddressableBase>, std::less<>> m_abIndex;

    // The manager, made on first use; null without a running engine.
    static LoadManager* Manager();

    // A new copy of the object template, at the scene root; null when there is none.
    static SceneObject* Load(std::string_view item);
    // For a name filed in an atlas, the sprite of that name in its atlas.
    static std::optional<Sprite> LoadSprite(std::string_view item);
    // The sprite `item` of the atlas catalogued as `Atlas`.
    static std::optional<Sprite> LoadSpriteAtlas(std::string_view Atlas, std::string_view item);
    static std::shared_ptr<const AudioClip> LoadAudioClip(std::string_view item);
    static std::shared_ptr<MaterialAsset> LoadMaterial(std::string_view item);
    // The same clip object on every call.
    static std::shared_ptr<AnimationClip> LoadAnimationClip(std::string_view item);
    static std::shared_ptr<const FontAsset> LoadFont(std::string_view item);
    static std::shared_ptr<const ScriptableObject> LoadScriptableObjec(std::string_view item);
    static std::shared_ptr<Curve> LoadCurve(std::string_view item);
    // Opaque white without a manager; four zeros for a name without a colour.
    static Color LoadColor(std::string_view item);
    static std::shared_ptr<const MeshAsset> LoadMeshFilter(std::string_view item);
    static std::shared_ptr<const TextureAsset> LoadTexture(std::string_view item);
    static std::shared_ptr<const SkeletonData> LoadSkeletonDataAsset(std::string_view item);
    // Empty without a manager.
    static std::string LoadString(std::string_view item);
    // The object template itself, for the engine's template lookups; null when there is none.
    static std::shared_ptr<const DataNode> LoadTemplate(std::string_view item);

    // Resolves and loads one name into the cache; for a cached name, tells `folder`'s waits instead.
    static void Add(std::string_view item, std::string_view folder = "");
    // Drops the entry, so that the next request loads again.
    static void Remove(std::string_view item);
    // `Add`, then `Load`, remembering the name under `module`.
    static SceneObject* LoadGroup(std::string_view item, LoadGroupType module);
    static void RemoveGroup(LoadGroupType module);
    // The cached entry, or one built from the catalogue row without loading or caching it.
    static std::shared_ptr<LoadVo> Static_GetVoByName(std::string_view name);
    static void AddAllAsset();
    static void AddFolder(std::string_view item);

    static void AddFolderCallBack(const CompleteCallBackInfo::AllLoadComplete& onLoadComplete,
                                  const std::vector<std::string>& folders);
    static void CompleteCallBack(std::string_view item, std::string_view folder);
    static void RemoveCompleteCallBack(std::string_view folder);

private:
    // The entry of `item`, added when missing; null without a manager.
    static LoadVo* Entry(std::string_view item);
    void Fill(LoadVo& entry);
    void FillFrom(LoadVo& entry, const ResourceInfo& row, AddressableBase& container);
    // The road back when a downloaded bundle brings the entry damaged: the built-in one, one log line.
    void FillBuiltIn(LoadVo& entry, const ResourceInfo& row, const ContentError& bundleError);
    // The built-in container of a row's group, read anew for each entry; its file is parsed again
    // only when its bytes differ from the last parse.
    std::shared_ptr<AddressableBase> ReadBuiltInContainer(const ResourceInfo& row);

    struct ParsedFile {
        std::string bytes;
        std::shared_ptr<const DataNode> node;
    };
    std::map<std::string, ParsedFile, std::less<>> parsedContainers_;
};

}  // namespace velmora
