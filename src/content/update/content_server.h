#pragma once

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

// The options of every request to the content server.
HttpOptions RequestOptions();

// `base` and `file` joined with one "/" between them.
std::string PathJoin(std::string_view base, std::string_view file);

// A bundle id that can name a file of its own and the last part of an address: letters, digits,
// ".", "_" and "-", not beginning with ".".
bool IsPlainBundleId(std::string_view id);

// Hands `done` the body of a successful GET, or an empty text for anything else. Without web
// requests in the engine, `done` gets the empty text at once.
void GetText(const std::string& url, std::function<void(const std::string&)> done);

// The bundle `id` at `url` under cache version `version`: from the device's cache when it holds
// that version, else downloaded. `done` gets the opened bundle, or null when the download failed or
// the bundle is not a whole, readable zip (the cache then keeps the version it had).
void FetchBundle(const std::string& url, const std::string& id, int version,
                 std::function<void(std::shared_ptr<const Archive>)> done);

// The version of bundle `id` that the device's cache holds now, opened; null when there is none.
std::shared_ptr<const Archive> CachedBundle(const std::string& id);

// Mounts each (id, bundle) over the built-in content and then fills the loader's preloaded index
// table with the container of every group there is: a bundle's where it brings one, else the
// built-in one. A container that cannot be read is logged and left out.
void UseBundles(const std::vector<std::pair<std::string, std::shared_ptr<const Archive>>>& bundles);

}  // namespace velmora::ContentServer
