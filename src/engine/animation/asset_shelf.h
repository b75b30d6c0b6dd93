#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/base/run_static.h"

namespace velmora {

// Shared, read-only assets of one kind by name: those added directly (tests, generated content) come
// first, then the resolver that the asset layer installs. Both go with each new engine.
template <class T>
class AssetShelf {
public:
    using Resolver = std::function<std::shared_ptr<const T>(std::string_view name)>;

    static void SetResolver(Resolver resolver) { *resolver_ = std::move(resolver); }
    static void Add(std::shared_ptr<const T> asset) {
        std::string name = asset->name;
        (*added_)[std::move(name)] = std::move(asset);
    }
    // Null when nobody knows the name. A resolved asset is kept for the run.
    static std::shared_ptr<const T> Find(std::string_view name) {
        if (const auto found = added_->find(name); found != added_->end()) return found->second;
        if (!*resolver_) return nullptr;
        std::shared_ptr<const T> resolved = (*resolver_)(name);
        if (resolved) (*added_)[std::string(name)] = resolved;
        return resolved;
    }

private:
    static inline RunStatic<Resolver> resolver_;
    static inline RunStatic<std::map<std::string, std::shared_ptr<const T>, std::less<>>> added_;
};

}  // namespace velmora
