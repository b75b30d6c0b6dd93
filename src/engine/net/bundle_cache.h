#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>

#include "engine/net/http_client.h"

namespace velmora {

// Downloaded bundles kept by name and version in one folder. A fetched bundle becomes the current
// version of its name only once it has arrived whole and passes its check (by default: it reads as a
// zip); until then, and whenever the fetch fails, the previous version stays current. Checks run on
// a thread of their own, so that the frames go on meanwhile.
class BundleCache {
public:
    // (true, the bundle's file) or (false, the problem).
    using Callback = std::function<void(bool ok, const std::string& pathOrError)>;
    // "" when the file at the path may be kept, else the problem. It runs on another thread.
    using Check = std::function<std::string(const std::filesystem::path&)>;
    // What a fetch does when the current version of its name is another one. With a check that
    // tells the very bytes asked for, the current file can serve whatever version it is kept under:
    // it is handed over when it passes (and stays current under its own version), and downloaded
    // anew otherwise, the current one staying until the new one has arrived.
    enum class OtherVersion { Download, ServeWhenItPasses };

    // Reads the record kept in `folder`, creating the folder when missing. Throws
    // `std::filesystem::filesystem_error` when it cannot be created.
    BundleCache(std::filesystem::path folder, HttpClient& http);
    // Fetches in progress are cancelled without calling back.
    ~BundleCache();
    BundleCache(const BundleCache&) = delete;
    BundleCache& operator=(const BundleCache&) = delete;

    // Calls back from a later `HttpClient::Poll`, at the first one when the request is refused.
    // `name` must be a plain file name, and `version` non-empty and free of control characters.
    // When (name, version) is already current, `check` is run on it again: one that fails is
    // dropped, so that a damaged file is never handed out twice.
    void Fetch(const std::string& url, const std::string& name, const std::string& version, Callback callback,
               const HttpOptions& options = {}, Check check = {},
               OtherVersion otherVersion = OtherVersion::Download);

    // The current version's file, or an empty path when there is none.
    std::filesystem::path CachedPath(const std::string& name) const;
    // "" when there is none.
    std::string CachedVersion(const std::string& name) const;

private:
    void Download(const std::string& url, const std::string& name, const std::string& version,
                  Callback callback, const HttpOptions& options, Check check);
    std::filesystem::path FileOf(const std::string& name, const std::string& version) const;
    void Arrived(const std::string& name, const std::string& version, const std::string& url,
                 const Callback& callback, const std::string& problem);
    // Runs `check` on `file` on another thread and hands `then` its verdict from a later poll.
    void CheckThen(const Check& check, const std::filesystem::path& file,
                   std::function<void(std::string problem)> then);
    void Forget(const std::string& name);
    void Answer(Callback callback, bool ok, std::string pathOrError);
    void SaveRecord() const;

    std::filesystem::path folder_;
    HttpClient& http_;
    std::map<std::string, std::string> current_;  // name -> version
    std::set<HttpRequestId> waiting_;
};

}  // namespace velmora
