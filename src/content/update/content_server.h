#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/archive.h"
#include "engine/base/run_static.h"
#include "engine/net/http_client.h"

// What the update screen and the file checker share: the road to the content server and to the
// bundles kept on this device, and the step that puts downloaded bundles in front of the built-in
// content.
namespace velmora::ContentServer {

// A request that receives nothing for this long counts as unanswered; one that keeps receiving,
// however slowly, is never cut off.
inline RunStatic<double> StallSeconds{10};

// Bundle downloads in flight at once; the others wait their turn.
inline constexpr int kDownloadsInFlight = 4;
// The most that a text answer (the build time, the version list) may hold.
inline constexpr int64_t kLargestText = int64_t{4} << 20;

// The options of every request to the content server.
HttpOptions RequestOptions();

// Whether a build time reads as one: a single line of at most 64 printable characters, not markup
// (a server's error page that came with status 200 is no build time).
bool IsBuildTime(std::string_view text);

// `base` and `file` joined with one "/" between them.
std::string PathJoin(std::string_view base, std::string_view file);

// A bundle id that can name a file of its own and the last part of an address: letters, digits,
// ".", "_" and "-", not beginning with ".".
bool IsPlainBundleId(std::string_view id);

// Hands `done` the body of a successful GET, or an empty text for anything else. Without web
// requests in the engine, `done` gets the empty text at once.
void GetText(const std::string& url, std::function<void(const std::string&)> done);

// The version list at `url`, fetched once a run as `GetText` does: a later ask, or one made while
// the first is under way, gets the same text from a later poll. An ask that got nothing leaves the
// next one to fetch again.
void GetVersionList(const std::string& url, std::function<void(const std::string&)> done);

// What a version list says of one bundle.
struct ListedBundle {
    std::string md5;
    int64_t size = 0;
};

// The bundle `id` at `url` under cache version `version`: from the device's cache when it holds
// that version, else downloaded, a few at a time (`kDownloadsInFlight`). A download stops when it
// passes the listed size. `done` gets the opened bundle, or null when the download failed or the
// bundle fails its check: its bytes must have the listed md5 and size, it must be a whole zip that
// expands to no more than `Archive::kLargestExpanded`, and its texts and pictures must load. The
// check runs on another thread. A bundle that fails it is not kept (the cache keeps the version it
// had, or drops a kept one that fails).
void FetchBundle(const std::string& url, const std::string& id, int version, const ListedBundle& listed,
                 std::function<void(std::shared_ptr<const Archive>)> done);

// "" when the bundle file at `path` may be kept, else the problem: see `FetchBundle`.
std::string CheckBundle(const std::filesystem::path& path, const ListedBundle& listed);

// The version of bundle `id` that the device's cache holds now, opened; null when there is none.
std::shared_ptr<const Archive> CachedBundle(const std::string& id);

// Mounts each (id, bundle) over the built-in content and then fills the loader's preloaded index
// table with the container of every group there is: a bundle's where it brings one, else the
// built-in one. A bundle's container that cannot be read gives way to the built-in one, with one
// log line.
void UseBundles(const std::vector<std::pair<std::string, std::shared_ptr<const Archive>>>& bundles);

}  // namespace velmora::ContentServer
