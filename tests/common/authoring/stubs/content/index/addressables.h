#pragma once

#include <functional>
#include <memory>
#include <string>

#include "content/catalogue/load_manager.h"

namespace velmora {

#ifndef VELMORA_HAS_ADDRESSABLE_BASE
class AddressableBase {
public:
    virtual ~AddressableBase() = default;
};
#endif

struct ResourcePrefabs : AddressableBase {};
struct ResourceSpriteAtlas : AddressableBase {};

namespace Addressables {

// Loads the asset at the address and hands it over on the main thread, or none when it failed.
template <class T>
void LoadAssetAsync(const std::string& address, std::function<void(std::shared_ptr<T>)> completed);

}  // namespace Addressables
}  // namespace velmora
