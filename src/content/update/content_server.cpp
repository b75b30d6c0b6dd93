/*
 * Fetches version lists and bundles from the content server, checks and caches the bundles, and
 * lays them over the built-in content. Requests for the same list or the same bundle bytes are
 * joined, so one answer serves all who asked. Bundle fetches pass through a queue owned by an
 * engine module, and a file is opened only after its check has passed. UseBundles is the last
 * step: it mounts opened bundles and then reads the index containers again. Answers normally come
 * from a later poll, but without web requests the callbacks run inside the call.
 */
#include "content/update/content_server.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <deque>
#include <exception>
#include <filesystem>
#include <map>
#include <vector>

#include "common/files/data_folder.h"
#include "common/files/digests.h"
#include "common/text/sheet_asset.h"
#include "content/catalogue/content_formats.h"
#include "content/catalogue/index_containers.h"
#include "content/catalogue/load_manager.h"
#include "core/log/my_debug.h"
#include "engine/base/bitmap.h"
#include "engine/base/data_node.h"
#include "engine/base/file_io.h"
#include "engine/base/log.h"
#include "engine/host/service_modules.h"
#include "engine/net/bundle_cache.h"
#include "engine/resources/resource_module.h"
#include "engine/scene/engine.h"

namespace velmora::ContentServer {
namespace {

std::shared_ptr<const Archive> OpenBundle(const std::string& path);

// The version lists of this run by address: those answered, and the asks waiting for one.
RunStatic<std::map<std::string, std::string>> answeredLists;
// An address has an entry here just while its request is under way, which is how GetVersionList
// knows whether to send one.
RunStatic<std::map<std::string, std::vector<std::function<void(const std::string&)>>>> listAsks;

// The device's bundles, made on first use, and the fetches waiting for their turn. Asks for the
// same bytes (one id with one listed md5 and size) share one fetch, so that the update screen and
// the file checker never download a bundle twice. As a module it goes before the web requests it
// uses.
class BundleModule final : public EngineModule {
public:
    using Done = std::function<void(std::shared_ptr<const Archive>)>;

    BundleModule(std::filesystem::path folder, HttpClient& http) : cache_(std::move(folder), http) {}
    BundleCache& Cache() { return cache_; }

    void Add(const std::string& url, const std::string& id, int version, const ListedBundle& listed,
             Done done) {
        // The url and version are not in the key, so an ask that joins gets the fetch made under
        // the first ask's url and version. The line breaks keep the three parts apart.
        const std::string key = id + "\n" + listed.md5 + "\n" + std::to_string(listed.size);
        if (const auto sharing = asks_.find(key); sharing != asks_.end()) {
            sharing->second.push_back(std::move(done));
            return;
        }
        // Stored before the fetch can start, because its answer looks up the asks by this key.
        asks_[key].push_back(std::move(done));
        waiting_.push_back({url, id, version, listed, key});
        StartWaiting();
    }

private:
    struct Fetch {
        std::string url;
        std::string id;
        int version = 0;
        ListedBundle listed;
        std::string key;
    };

    // Runs after each new fetch and after each answer. With six fetches added, four start and two
    // wait; the first answer lowers the count to 3 and lets the fifth start.
    void StartWaiting() {
        while (inFlight_ < kDownloadsInFlight && !waiting_.empty()) {
            Fetch fetch = std::move(waiting_.front());
            waiting_.pop_front();
            ++inFlight_;
            HttpOptions options = RequestOptions();
            // Positive here, since FetchBundle turns away bundles without a listed size.
            options.maxBytes = fetch.listed.size;
            cache_.Fetch(
                fetch.url, fetch.id, std::to_string(fetch.version),
                [this, url = fetch.url, key = fetch.key](bool ok, const std::string& pathOrError) {
                    --inFlight_;
                    // The free place is filled first, so opening this bundle and running its
                    // callbacks does not hold up the queue.
                    StartWaiting();
                    // The asks are taken out and the key erased before any callback runs. A
                    // callback that asks for the same bytes then begins a new fetch instead of
                    // growing the list being walked.
                    const std::vector<Done> asks = std::move(asks_[key]);
                    asks_.erase(key);
                    if (!ok) Log::Warning(url + ": " + pathOrError);
                    // Opened once and shared by all the asks. It is null as well when the file
                    // passed its check but cannot be opened now.
                    const std::shared_ptr<const Archive> bundle = ok ? OpenBundle(pathOrError) : nullptr;
                    for (const Done& done : asks) done(bundle);
                },
                options,
                [listed = fetch.listed](const std::filesystem::path& file) {
                    // Runs on another thread, so it holds its own copy of the listed values and
                    // touches no member of the module.
                    return CheckBundle(file, listed);
                },
                // The check holds a kept file to the listed md5 and size: whatever version it is
                // kept under, it is the bundle asked for.
                BundleCache::OtherVersion::ServeWhenItPasses);
        }
    }

