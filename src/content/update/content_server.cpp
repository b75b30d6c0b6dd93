#include "content/update/content_server.h"

#include <cctype>
#include <exception>
#include <filesystem>

#include "common/files/data_folder.h"
#include "content/catalogue/content_formats.h"
#include "content/catalogue/index_containers.h"
#include "content/catalogue/load_manager.h"
#include "core/log/my_debug.h"
#include "engine/base/data_node.h"
#include "engine/base/file_io.h"
#include "engine/base/log.h"
#include "engine/host/service_modules.h"
#include "engine/net/bundle_cache.h"
#include "engine/resources/resource_module.h"
#include "engine/scene/engine.h"

namespace velmora::ContentServer {
namespace {

// The device's bundles, made on first use. As a module it goes before the web requests it uses.
class BundleModule final : public EngineModule {
public:
    BundleModule(std::filesystem::path folder, HttpClient& http) : cache_(std::move(folder), http) {}
    BundleCache& Cache() { return cache_; }

private:
    BundleCache cache_;
};

HttpModule* Http() {
    return Engine::Exists() ? Engine::Current().Module<HttpModule>() : nullptr;
}

std::filesystem::path BundleFolder() {
    const std::string& data = DataFolder::Path();
    const std::filesystem::path base =
        data.empty() ? Engine::Current().Settings().dataFolder : std::filesystem::path(data);
    return base / "bundles";
}

// Null without web requests, or when the folder cannot be made (logged).
BundleCache* Bundles() {
    HttpModule* http = Http();
    if (!http) return nullptr;
    Engine& engine = Engine::Current();
    if (BundleModule* module = engine.Module<BundleModule>()) return &module->Cache();
    try {
        return &engine.AddModule(std::make_unique<BundleModule>(BundleFolder(), http->Client())).Cache();
    } catch (const std::filesystem::filesystem_error& error) {
        Log::Error(std::string("No folder for downloaded bundles: ") + error.what());
        return nullptr;
    }
}

std::shared_ptr<const Archive> OpenBundle(const std::string& path) {
    try {
        auto archive = std::make_shared<Archive>(ReadFile(path), path);
        archive->Verify();
        return archive;
    } catch (const std::exception& error) {
        Log::Warning(std::string("A downloaded bundle cannot be read: ") + error.what());
        return nullptr;
    }
}

}  // namespace

HttpOptions RequestOptions() {
    HttpOptions options;
    options.stallSeconds = *StallSeconds;
    return options;
}

std::string PathJoin(std::string_view base, std::string_view file) {
    std::string joined(base);
    while (!joined.empty() && joined.back() == '/') joined.pop_back();
    while (!file.empty() && file.front() == '/') file.remove_prefix(1);
    return joined + "/" + std::string(file);
}

bool IsPlainBundleId(std::string_view id) {
    if (id.empty() || id.front() == '.') return false;
    for (const char c : id) {
        const bool plain = std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '_' || c == '-';
        if (!plain) return false;
    }
    return true;
}

void GetText(const std::string& url, std::function<void(const std::string&)> done) {
    HttpModule* http = Http();
    if (!http) return done("");
    http->Client().Get(url, RequestOptions(), [done = std::move(done)](const HttpResult& result) {
        // The body of an error page is no answer.
        done(result.ok ? result.body : std::string());
    });
}

void FetchBundle(const std::string& url, const std::string& id, int version,
                 std::function<void(std::shared_ptr<const Archive>)> done) {
    BundleCache* cache = Bundles();
    if (!cache) {
        HttpModule* http = Http();
        if (!http) return done(nullptr);
        http->Client().Later([done = std::move(done)] { done(nullptr); });
        return;
    }
    cache->Fetch(
        url, id, std::to_string(version),
        [url, done = std::move(done)](bool ok, const std::string& pathOrError) {
            if (!ok) {
                Log::Warning(url + ": " + pathOrError);
                return done(nullptr);
            }
            done(OpenBundle(pathOrError));
        },
        RequestOptions());
}

std::shared_ptr<const Archive> CachedBundle(const std::string& id) {
    BundleCache* cache = Bundles();
    if (!cache || !IsPlainBundleId(id)) return nullptr;
    const std::filesystem::path path = cache->CachedPath(id);
    return path.empty() ? nullptr : OpenBundle(path.string());
}

void UseBundles(const std::vector<std::pair<std::string, std::shared_ptr<const Archive>>>& bundles) {
    ResourceStore* store = Resources::Store();
    LoadManager* manager = LoadManager::Manager();
    if (!store || !manager) return;
    for (const auto& [id, bundle] : bundles) {
        if (bundle) store->MountArchive(id, bundle);
    }
    const std::string prefix(ContentFiles::kIndexFolder);
    for (const std::string& address : store->List(prefix)) {
        if (!address.ends_with(ContentFiles::kAssetExtension)) continue;
        std::string group = address.substr(prefix.size());
        group.resize(group.size() - ContentFiles::kAssetExtension.size());
        if (group.find('/') != std::string::npos) continue;
        try {
            const std::optional<std::string> bytes = store->Read(address);
            if (!bytes) continue;
            manager->m_abIndex[group] = ReadIndexContainer(*bytes, group, address);
        } catch (const ContentError& error) {
            Log::Failure(error.what());
        }
    }
}

}  // namespace velmora::ContentServer
