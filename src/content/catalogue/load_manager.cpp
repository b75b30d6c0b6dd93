/*
 * Turns a catalogue name into a loaded asset and keeps the result under that name. The typed
 * loaders go through `Entry`, which calls `Add` for a name not yet cached; `Add` builds the entry
 * from its catalogue row and `Fill` finds the group's container, preloaded or built-in, from which
 * `FillFrom` sets the one slot matching the resource type. Failures end in the log and an empty
 * entry, not in an exception for lookup or content errors. Group removal and folder waits work on
 * the same cache by name.
 */
#include "content/catalogue/load_manager.h"

#include <fmt/format.h>

#include <algorithm>

#include "content/catalogue/content_formats.h"
#include "content/catalogue/index_containers.h"
#include "content/catalogue/resource_info.h"
#include "core/log/my_debug.h"
#include "engine/base/log.h"
#include "engine/resources/resource_module.h"
#include "engine/scene/world.h"

namespace velmora {
namespace {

void LogFailure(std::string_view id) {
    Log::Error("加载 id = " + std::string(id) + " 失败");
}

// Checks that the container has the class the resource type calls for. A mismatch throws the same
// error as a failed lookup, so `Fill` logs the id and leaves the entry empty instead of trying the
// built-in content.
template <class Container>
Container& As(AddressableBase& container) {
    auto* typed = dynamic_cast<Container*>(&container);
    if (!typed) throw IndexLookupError(container.name + ": a container of another class");
    return *typed;
}

}  // namespace

// The world is tested first, so that asking for the manager without one does not reach the
// singleton at all.
LoadManager* LoadManager::Manager() {
    return World::Exists() ? i() : nullptr;
}

void LoadManager::Add(std::string_view item, std::string_view folder) {
    LoadManager* manager = Manager();
    if (!manager) return;
    // Presence alone counts, even for an entry that failed to load: nothing is tried again until
    // `Remove` drops the name.
    if (manager->datas.contains(item)) {
        CompleteCallBack(item, folder);
        return;
    }
    // The entry is cached before it is filled, so a failed load stays cached too. The key is the
    // requested name and not `entry->id`, which is empty when the catalogue has no such row.
    auto entry = std::make_shared<LoadVo>(item);
    manager->datas[std::string(item)] = entry;
    switch (*ResourceLoadType::m_type) {
        case static_cast<int>(LoadMode::Addressable):
            Log::Info("协程热更新资源    =    " + entry->id);
            manager->Fill(*entry);
            break;
        case static_cast<int>(LoadMode::Resources):
            manager->Fill(*entry);
            break;
        default:
            break;
    }
}

// Gives null when the file does not exist, while content that cannot be parsed throws. The parsed
// tree is shared between calls, but the container built from it is new each time.
std::shared_ptr<AddressableBase> LoadManager::ReadBuiltInContainer(const ResourceInfo& row) {
    const std::string file = ContentFiles::ContainerFile(row.ScriptableObjectPath);
    std::optional<std::string> bytes = Resources::Read(file);
    if (!bytes) return nullptr;
    const std::string_view path = row.ScriptableObjectPath;
    // "AbIndex/PrefabsPanel" gives "PrefabsPanel". Without a slash `find_last_of` returns `npos`,
    // and `npos + 1` wraps to 0, so the whole path is the name.
    std::string name(path.substr(path.find_last_of('/') + 1));
    ParsedFile& parsed = parsedContainers_[file];
    if (!parsed.node || parsed.bytes != *bytes) {
        // Cleared before parsing: if `Parse` throws, the null node forces a new parse next time,
        // and no old tree is left to be taken for the new bytes. The bytes are moved in only after
        // success, since the parse reads them.
        parsed.node.reset();
        parsed.node = std::make_shared<const DataNode>(DataNode::Parse(*bytes, file));
        parsed.bytes = std::move(*bytes);
    }
    return ReadIndexContainer(*parsed.node, std::move(name));
}

void LoadManager::Fill(LoadVo& entry) {
    // A name without a catalogue row also has type `None`; the `LoadVo` constructor has already
    // logged it, so returning here avoids a second line.
    if (entry.resourceType == ResourceType::None || entry.resourceType == ResourceType::ExternalBehaviorTree)
        return;
    const ResourceInfo* row = ResourceInfo::GetId(entry.id);
    if (!row) {
        LogFailure(entry.id);
        return;
    }
    try {
        std::shared_ptr<AddressableBase> container;
        if (*ResourceLoadType::m_type == static_cast<int>(LoadMode::Addressable)) {
            // A group that was never preloaded and one whose preload left a null both come out as
            // a null container, handled below.
            if (const auto found = m_abIndex.find(row->AddressablePath); found != m_abIndex.end())
                container = found->second;
        } else {
            container = ReadBuiltInContainer(*row);
        }
        if (!container) {
            LogFailure(entry.id);
            return;
        }
        FillFrom(entry, *row, *container);
    } catch (const IndexLookupError&) {
        // The container was readable but lacks the asset or has the wrong class, so the id alone
        // is logged and no other source is tried.
        LogFailure(entry.id);
    } catch (const ContentError& error) {
        // The built-in content is worth a try only if bundles are present and the store is not
        // already limited to built-in files; otherwise the same damaged data would be read again.
        const ResourceStore* store = Resources::Store();
        if (store && store->HasBundles() && !store->IsBuiltInOnly()) return FillBuiltIn(entry, *row, error);
        // Damaged content is a defect: it is reported as such, and the entry stays empty.
        LogFailure(entry.id);
        Log::Failure(error.what());
    }
}

void LoadManager::FillBuiltIn(LoadVo& entry, const ResourceInfo& row, const ContentError& bundleError) {
    // Held until the function returns, so that both the container read and the asset lookup in
    // `FillFrom` run under it.
    const ResourceStore::BuiltInOnly builtIn(*Resources::Store());
    try {
        const std::shared_ptr<AddressableBase> container = ReadBuiltInContainer(row);
        // Thrown to reach the last handler below, which logs the id and this message together.
        if (!container) throw ContentError(entry.id + ": not in the built-in content");
        FillFrom(entry, row, *container);
        // Logged only after `FillFrom` has succeeded, so the warning never announces a replacement
        // that then fails.
        Log::Warning(fmt::format("{} (from a downloaded bundle); the built-in {} is used", bundleError.what(),
                                 entry.id));
    } catch (const IndexLookupError&) {
        LogFailure(entry.id);
        // The built-in container has no such asset, so the bundle's error is the one worth
        // reporting. In the next handler the built-in content failed itself, and its own error is
        // reported.
        Log::Failure(bundleError.what());
    } catch (const ContentError& error) {
        LogFailure(entry.id);
        Log::Failure(error.what());
    }
}

// Fills the slot chosen by `resourceType`. Errors from `As` and the container lookups pass through
// to the caller, which decides between logging and the built-in content.
void LoadManager::FillFrom(LoadVo& entry, const ResourceInfo& row, AddressableBase& container) {
    const std::string& id = entry.id;
    switch (entry.resourceType) {
        case ResourceType::Font:
            entry._font = As<ResourceFont>(container).GetFont(id);
            break;
        case ResourceType::Prefabs:
        // Variants share the container class and the slot of plain prefabs. FBX models below use
        // the same slot too, which lets `Load` instantiate all three alike.
        case ResourceType::PrefabsVariant:
            entry._prefabs = As<ResourcePrefabs>(container).GetPrefabs(id);
            break;
        case ResourceType::FBX:
            entry._prefabs = As<ResourceFBX>(container).GetFBX(id);
            break;
        case ResourceType::Sprite:
            entry._sprite = As<ResourceSprite>(container).GetSprite(id);
            break;
        case ResourceType::ScriptableObject:
            entry._scriptableObject = As<ResourceScriptableObject>(container).GetScriptableObject(id);
            break;
        case ResourceType::TextAsset:
            // A missing text becomes an empty one without a log line, so callers cannot tell it
            // from a text that is really empty.
            entry._txt = As<ResourceTextAsset>(container).GetTextAsset(id).value_or("");
            break;
        case ResourceType::SpriteAtlas:
            // Looked up by the row's atlas name, not by the id: the entry may be for a single
            // sprite filed in that atlas.
            entry._SpriteAtlas = As<ResourceSpriteAtlas>(container).GetSpriteAtlas(row.atlas);
            break;
        case ResourceType::Materials:
            entry._material = As<ResourceMaterials>(container).GetMaterial(id);
            break;
        case ResourceType::AnimationClip:
            entry._animationClip = As<ResourceAnimationClip>(container).GetAnimationClip(id);
            break;
        case ResourceType::AudioClip:
            entry._audioClip = As<ResourceAudioClip>(container).GetAudioClip(id);
            break;
        case ResourceType::SkeletonDataAsset:
            entry._skeletonDataAsset = As<ResourceSkeletonDataAsset>(container).GetSkeletonDataAsset(id);
            break;
        case ResourceType::Curve:
            entry._curve = As<ResourceCuvre>(container).GetCurve(id);
            break;
        case ResourceType::Color:
            entry._color = As<ResourceColor>(container).GetColor(id);
            break;
        case ResourceType::MeshFilter:
            entry._meshFilter = As<ResourceMeshFilter>(container).GetMeshFilter(id);
            break;
        case ResourceType::Texture:
            entry._texture = As<ResourceTexture>(container).GetTexture(id);
            break;
        // `Fill` returns before reaching here for these two; they are listed to keep the switch
        // complete.
        case ResourceType::None:
        case ResourceType::ExternalBehaviorTree:
            break;
    }
}

// The pointer belongs to the cache and is valid only until the name is removed, so callers read it
// at once and do not keep it. An entry may be present with every slot empty, which is why they
// test the slot as well.
LoadVo* LoadManager::Entry(std::string_view item) {
    LoadManager* manager = Manager();
    if (!manager) return nullptr;
    auto found = manager->datas.find(item);
    if (found == manager->datas.end()) {
        Add(item);
        found = manager->datas.find(item);
        if (found == manager->datas.end()) return nullptr;
    }
    return found->second.get();
}

SceneObject* LoadManager::Load(std::string_view item) {
    const LoadVo* entry = Entry(item);
    if (!entry || !entry->_prefabs) return nullptr;
    World& world = World::Current();
    // The world needs the template once per name; later calls only instantiate. A name it already
    // has is not registered again, even if the entry was removed and reloaded in between.
    if (!world.HasTemplate(item)) world.AddTemplate(std::string(item), *entry->_prefabs);
    // Copies are named as the engine names them, which the keyed pools build their keys from.
    SceneObject& copy = world.Instantiate(item);
    copy.SetName(std::string(item) + "(Clone)");
    return &copy;
}

// Hands out the cached node itself, without registering it in the world or making a copy.
std::shared_ptr<const DataNode> LoadManager::LoadTemplate(std::string_view item) {
    const LoadVo* entry = Entry(item);
    return entry ? entry->_prefabs : nullptr;
}

std::optional<Sprite> LoadManager::LoadSprite(std::string_view item) {
    const LoadVo* entry = Entry(item);
    if (!entry) return std::nullopt;
    // The atlas is requested as an entry of its own, so all sprites filed in it share one cached
    // atlas. Passing a view of `entry->atlas` is sound because adding to a `std::map` does not
    // move existing entries.
    if (entry->resourceType == ResourceType::SpriteAtlas) return LoadSpriteAtlas(entry->atlas, item);
    return entry->GetSprite();
}

// Only the atlas gets a cache entry here; the sprite name is looked up inside it on each call.
std::optional<Sprite> LoadManager::LoadSpriteAtlas(std::string_view Atlas, std::string_view item) {
    const LoadVo* atlas = Entry(Atlas);
    if (!atlas || !atlas->_SpriteAtlas) return std::nullopt;
    return atlas->_SpriteAtlas->GetSprite(item);
}

// Like the similar loaders below, reads just the slot of its own type, so a name catalogued as
// another type gives null.
std::shared_ptr<const AudioClip> LoadManager::LoadAudioClip(std::string_view item) {
    const LoadVo* entry = Entry(item);
    return entry ? entry->_audioClip : nullptr;
}

std::shared_ptr<MaterialAsset> LoadManager::LoadMaterial(std::string_view item) {
    const LoadVo* entry = Entry(item);
    return entry ? entry->_material : nullptr;
}

std::shared_ptr<AnimationClip> LoadManager::LoadAnimationClip(std::string_view item) {
    const LoadVo* entry = Entry(item);
    return entry ? entry->_animationClip : nullptr;
}

std::shared_ptr<const FontAsset> LoadManager::LoadFont(std::string_view item) {
    const LoadVo* entry = Entry(item);
    return entry ? entry->_font : nullptr;
}

std::shared_ptr<const ScriptableObject> LoadManager::LoadScriptableObjec(std::string_view item) {
    const LoadVo* entry = Entry(item);
    return entry ? entry->_scriptableObject : nullptr;
}

std::shared_ptr<Curve> LoadManager::LoadCurve(std::string_view item) {
    const LoadVo* entry = Entry(item);
    return entry ? entry->_curve : nullptr;
}

Color LoadManager::LoadColor(std::string_view item) {
    const LoadVo* entry = Entry(item);
    return entry ? entry->_color : Color{1, 1, 1, 1};
}

std::shared_ptr<const MeshAsset> LoadManager::LoadMeshFilter(std::string_view item) {
    const LoadVo* entry = Entry(item);
    return entry ? entry->_meshFilter : nullptr;
}

std::shared_ptr<const TextureAsset> LoadManager::LoadTexture(std::string_view item) {
    const LoadVo* entry = Entry(item);
    return entry ? entry->_texture : nullptr;
}

std::shared_ptr<const SkeletonData> LoadManager::LoadSkeletonDataAsset(std::string_view item) {
    const LoadVo* entry = Entry(item);
    return entry ? entry->_skeletonDataAsset : nullptr;
}

std::string LoadManager::LoadString(std::string_view item) {
    LoadManager* manager = Manager();
    if (!manager) return "";
    // Tested before `Entry`, which would add the name and make every request look cached.
    if (!manager->datas.contains(item)) MyDebug::LogCyan("实时加载资源" + std::string(item));
    const LoadVo* entry = Entry(item);
    return entry ? entry->_txt : "";
}

void LoadManager::Remove(std::string_view item) {
    LoadManager* manager = Manager();
    if (!manager) return;
    if (const auto found = manager->datas.find(item); found != manager->datas.end()) {
        // Others may still share the entry, for example through `Static_GetVoByName`, so erasing
        // it need not destroy it; the target is let go explicitly.
        found->second->_target = nullptr;
        manager->datas.erase(found);
    }
}

// Every call makes a new copy, but the name is listed once per module. It is listed even when no
// copy could be made, so that `RemoveGroup` also clears the empty entry.
SceneObject* LoadManager::LoadGroup(std::string_view item, LoadGroupType module) {
    LoadManager* manager = Manager();
    if (!manager) return nullptr;
    Add(item);
    SceneObject* copy = Load(item);
    std::vector<std::string>& names = manager->removeModule[module];
    if (std::ranges::find(names, item) == names.end()) names.emplace_back(item);
    return copy;
}

void LoadManager::RemoveGroup(LoadGroupType module) {
    LoadManager* manager = Manager();
    if (!manager) return;
    const auto found = manager->removeModule.find(module);
    if (found == manager->removeModule.end()) return;
    // Copied because erasing the module destroys the list. Only cache entries are dropped
    // afterwards; copies already placed in the scene are not touched.
    const std::vector<std::string> names = found->second;
    manager->removeModule.erase(found);
    for (const std::string& name : names) Remove(name);
}

// An entry built here has the row's details but no assets, and for an unknown name the constructor
// logs the failure.
std::shared_ptr<LoadVo> LoadManager::Static_GetVoByName(std::string_view name) {
    LoadManager* manager = Manager();
    if (!manager) return nullptr;
    if (const auto found = manager->datas.find(name); found != manager->datas.end()) return found->second;
    return std::make_shared<LoadVo>(name);
}

void LoadManager::AddAllAsset() {
    if (!Manager()) return;
    ResourceInfo::GetId("");
    // The ids are gathered first, so that `Add`, which itself goes through `ResourceInfo`, does
    // not run during the walk over `ListDic`.
    std::vector<std::string> ids;
    for (const auto& [id, row] : *ResourceInfo::ListDic) ids.push_back(id);
    for (const std::string& id : ids) Add(id);
}

void LoadManager::AddFolder(std::string_view) {}

void LoadManager::AddFolderCallBack(const CompleteCallBackInfo::AllLoadComplete& onLoadComplete,
                                    const std::vector<std::string>& folders) {
    LoadManager* manager = Manager();
    if (!manager) return;
    std::string key;
    // The names are joined in the given order without a separator: "UI" and "Audio" give
    // "UIAudio", and the reverse order is a different key.
    for (const std::string& folder : folders) key += folder;
    std::vector<CompleteCallBackInfo>& waits = manager->_loadCompletes[key];
    waits.push_back({{}, onLoadComplete});
    const std::vector<std::string> names = waits.back().keyList;
    for (const std::string& name : names) Add(name, key);
}

// Counts down the first wait's names only, and its end releases all waits of the folder. With "a"
// and "b" listed, "a" leaves "b" and returns; "b" empties the list and runs the callbacks. An
// unlisted name changes nothing.
void LoadManager::CompleteCallBack(std::string_view item, std::string_view folder) {
    if (folder.empty()) return;
    LoadManager* manager = Manager();
    if (!manager) return;
    const auto found = manager->_loadCompletes.find(folder);
    if (found == manager->_loadCompletes.end() || found->second.empty()) return;
    std::vector<std::string>& keys = found->second.front().keyList;
    const auto name = std::ranges::find(keys, item);
    if (name == keys.end()) return;
    keys.erase(name);
    if (!keys.empty()) return;
    // Copied and removed before the calls: a callback may register or remove waits for the same
    // folder, which would otherwise change the list being walked.
    const std::vector<CompleteCallBackInfo> waits = found->second;
    RemoveCompleteCallBack(folder);
    for (const CompleteCallBackInfo& wait : waits) wait.MiniCall();
}

void LoadManager::RemoveCompleteCallBack(std::string_view folder) {
    LoadManager* manager = Manager();
    if (!manager) return;
    if (const auto found = manager->_loadCompletes.find(folder); found != manager->_loadCompletes.end())
        manager->_loadCompletes.erase(found);
}

}  // namespace velmora
