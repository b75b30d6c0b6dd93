#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/resources/resource_store.h"
#include "engine/scene/delegate.h"
#include "engine/scene/engine.h"

namespace velmora {

// The engine's content files, and loads by address that finish on a later frame, as a phone's
// asynchronous loads do.
class ResourceModule final : public EngineModule {
public:
    using Loaded = Delegate<void(const std::optional<std::string>&)>;

    ResourceStore& Store() { return store_; }
    // `done` gets the bytes, or nothing when no file has the address, at the start of the next frame.
    void LoadAsync(std::string address, Loaded done);
    void BeginFrame() override;

private:
    struct Pending {
        std::string address;
        Loaded done;
        int64_t frame = 0;
    };

    ResourceStore store_;
    std::vector<Pending> pending_;
};

namespace Resources {

// The running engine's store; null without a resource module.
ResourceStore* Store();
std::optional<std::string> Read(std::string_view address);
void LoadAsync(std::string address, ResourceModule::Loaded done);

}  // namespace Resources
}  // namespace velmora
