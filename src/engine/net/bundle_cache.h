#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>

#include "engine/net/http_client.h"

namespace velmora {

// Downloaded bundles kept by name and version in one folder. A fetched bundle becomes the current
// version of its name only once it has arrived whole and reads as a zip; until then, and whenever the
// fetch fails, the previous version stays current.
class BundleCache {
public:
    // (true, the bundle's file) or (false, the problem).
    using Callback = std::function<void(bool ok, const std::string& pathOrError)>;

    // Reads the record kept in `folder`, creating the folder when missing. Throws
    // `std::filesystem::filesystem_error` when it cannot be created.
    BundleCache(std::filesystem::path folder, HttpClient& http);
    // Fetches in progress are cancelled without calling back.
    ~BundleCache();
    BundleCache(const BundleCache&) = delete;
    BundleCache& operator=(const BundleCache&) = delete;

    // Calls back from a later `HttpClient::Poll`, at the first one when (name, version) is already
    // current or the request is refused. `name` must be a plain file name, and `version` non-empty
    // and free of control characters.
    void Fetch(const std::string& url, const std::string& name, const std::string& version, Callback callback,
               const HttpOptions& options = {});

    // The current version's file, or an empty path when there is none.
    std::filesystem::path CachedPath(const std::string& name) const;
    // "" when there is none.
    std::string CachedVersion(const std::string& name) const;

private:
    std::filesystem::path FileOf(const std::string& name, const std::string& version) const;
    void Arrived(const std::string& name, const std::string& version, const std::string& url,
                 const HttpResult& result, const Callback& callback);
    void Answer(Callback callback, bool ok, std::string pathOrError);
    void SaveRecord() const;

    std::filesystem::path folder_;
    HttpClient& http_;
    std::map<std::string, std::string> current_;  // name -> version
    std::set<HttpRequestId> waiting_;
};

}  // namespace velmora
