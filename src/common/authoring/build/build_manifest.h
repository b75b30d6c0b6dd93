#pragma once

#include <filesystem>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace velmora::authoring {

// Where an output goes: the content folder beside the game, or the generated sources.
enum class Root { Content = 0, Generated = 1 };
using OutputKey = std::pair<Root, std::string>;

// What one step of an earlier build followed from and made, so that a build remakes only what changed.
struct ManifestStep {
    std::string digest;
    std::vector<std::pair<OutputKey, std::string>> outputs;  // with each one's digest
};
using Manifest = std::map<std::string, ManifestStep>;  // by step key

// A digest of several texts that no other list of texts shares.
std::string DigestOf(std::initializer_list<std::string_view> parts);

// The manifest in `file`; empty when there is none, when it is damaged, or when another program wrote
// it, since that one may bake the same sources differently.
Manifest ReadManifest(const std::filesystem::path& file);
std::string WriteManifest(const Manifest& manifest);

}  // namespace velmora::authoring
