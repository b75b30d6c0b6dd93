#pragma once

#include <memory>
#include <string>

#include "content/catalogue/index_containers.h"
#include "engine/base/log.h"
#include "engine/scene/delegate.h"

// Asynchronous loads of index containers by address, as the generated group loaders ask for them.
namespace velmora::Addressables {

using ContainerLoaded = Delegate<void(std::shared_ptr<AddressableBase>)>;

// Hands `completed` the container at `address` on a later frame, named after the file, or null
// when there is no such file or it is damaged (logged as a failure). Without a running engine
// nothing is read and `completed` never runs.
void LoadContainerAsync(std::string address, ContainerLoaded completed);

// The same for a container of class `Container`; one of another class is a failure, handed over as
// null.
template <class Container>
void LoadAssetAsync(std::string address, Delegate<void(std::shared_ptr<Container>)> completed) {
    LoadContainerAsync(address, [address, completed](std::shared_ptr<AddressableBase> container) {
        std::shared_ptr<Container> typed = std::dynamic_pointer_cast<Container>(container);
        if (container && !typed) Log::Failure(address + ": a container of another class");
        completed(std::move(typed));
    });
}

}  // namespace velmora::Addressables
