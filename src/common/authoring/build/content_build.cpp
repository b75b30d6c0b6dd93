/*
 * Runs a build from start to finish: it plans the steps, runs them stage by stage and replaces the
 * files on disk only at the end. Each step's digest is compared with the last manifest, and a
 * match whose outputs still exist is skipped. Bytes, digests and producers gather in maps guarded
 * by `mutex_`, through which later stages read what earlier ones made. Outputs that no step claims
 * any more are deleted last.
 */
#include "common/authoring/build/content_build.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>
#include <set>
#include <thread>

#include "common/authoring/build/content_builder.h"
#include "common/authoring/build/job_pool.h"
#include "common/authoring/staged_files.h"
#include "common/files/digests.h"
#include "engine/base/data_node.h"
#include "engine/base/file_io.h"

namespace velmora::authoring {

namespace fs = std::filesystem;
using Commonfun::StringMD5;

const SourceFile* ContentBuilder::ModelNamed(const std::string& name) const {
    for (const SourceFile& source : tree_.sources) {
        if (source.kind == SourceKind::Model && source.name == name) return &source;
    }
    return nullptr;
}

// Takes what this run made, or else the file of the last build, which still holds for a skipped
// step because `Run` replaces nothing before all stages end.
std::string ContentBuilder::Bytes(const OutputKey& key) {
    {
        std::lock_guard lock(mutex_);
        if (const auto found = made_.find(key); found != made_.end()) return found->second;
    }
    return ReadFile(Place(key));
}

std::string ContentBuilder::OutputDigest(const OutputKey& key) {
    std::lock_guard lock(mutex_);
    const auto found = digests_.find(key);
    // Skipped steps record their digests too, so a miss means that no finished step produced this
    // output.
    if (found == digests_.end()) throw std::logic_error("no step made " + key.second);
    return found->second;
}

void ContentBuilder::RunStage(std::vector<Step>& steps) {
    const int threads =
        options_.jobs > 0 ? options_.jobs : static_cast<int>(std::thread::hardware_concurrency());
    RunJobs(steps.size(), threads, [&](size_t i) {
        Step& step = steps[i];
        // Called for each step, even one that is then skipped, and before `make`, which may rely
        // on what it left behind.
        const std::string digest = step.digest();
        ManifestStep record;
        record.digest = digest;
        bool fresh = false;
        if (const auto old = old_.find(step.key); old != old_.end() && old->second.digest == digest) {
            fresh = true;
            // One missing file is enough to run the step again.
            for (const auto& [output, outputDigest] : old->second.outputs) {
                std::error_code error;
                if (!fs::is_regular_file(Place(output), error)) fresh = false;
            }
            if (fresh) record.outputs = old->second.outputs;
        }
        Outputs made;
        if (!fresh) {
            made = step.make();
            for (const Output& output : made)
                record.outputs.push_back({{output.root, output.path}, StringMD5(output.bytes)});
        }
        // The slow work above runs unlocked; from here on the shared maps change.
        std::lock_guard lock(mutex_);
        // Skipped steps count too, so the printed numbers can jump.
        const size_t number = ++processed_;
        for (const auto& [output, outputDigest] : record.outputs) {
            // Claims are checked for skipped steps as well, so a new step cannot quietly take over
            // an output of an unchanged one.
            if (const auto [other, added] = producers_.emplace(output, step.key); !added) {
                throw ContentError(
                    fmt::format("{} and {} would both write {}", other->second, step.key, output.second));
            }
            digests_[output] = outputDigest;
        }
        for (Output& output : made) made_[{output.root, output.path}] = std::move(output.bytes);
        if (!fresh) {
            progress_ << fmt::format("[{}/{}] {}\n", number, total_, step.label) << std::flush;
            rebuilt_.push_back({step.order, step.label});
        }
        new_[step.key] = std::move(record);
    });
}

ContentBuildReport ContentBuilder::Run() {
    old_ = ReadManifest(options_.out / kManifest);
    stages_.resize(4);
    for (const SourceFile& source : tree_.sources) {
        if (source.kind == SourceKind::Members) {
            members_ = ReadFile(source.path);
            const DataNode node = DataNode::Parse(members_, source.path.string());
            for (const DataNode& entry : node.Entries()) membersHeaders_[entry.Key()] = entry.AsText();
        }
    }
    // Has to come before `AddGroupSteps`, which reads the rows and groups, and before any stage
    // runs, since digests use the template names and texture files found here.
    DeriveRows();
    for (const SourceFile& source : tree_.sources) {
        // Members count through the digests of the tables, and colours are written straight into
        // their container, so neither has a step.
        if (source.kind != SourceKind::Members && source.kind != SourceKind::Color) AddSourceStep(source);
    }
    for (const auto& [atlas, sprites] : tree_.atlases) {
        Step step;
        step.key = "atlas:" + atlas;
        step.label = "packing SpriteAtlas/" + atlas;
        // Built from the digests of the drawn sprites, not their sources: an edited SVG that still
        // draws to the same bytes leaves the atlas alone.
        step.digest = [this, atlas = atlas, sprites = sprites] {
            std::string listed;
            for (const size_t index : sprites) {
                const std::string work = std::string(kWork) + tree_.sources[index].asset.rowPath;
                listed += tree_.sources[index].name + "\t" + OutputDigest({Root::Content, work}) + "\t" +
                          OutputDigest({Root::Content, work + ".yaml"}) + "\n";
            }
            return DigestOf({kBuildVersion, atlas, listed});
        };
        step.make = [this, atlas = atlas, sprites = sprites] { return MakeAtlas(atlas, sprites); };
        stages_[1].push_back(std::move(step));
    }
    AddGroupSteps();
    for (std::vector<Step>& stage : stages_) {
        // Numbered across all stages, and before the first one runs, because progress lines print
        // the total.
        for (Step& step : stage) step.order = total_++;
    }
    for (std::vector<Step>& stage : stages_) RunStage(stage);

    // Everything was made: now it may replace what the last build left.
    // An output made again with the same bytes keeps its file, and its time, so that nothing that
    // includes a generated header is compiled again for nothing.
    std::map<OutputKey, std::string> previous;
    for (const auto& [key, step] : old_) {
        for (const auto& [output, digest] : step.outputs) previous[output] = digest;
    }
    StagedFiles files;
    for (const auto& [key, bytes] : made_) {
        const auto before = previous.find(key);
        std::error_code error;
        if (before != previous.end() && before->second == digests_.at(key) &&
            fs::is_regular_file(Place(key), error))
            continue;
        files.Add(Place(key), bytes);
    }
    // Committed together with the outputs it describes.
    files.Add(options_.out / kManifest, WriteManifest(new_));
    files.Commit();
    std::set<OutputKey> kept;
    for (const auto& [key, step] : new_) {
        for (const auto& [output, digest] : step.outputs) kept.insert(output);
    }
    for (const auto& [key, step] : old_) {
        for (const auto& [output, digest] : step.outputs) {
            std::error_code ignored;
            // Compared by output, not by step, so a file that moved from one step to another
            // stays.
            if (!kept.contains(output)) fs::remove(Place(output), ignored);
        }
    }

    ContentBuildReport report;
    report.steps = total_;
    // Parallel steps finish in varying order; sorting by step order makes the report repeatable.
    std::sort(rebuilt_.begin(), rebuilt_.end());
    for (const std::string& warning : warnings_) progress_ << "warning: " << warning << "\n";
    for (const auto& [order, label] : rebuilt_) report.rebuilt.push_back(label);
    if (report.rebuilt.empty()) progress_ << fmt::format("content is up to date ({} steps)\n", total_);
    return report;
}

ContentBuildReport BuildContent(const ContentBuildOptions& options, std::ostream& progress) {
    ContentBuilder builder(options, progress);
    return builder.Run();
}

}  // namespace velmora::authoring