    BundleCache cache_;
    std::deque<Fetch> waiting_;
    std::map<std::string, std::vector<Done>> asks_;  // by key, of the fetches waiting or under way
    int inFlight_ = 0;
};

HttpModule* Http() {
    return Engine::Exists() ? Engine::Current().Module<HttpModule>() : nullptr;
}

// Needs a running engine when the data folder is empty; Bundles makes sure of that by asking for
// Http first.
std::filesystem::path BundleFolder() {
    const std::string& data = DataFolder::Path();
    const std::filesystem::path base =
        data.empty() ? Engine::Current().Settings().dataFolder : std::filesystem::path(data);
    return base / "bundles";
}

// Used for md5 texts, whose hex letters may come in either case. The casts are needed because
// tolower is undefined for negative char values.
bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// Throws a `ContentError` when the entry would not load: texts must parse, pictures decode. The
// rest (meshes, sounds, fonts) is held to the zip's own checksums.
void CheckEntry(const std::string& name, const std::string& bytes) {
    if (name.ends_with(".png")) {
        DecodeImage(bytes, name);
    } else if (name.ends_with(ContentFiles::kAssetExtension) && bytes.starts_with("%YAML")) {
        // This test has to come before the general one below, which would also take these assets
        // and read them as plain YAML.
        ReadSheetAsset(bytes, name);
    } else if (name.ends_with(".yaml") || name.ends_with(ContentFiles::kAssetExtension)) {
        DataNode::Parse(bytes, name);
    }
}

// Null without web requests, or when the folder cannot be made (logged).
BundleModule* Bundles() {
    HttpModule* http = Http();
    if (!http) return nullptr;
    Engine& engine = Engine::Current();
    // A failed creation is not remembered, so the next call tries to make the folder again.
    if (BundleModule* module = engine.Module<BundleModule>()) return module;
    try {
        return &engine.AddModule(std::make_unique<BundleModule>(BundleFolder(), http->Client()));
    } catch (const std::filesystem::filesystem_error& error) {
        Log::Error(std::string("No folder for downloaded bundles: ") + error.what());
        return nullptr;
    }
}

// Checked when it was fetched: entries are read from the file as they are asked for.
std::shared_ptr<const Archive> OpenBundle(const std::string& path) {
    try {
        return std::make_shared<Archive>(std::filesystem::path(path));
    } catch (const std::exception& error) {
        Log::Warning(std::string("A downloaded bundle cannot be read: ") + error.what());
        return nullptr;
    }
}

// A bundle's container that cannot be read gives way to the built-in one.
void UseBuiltInContainer(const ResourceStore& store, LoadManager& manager, const std::string& group,
                         const std::string& address, const ContentError& error) {
    // With no bundle mounted the unreadable container is itself the built-in one, and there is
    // nothing to fall back on.
    if (!store.HasBundles()) return Log::Failure(error.what());
    const ResourceStore::BuiltInOnly builtIn(store);
    try {
        const std::optional<std::string> bytes = store.Read(address);
        if (!bytes) {
            // Only the bundle had this group. An entry left from an earlier fill is removed so
            // that it does not outlive its content.
            manager.m_abIndex.erase(group);
            return Log::Warning(
                fmt::format("{}; the downloaded bundle's group {} is left out", error.what(), group));
        }
        manager.m_abIndex[group] = ReadIndexContainer(*bytes, group, address);
        Log::Warning(fmt::format("{}; the built-in one is used", error.what()));
    } catch (const ContentError& builtInError) {
        // Both containers are unreadable, and the group's entry in the table stays as it was.
        Log::Failure(builtInError.what());
    }
}

}  // namespace

HttpOptions RequestOptions() {
    HttpOptions options;
    options.stallSeconds = *StallSeconds;
    return options;
}

bool IsBuildTime(std::string_view text) {
    constexpr size_t kLongest = 64;
    if (text.empty() || text.size() > kLongest) return false;
    // Bytes from 0x80 up pass, so UTF-8 text beyond ASCII is accepted; the limit of 64 therefore
    // counts bytes, not letters.
    return std::ranges::none_of(text, [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte < 0x20 || byte == 0x7f || c == '<' || c == '>';
    });
}

// Slashes are dropped on both sides of the joint: "a//" and "/b" give "a/b". An empty base gives
// "/b".
std::string PathJoin(std::string_view base, std::string_view file) {
    std::string joined(base);
    while (!joined.empty() && joined.back() == '/') joined.pop_back();
    while (!file.empty() && file.front() == '/') file.remove_prefix(1);
    return joined + "/" + std::string(file);
}

bool IsPlainBundleId(std::string_view id) {
    // Together with the ban on slashes below, this rules out "..", so an id cannot lead out of the
    // folder it is joined to.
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
    HttpOptions options = RequestOptions();
    options.maxBytes = kLargestText;
    http->Client().Get(url, options, [done = std::move(done)](const HttpResult& result) {
        // The body of an error page is no answer.
        done(result.ok ? result.body : std::string());
    });
}

void GetVersionList(const std::string& url, std::function<void(const std::string&)> done) {
    if (const auto answered = answeredLists->find(url); answered != answeredLists->end()) {
        HttpModule* http = Http();
        if (!http) return done(answered->second);
        // Put off to a later poll, so that the caller's code after the ask runs before the
        // callback, just as with a real request.
        http->Client().Later([text = answered->second, done = std::move(done)] { done(text); });
        return;
    }
    // Must be read before the next line, which creates the entry.
    const bool asked = listAsks->contains(url);
    (*listAsks)[url].push_back(std::move(done));
    if (asked) return;
    GetText(url, [url](const std::string& text) {
        // Emptied before the callbacks run, so one of them may ask for the same list again: it
        // finds the stored text or starts a new request.
        const std::vector<std::function<void(const std::string&)>> asks = std::move((*listAsks)[url]);
        listAsks->erase(url);
        if (!text.empty()) (*answeredLists)[url] = text;
        for (const auto& ask : asks) ask(text);
    });
}

// The cheap tests come first: a wrong size is found without hashing, and a wrong md5 without
// unpacking. Whatever a step throws becomes the returned problem, so only a file that passes them
// all gives "".
std::string CheckBundle(const std::filesystem::path& path, const ListedBundle& listed) {
    try {
        const auto size = static_cast<int64_t>(std::filesystem::file_size(path));
        if (size != listed.size) return fmt::format("{} bytes where the list says {}", size, listed.size);
        const std::string md5 = Commonfun::FileMD5(path.string());
        if (!EqualsIgnoringCase(md5, listed.md5))
            return fmt::format("md5 {} where the list says \"{}\"", md5, listed.md5);
        const Archive archive(path);
        archive.Verify();
        for (const std::string& name : archive.Names()) CheckEntry(name, archive.Read(name));
        return "";
    } catch (const std::exception& error) {
        return error.what();
    }
}

void FetchBundle(const std::string& url, const std::string& id, int version, const ListedBundle& listed,
                 std::function<void(std::shared_ptr<const Archive>)> done) {
    HttpModule* http = Http();
    // The one refusal that calls back at once, as there is no client to put it off with.
    if (!http) return done(nullptr);
    BundleModule* bundles = Bundles();
    // Without a listed size there is no bound on the download, and nothing could match it.
    if (!bundles || listed.size <= 0) {
        if (bundles)
            Log::Warning(fmt::format("{}: the list gives bundle {} no size; it is not fetched", url, id));
        http->Client().Later([done = std::move(done)] { done(nullptr); });
        return;
    }
    bundles->Add(url, id, version, listed, std::move(done));
}

std::shared_ptr<const Archive> CachedBundle(const std::string& id) {
    BundleModule* bundles = Bundles();
    // Bundles creates the module if need be, so this works before anything was fetched in this
    // run. The id is tested before it reaches the cache.
    if (!bundles || !IsPlainBundleId(id)) return nullptr;
    const std::filesystem::path path = bundles->Cache().CachedPath(id);
    return path.empty() ? nullptr : OpenBundle(path.string());
}

void UseBundles(const std::vector<std::pair<std::string, std::shared_ptr<const Archive>>>& bundles) {
    ResourceStore* store = Resources::Store();
    LoadManager* manager = LoadManager::Manager();
    if (!store || !manager) return;
    for (const auto& [id, bundle] : bundles) {
        // A null bundle is a failed download and is passed over. All mounts come before the
        // listing below, so that groups only a bundle brings are listed too.
        if (bundle) store->MountArchive(id, bundle);
    }
    const std::string prefix(ContentFiles::kIndexFolder);
    for (const std::string& address : store->List(prefix)) {
        if (!address.ends_with(ContentFiles::kAssetExtension)) continue;
        // The group is what stands between the folder prefix and the extension: the prefix, "shop"
        // and the extension give "shop". Names with a further "/" lie in subfolders and are
        // skipped.
        std::string group = address.substr(prefix.size());
        group.resize(group.size() - ContentFiles::kAssetExtension.size());
        if (group.find('/') != std::string::npos) continue;
        try {
            const std::optional<std::string> bytes = store->Read(address);
            if (!bytes) continue;
            manager->m_abIndex[group] = ReadIndexContainer(*bytes, group, address);
        } catch (const ContentError& error) {
            // Handled inside the loop, so one unreadable container does not keep the remaining
            // groups from being filled.
            UseBuiltInContainer(*store, *manager, group, address, error);
        }
    }
}

}  // namespace velmora::ContentServer
