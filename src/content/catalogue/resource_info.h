#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/run_static.h"

namespace velmora {

// The kind of a catalogue row. Its word in the catalogue is the enumerator's name.
enum class ResourceType {
    None = -1,
    Font = 0,
    Prefabs = 1,
    Sprite = 2,
    FBX = 3,
    ScriptableObject = 4,
    ExternalBehaviorTree = 5,
    TextAsset = 6,
    SpriteAtlas = 7,
    Materials = 8,
    AnimationClip = 9,
    AudioClip = 10,
    PrefabsVariant = 11,
    SkeletonDataAsset = 12,
    Curve = 13,
    Color = 14,
    MeshFilter = 15,
    Texture = 16,
};

// Exact, case-sensitive; `None` for any other word.
ResourceType ResourceTypeOf(std::string_view word);

// A catalogue row: where the asset of one name is filed.
struct ResourceInfo {
    std::string id;
    std::string type;
    std::string AssetBundleName;
    std::string atlas;
    std::string ScriptableObjectPath;
    std::string AddressablePath;

    static inline RunStatic<std::map<std::string, ResourceInfo, std::less<>>> ListDic;
    static inline RunStatic<bool> isReslove{false};

    // The row of `id`, or null. The first call reads the built-in catalogue; of two rows with one id
    // the later counts. A missing or broken catalogue throws a `ContentError` and is read again at
    // the next call.
    static const ResourceInfo* GetId(std::string_view id);
};

enum class LoadMode { Resources = 0, Addressable = 1 };

// The loader's settings: where index containers come from, and the content servers.
class ResourceLoadType {
public:
    std::string AndroidURL;
    std::string IOSURL;

    // 0 (`LoadMode::Resources`): the built-in containers; 1 (`Addressable`): the preloaded ones.
    static inline RunStatic<int> m_type{0};
    static inline RunStatic<bool> isReady{false};
    static inline RunStatic<std::shared_ptr<ResourceLoadType>> Instance;

    // Read once from the built-in resources; a failed read (logged) leaves it null for the run.
    static ResourceLoadType* i();
};

}  // namespace velmora
