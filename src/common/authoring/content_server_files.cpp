/*
 * Stages what a static content server serves: the zip bundles as they are, and two text files made
 * from the build time and the bundles' digests. The bytes stay in memory until the caller commits
 * the result.
 */
#include "common/authoring/content_server_files.h"

#include <fmt/chrono.h>
#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "common/files/digests.h"
#include "common/text/dictionary_text.h"
#include "engine/base/archive.h"
#include "engine/base/data_node.h"
#include "engine/base/file_io.h"

namespace velmora::authoring {

namespace fs = std::filesystem;

StagedFiles ContentServerFiles(const fs::path& bundles, const fs::path& out, const std::string& buildTime) {
    if (!fs::is_directory(bundles)) throw ContentError(fmt::format("{}: no such folder", bundles.string()));
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(bundles)) {
        if (entry.is_regular_file() && entry.path().extension() == ".zip") found.push_back(entry.path());
    }
    // Directory order is unspecified; sorted, the list comes out the same for the same bundles.
    std::ranges::sort(found);
    if (found.empty()) throw ContentError(fmt::format("{}: no bundles (.zip) in it", bundles.string()));

    StagedFiles files;
    std::string list = buildTime;
    for (const fs::path& path : found) {
        std::string bytes = ReadFile(path);
        // Checked before anything is handed back, so one damaged bundle fails the whole set.
        Archive(bytes, path.string()).Verify();
        StringDictionary line;
        line["id"] = path.filename().string();
        line["md5"] = Commonfun::StringMD5(bytes);
        line["size"] = std::to_string(bytes.size());
        line["version"] = "1";
        list += "\n" + Commonfun::DictionaryToString(line);
        // Moves the bytes away, so the digest and size are taken above.
        files.Add(out / path.filename(), std::move(bytes));
    }
    files.Add(out / "_BuildingTime.txt", buildTime);
    files.Add(out / "AssetBundleVersion.txt", list);
    return files;
}

std::string BuildTimeNow() {
    // Cut to whole seconds so that no fraction is printed.
    const auto now = std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
    return fmt::format("{:%Y-%m-%d %H:%M:%S} UTC", now);
}

}  // namespace velmora::authoring
