/*
 * Starts the asynchronous preload of the groups' index containers and, in the start scene,
 * switches the catalogue over to them. Control passes from `OnStart` through the group loaders
 * back to `Finish`, which changes scene.
 */
#include "content/catalogue/load_addressables.h"

#include <memory>

#include "content/catalogue/content_formats.h"
#include "content/catalogue/index_containers.h"
#include "content/catalogue/load_manager.h"
#include "content/catalogue/resource_info.h"
#include "content/index/addressables.h"
#include "core/log/my_debug.h"
#include "engine/scene/fields.h"
#include "engine/scene/world.h"

namespace velmora {
namespace {

constexpr const char* kPanelGroup = "PrefabsPanel";

}  // namespace

void LoadAddressables::Load(const Delegate<void()>& callback) {
    // Stored before the first loader starts, so that a load completing at once already finds it.
    fun = callback;
    for (void (*const start)() : kGroupLoaders) start();
}

void LoadAddressables1::Load() {
    Addressables::LoadAssetAsync<ResourcePrefabs>(
        ContentFiles::GroupFile(kPanelGroup), [](std::shared_ptr<ResourcePrefabs> container) {
            // Looked up when the load completes, not when it starts: if the world is gone by then,
            // the container is dropped.
            if (LoadManager* manager = LoadManager::Manager())
                manager->m_abIndex[kPanelGroup] = std::move(container);
        });
}

void AsynchAddressables::Describe(TypeBuilder<AsynchAddressables>& type) {
    type.Field("newScene", &AsynchAddressables::newScene).Handler("Finish", &AsynchAddressables::Finish);
}

void AsynchAddressables::OnStart() {
    MyDebug::isLog = true;
    // From here on `LoadManager` looks for containers in `m_abIndex`; a name requested before its
    // group has arrived is cached empty.
    ResourceLoadType::m_type = static_cast<int>(LoadMode::Addressable);
    LoadAddressables::Load(Delegate<void()>(this, &AsynchAddressables::Finish));
}

void AsynchAddressables::Finish() {
    MyDebug::LogCyan("异步加载完成");
    MyDebug::isLog = false;
    World::Current().LoadScene(newScene);
}

}  // namespace velmora
