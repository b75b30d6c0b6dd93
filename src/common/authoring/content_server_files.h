#pragma once

#include <filesystem>
#include <string>

#include "common/authoring/staged_files.h"

namespace velmora::authoring {

// The files of a content server that any static web server can serve from `out`: every zip bundle
// of `bundles` under its own name, "_BuildingTime.txt" holding `buildTime`, and
// "AssetBundleVersion.txt": `buildTime` as its header, then one line a bundle (id, md5 of its bytes,
// size, version 1). Throws a `ContentError` for a bundle that is not a readable zip, and
// std::filesystem::filesystem_error for a folder that cannot be read.
StagedFiles ContentServerFiles(const std::filesystem::path& bundles, const std::filesystem::path& out,
                               const std::string& buildTime);

// The moment now, as the build time of a bundle set: "2026-12-29 14:50:00 UTC".
std::string BuildTimeNow();

}  // namespace velmora::authoring
