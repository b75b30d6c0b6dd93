#include "content/catalogue/load_addressables.h"

#include <array>
#include <memory>

#include "content/catalogue/content_formats.h"
#include "content/catalogue/index_containers.h"
#include "content/catalogue/load_manager.h"
#include "content/catalogue/resource_info.h"
#include "core/log/my_debug.h"
#include "engine/base/log.h"
#include "engine/resources/resource_module.h"
#include "engine/scene/fields.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"

namespace velmora {
namespace {

using Check = bool (*)(const AddressableBase&);

template <class Container>
bool IsA(const AddressableBase& container) {
    return dynamic_cast<const Container*>(&container) != nullptr;
}

struct Group {
    std::string_view name;
    Check isExpectedClass;
};

constexpr std::array<Group, 20> kGroups = {{
    {"AnimationClip", &IsA<ResourceAnimationClip>},
    {"AudioClip", &IsA<ResourceAudioClip>},
    {"Font", &IsA<ResourceFont>},
    {"MaterialsItemMatMat18", &IsA<ResourceMaterials>},
    {"MaterialsSpine", &IsA<ResourceMaterials>},
    {"Materials", &IsA<ResourceMaterials>},
    {"PrefabsAnimation", &IsA<ResourcePrefabs>},
    {"PrefabsEffect", &IsA<ResourcePrefabs>},
    {"PrefabsItem", &IsA<ResourcePrefabs>},
    {"PrefabsPanel", &IsA<ResourcePrefabs>},
    {"PrefabsRoller", &IsA<ResourcePrefabs>},
    {"PrefabsSpine", &IsA<ResourcePrefabs>},
    {"Prefabs", &IsA<ResourcePrefabs>},
    {"ScriptableObjectAudio", &IsA<ResourceScriptableObject>},
    {"ScriptableObjectExcel", &IsA<ResourceScriptableObject>},
    {"ScriptableObject", &IsA<ResourceScriptableObject>},
    {"SkeletonDataAsset", &IsA<ResourceSkeletonDataAsset>},
    {"SpriteUI", &IsA<ResourceSprite>},
    {"Sprite", &IsA<ResourceSprite>},
    {"SpriteAtlasMain", &IsA<ResourceSpriteAtlas>},
}};

constexpr Group kPanelGroup = kGroups[9];

// The container in `bytes`, or null when there are none or they are not a container of the
// group's class (a damaged file is reported as such).
std::shared_ptr<AddressableBase> Parse(const Group& group, const std::optional<std::string>& bytes) {
    if (!bytes) return nullptr;
    try {
        std::shared_ptr<AddressableBase> container =
            ReadIndexContainer(*bytes, std::string(group.name), ContentFiles::GroupFile(group.name));
        if (group.isExpectedClass(*container)) return container;
        Log::Failure(ContentFiles::GroupFile(group.name) + ": a container of another class");
    } catch (const ContentError& error) {
        Log::Failure(error.what());
    }
    return nullptr;
}

void Store(const Group& group, std::shared_ptr<AddressableBase> container) {
    if (LoadManager* manager = LoadManager::Manager())
        manager->m_abIndex[std::string(group.name)] = std::move(container);
}

void StartCounted(const Group& group) {
    MyDebug::LogCyan("LoadAddressables" + TextForm(static_cast<float>(Time::UnscaledNow())));
    ++*LoadAddressables::count;
    Resources::LoadAsync(ContentFiles::GroupFile(group.name), [&group](
                                                                  const std::optional<std::string>& bytes) {
        Store(group, Parse(group, bytes));
        ++*LoadAddressables::Finishcount;
        MyDebug::LogCyan("LoadAddressables Finishcount = " + std::to_string(*LoadAddressables::Finishcount) +
                         "   time = " + TextForm(static_cast<float>(Time::UnscaledNow())) + " ");
        if (*LoadAddressables::count == *LoadAddressables::Finishcount && *LoadAddressables::fun) {
            const Delegate<void()> action = *LoadAddressables::fun;
            action();
        }
    });
}

}  // namespace

void LoadAddressables::Load(const Delegate<void()>& action) {
    fun = action;
    for (const Group& group : kGroups) StartCounted(group);
}

void LoadAddressables1::Load() {
    Resources::LoadAsync(
        ContentFiles::GroupFile(kPanelGroup.name),
        [](const std::optional<std::string>& bytes) { Store(kPanelGroup, Parse(kPanelGroup, bytes)); });
}

void AsynchAddressables::Describe(TypeBuilder<AsynchAddressables>& type) {
    type.Field("newScene", &AsynchAddressables::newScene).Handler("Finish", &AsynchAddressables::Finish);
}

void AsynchAddressables::OnStart() {
    MyDebug::isLog = true;
    ResourceLoadType::m_type = static_cast<int>(LoadMode::Addressable);
}

void AsynchAddressables::Finish() {
    MyDebug::LogCyan("异步加载完成");
    MyDebug::isLog = false;
    World::Current().LoadScene(newScene);
}

}  // namespace velmora
