/*
 * Turns the bytes of an asynchronous read into an index container, catching content errors inside
 * the callback so that the receiver gets null for them.
 */
#include "content/index/addressables.h"

#include <optional>

#include "content/catalogue/content_formats.h"
#include "engine/base/data_node.h"
#include "engine/resources/resource_module.h"

namespace velmora::Addressables {
namespace {

// "AbIndex/PrefabsPanel.asset" gives "PrefabsPanel", the container's asset name.
std::string AssetName(const std::string& address) {
    // Without a slash find_last_of gives npos, and npos + 1 wraps to 0, so the whole address is
    // kept.
    std::string name = address.substr(address.find_last_of('/') + 1);
    if (name.ends_with(ContentFiles::kAssetExtension))
        name.resize(name.size() - ContentFiles::kAssetExtension.size());
    return name;
}

}  // namespace

void LoadContainerAsync(std::string address, ContainerLoaded completed) {
    // The lambda holds copies, since this function has returned when the bytes arrive.
    Resources::LoadAsync(address, [address, completed](const std::optional<std::string>& bytes) {
        std::shared_ptr<AddressableBase> container;
        if (bytes) {
            try {
                container = ReadIndexContainer(*bytes, AssetName(address), address);
            } catch (const ContentError& error) {
                Log::Failure(error.what());
            }
        }
        // Outside the try, so an error thrown by the receiver is not logged as a damaged
        // container.
        completed(std::move(container));
    });
}

}  // namespace velmora::Addressables
