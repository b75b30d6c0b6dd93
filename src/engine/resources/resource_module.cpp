/*
 * Gives the rest of the program access to the content store, at once or on a later frame.
 * LoadAsync only queues a request; BeginFrame reads the due ones and calls their callbacks on the
 * calling thread. The Resources functions forward to the running engine's module.
 */
#include "engine/resources/resource_module.h"

#include "engine/base/data_node.h"
#include "engine/base/log.h"

namespace velmora {

void ResourceModule::LoadAsync(std::string address, Loaded done) {
    pending_.push_back({std::move(address), std::move(done), Time::FrameCount()});
}

void ResourceModule::BeginFrame() {
    // Loads asked for during this frame's callbacks wait for the next one.
    std::vector<Pending> due;
    // A load asked for in frame 7 stays while the count is 7 and is due at 8. Due loads leave
    // pending_ before any callback runs, since a callback may add to it.
    std::erase_if(pending_, [&due](Pending& load) {
        if (load.frame >= Time::FrameCount()) return false;
        due.push_back(std::move(load));
        return true;
    });
    for (const Pending& load : due) {
        std::optional<std::string> bytes;
        try {
            bytes = store_.Read(load.address);
        } catch (const ContentError& error) {
            // A failed read leaves bytes empty, and the callback still runs.
            Log::Failure(error.what());
        }
        try {
            load.done(bytes);
        } catch (const std::exception& error) {
            // One throwing callback must not keep the others from finishing.
            Log::Failure(load.address + ": " + error.what());
        }
    }
}

ResourceStore* Resources::Store() {
    if (!Engine::Exists()) return nullptr;
    ResourceModule* module = Engine::Current().Module<ResourceModule>();
    return module ? &module->Store() : nullptr;
}

// Nothing can mean no engine, no module or no such file.
std::optional<std::string> Resources::Read(std::string_view address) {
    const ResourceStore* store = Store();
    return store ? store->Read(address) : std::nullopt;
}

// Without an engine or module the request is dropped and `done` is not called.
void Resources::LoadAsync(std::string address, ResourceModule::Loaded done) {
    if (!Engine::Exists()) return;
    if (ResourceModule* module = Engine::Current().Module<ResourceModule>())
        module->LoadAsync(std::move(address), std::move(done));
}

}  // namespace velmora
