#pragma once

// The content build's steps, shared by its source files; nothing outside the build includes it.

#include <atomic>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/authoring/build/asset_tree.h"
#include "common/authoring/build/build_manifest.h"
#include "common/authoring/build/content_build.h"
#include "common/catalogue/resource_item_info.h"
#include "engine/base/bitmap.h"
#include "engine/base/file_io.h"
#include "engine/base/math.h"

namespace velmora::authoring {

// Raised whenever what a step makes changes for the same inputs.
inline constexpr std::string_view kBuildVersion = "content build 1";
inline constexpr std::string_view kManifest = ".manifest";
inline constexpr std::string_view kWork = ".work/";

struct Output {
    Root root;
    std::string path;
    std::string bytes;
};
using Outputs = std::vector<Output>;

struct Step {
    std::string key;
    std::string label;
    std::function<std::string()> digest;  // of everything the outputs follow from
    std::function<Outputs()> make;
    size_t order = 0;  // among all steps of the build
};

// A sprite ready to be written or packed.
struct DrawnSprite {
    Bitmap image;
    std::optional<Vec4> border;
    std::optional<Vec2> pivot;
};

// Builds the content in steps: each step says what its outputs follow from, and is run only when that
// changed since the build that the manifest records. Steps of one stage run in parallel.
class ContentBuilder {
public:
    ContentBuilder(const ContentBuildOptions& options, std::ostream& progress)
        : options_(options), progress_(progress), tree_(ScanAssets(options.assets)) {}

    ContentBuildReport Run();

private:
    // --- what the steps share ---
    std::string SourceBytes(const SourceFile& source) const { return ReadFile(source.path); }
    const SourceFile* ModelNamed(const std::string& name) const;
    std::string Bytes(const OutputKey& key);
    std::string OutputDigest(const OutputKey& key);
    std::filesystem::path Place(const OutputKey& key) const {
        return (key.first == Root::Content ? options_.out : options_.generated) / key.second;
    }

    // --- the steps (what each kind of source makes is in source_outputs.cpp) ---
    void AddSourceStep(const SourceFile& source);
    Outputs MakeSource(const SourceFile& source);
    DrawnSprite DrawSprite(const SourceFile& source, const std::string& text);
    Outputs MakeAtlas(const std::string& atlas, const std::vector<size_t>& sprites);
    void DeriveRows();
    void AddGroupSteps();
    std::string ContainerText(const std::string& group);

    void RunStage(std::vector<Step>& steps);

    ContentBuildOptions options_;
    std::ostream& progress_;
    AssetTree tree_;
    Manifest old_;
    Manifest new_;
    std::string members_;  // members.yaml's text
    std::map<std::string, std::string> membersHeaders_;
    std::set<std::string> templateNames_;
    std::map<std::string, std::string> textureFiles_;  // Texture id -> payload address

    struct Row {
        ResourceItemInfo info;
        std::string file;                    // named by the container
        std::vector<std::string> payloads;   // every file of the group's bundle it needs
        const SourceFile* source = nullptr;  // none for an atlas's own row
    };
    std::vector<Row> rows_;
    std::map<std::string, std::vector<size_t>> groups_;  // group -> rows

    std::vector<std::vector<Step>> stages_;

    std::mutex mutex_;
    std::vector<std::string> warnings_;
    std::map<OutputKey, std::string> made_;       // the bytes of what this run made
    std::map<OutputKey, std::string> digests_;    // every output's digest
    std::map<OutputKey, std::string> producers_;  // output -> step key
    std::vector<std::pair<size_t, std::string>> rebuilt_;
    std::atomic<size_t> processed_{0};
    size_t total_ = 0;
};

}  // namespace velmora::authoring
