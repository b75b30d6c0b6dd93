#pragma once

#include <memory>
#include <string>

#include "content/catalogue/load_manager.h"
#include "engine/scene/delegate.h"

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

// Loads the container at the address and hands it over on a later frame, or null when it failed.
template <class Container>
void LoadAssetAsync(std::string address, Delegate<void(std::shared_ptr<Container>)> completed);

}  // namespace Addressables
}  // namespace velmora
