/*
 * Keeps the record that lets a build skip unchanged steps, as tab-separated lines: one `tool`
 * line, then a `step` line for each step followed by its `out` lines. `WriteManifest` and
 * `ReadManifest` must agree on this form, and a mismatch in the `tool` line discards the whole
 * record.
 */
#include "common/authoring/build/build_manifest.h"

#include <fmt/core.h>

#include <sstream>
#include <system_error>

#include "common/files/digests.h"
#include "engine/base/file_io.h"

namespace velmora::authoring {

namespace fs = std::filesystem;

namespace {

// The program that baked a build: another one may bake the same sources differently, so its outputs
// count for nothing.
std::string ToolDigest() {
    // Hashes the bytes of the running executable, so the digest follows its content rather than
    // its path.
    std::error_code error;
    const fs::path program = fs::read_symlink("/proc/self/exe", error);
    return error ? std::string("unknown") : Commonfun::StringMD5(ReadFile(program));
}

}  // namespace

std::string DigestOf(std::initializer_list<std::string_view> parts) {
    std::string joined;
    // The length before each part keeps the borders apart: "ab", "c" joins to `2:ab1:c`, but "a",
    // "bc" to `1:a2:bc`.
    for (const std::string_view part : parts) {
        joined += std::to_string(part.size());
        joined += ':';
        joined += part;
    }
    return Commonfun::StringMD5(joined);
}

Manifest ReadManifest(const fs::path& file) {
    Manifest manifest;
    std::error_code error;
    if (!fs::is_regular_file(file, error)) return manifest;
    std::istringstream lines(ReadFile(file));
    std::string line;
    ManifestStep* step = nullptr;
    if (!std::getline(lines, line) || line != "tool\t" + ToolDigest()) return manifest;
    while (std::getline(lines, line)) {
        std::vector<std::string> cells;
        size_t start = 0;
        for (size_t tab; (tab = line.find('\t', start)) != std::string::npos; start = tab + 1)
            cells.push_back(line.substr(start, tab - start));
        // The rest after the last tab is a cell too, so two tabs give three cells.
        cells.push_back(line.substr(start));
        if (cells.size() == 3 && cells[0] == "step") {
            // Later `out` lines belong to this step; the pointer stays good because a `std::map`
            // does not move its entries on insertion.
            step = &manifest[cells[1]];
            step->digest = cells[2];
        } else if (cells.size() == 4 && cells[0] == "out" && step) {
            step->outputs.push_back(
                {{cells[1] == "1" ? Root::Generated : Root::Content, cells[2]}, cells[3]});
        } else {
            return {};  // a damaged manifest only costs a full build
        }
    }
    return manifest;
}

std::string WriteManifest(const Manifest& manifest) {
    std::string text = "tool\t" + ToolDigest() + "\n";
    for (const auto& [key, step] : manifest) {
        text += fmt::format("step\t{}\t{}\n", key, step.digest);
        for (const auto& [output, digest] : step.outputs)
            text += fmt::format("out\t{}\t{}\t{}\n", static_cast<int>(output.first), output.second, digest);
    }
    return text;
}

}  // namespace velmora::authoring
