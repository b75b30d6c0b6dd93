#pragma once

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace velmora::authoring {

struct ContentBuildOptions {
    std::filesystem::path assets;     // the source tree (asset_tree.h)
    std::filesystem::path out;        // the built-in content folder, with bundles/ and the manifest
    std::filesystem::path generated;  // generated C++ headers
    int jobs = 0;                     // threads; 0 for one a core
};

struct ContentBuildReport {
    size_t steps = 0;
    std::vector<std::string> rebuilt;  // the labels of the steps that ran, in step order
};

// Builds the content of `assets` into `out` (the catalogue, the loader's settings, the developer
// settings, one index container a group under AbIndex/, the payloads, and one zip a group under
// bundles/) and the generated headers into `generated`. Only steps whose inputs changed since the
// last build run; progress lines go to `progress`. Nothing is written unless every step succeeds:
// a `ContentError` naming file and line leaves both folders as they were.
ContentBuildReport BuildContent(const ContentBuildOptions& options, std::ostream& progress);

}  // namespace velmora::authoring
