// The plan of a build: a step for each source, the catalogue rows that follow from the sources, and
// the steps that follow from the tree as a whole (tables, containers, bundles).

#include <fmt/core.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <set>

#include "common/authoring/build/content_builder.h"
#include "common/authoring/build/content_sources.h"
#include "common/authoring/cell_text.h"
#include "common/catalogue/resource_item_info.h"
#include "engine/base/archive.h"
#include "engine/base/data_node.h"
#include "engine/base/file_io.h"

namespace velmora::authoring {

namespace fs = std::filesystem;

// Plans one step of the first stage. Nothing is read or made here: the two lambdas run later, in
// `RunStage`, where the digest decides whether `MakeSource` is called at all.
void ContentBuilder::AddSourceStep(const SourceFile& source) {
    Step step;
    // The prefix keeps keys of different sorts of step apart in the manifest, beside `atlas:`,
    // `container:` and `bundle:`.
    step.key = "source:" + source.rel;
    const char* verb = "copying";
    switch (source.kind) {
        case SourceKind::Model:
            verb = "baking";
            break;
        case SourceKind::Sound:
            verb = "rendering";
            break;
        case SourceKind::Sprite:
        case SourceKind::AtlasSprite:
        case SourceKind::TextureSvg:
        case SourceKind::TextureIcon:
        case SourceKind::Icon:
        case SourceKind::AtlasIcon:
            verb = "drawing";
            break;
        case SourceKind::Table:
        case SourceKind::SaveStoreSheet:
            verb = "generating";
            break;
        default:
            verb = "checking";
            break;
    }
    step.label = fmt::format("{} {}", verb, source.rel);
    // The lambdas keep this pointer until the stage runs, so `tree_.sources` must not grow or be
    // reordered once steps are planned.
    const SourceFile* file = &source;
    step.digest = [this, file] {
        // Whatever the outputs follow from besides the source's own bytes. An input left out here
        // would let a stale output pass as fresh.
        std::string extra;
        switch (file->kind) {
            case SourceKind::Icon:
            case SourceKind::AtlasIcon:
            case SourceKind::TextureIcon: {
                // The recipe it is drawn from; one that is missing is named when the icon is made.
                const DataNode node = DataNode::Parse(SourceBytes(*file), file->path.string());
                const DataNode* model = node.IsMap() ? node.Find("model") : nullptr;
                const SourceFile* recipe = model ? ModelNamed(model->AsText()) : nullptr;
                // Changing the model redraws each icon that names it, though the icon's own file
                // is the same.
                if (recipe) extra = recipe->rel + "\n" + SourceBytes(*recipe);
                break;
            }
            case SourceKind::FontFile:
                // The font lies outside the source's own file, so its bytes are read on every
                // build to notice a replaced font.
                extra = ReadFile(file->linked);
                break;
            case SourceKind::Table:
                // The whole text counts, so a change to any line of it runs all table steps again.
                extra = members_;
                break;
            case SourceKind::Template:
                // Templates refer to each other by name, so adding, removing or renaming one
                // checks them all again, while editing the body of one reruns only that one.
                for (const std::string& name : templateNames_) extra += name + "\n";
                break;
            case SourceKind::Material:
                // Only ids and addresses count: a picture with new pixels at the same address does
                // not touch the materials.
                for (const auto& [name, address] : textureFiles_) extra += name + "\t" + address + "\n";
                break;
            default:
                break;
        }
        return DigestOf({kBuildVersion, file->rel, SourceBytes(*file), extra});
    };
    step.make = [this, file] { return MakeSource(*file); };
    stages_[0].push_back(std::move(step));
}

// Turns the sources into catalogue rows in three passes: collect a row for each catalogued source
// and each atlas, sort them by path and refuse shared payloads, then derive the catalogue fields.
// Along the way it fills `groups_`, `templateNames_`, `textureFiles_` and `warnings_`.
void ContentBuilder::DeriveRows() {
    std::vector<Row> rows;
    for (const SourceFile& source : tree_.sources) {
        if (source.asset.rowPath.empty()) continue;
        Row row;
        row.file = source.asset.file;
        row.source = &source;
        switch (source.kind) {
            case SourceKind::Sprite:
            case SourceKind::Icon:
                // A loose sprite brings two files into its bundle: the one its container names and
                // one at the row's own path.
                row.payloads = {source.asset.file, source.asset.rowPath};
                break;
            case SourceKind::AtlasSprite:
            case SourceKind::AtlasIcon:
                // A packed sprite keeps its catalogue row but has no file of its own; the atlas's
                // row below carries the payloads.
                row.file.clear();
                break;
            default:
                if (!row.file.empty()) row.payloads = {row.file};
                break;
        }
        // Until the third pass `id` holds the path, not the final id.
        row.info.id = source.asset.rowPath;  // sorted on below, then derived
        rows.push_back(std::move(row));
    }
    for (const auto& [atlas, sprites] : tree_.atlases) {
        // An atlas `ui` gets the path `SpriteAtlas/ui.spriteatlas` and the payloads
        // `SpriteAtlas/ui.yaml` and `SpriteAtlas/ui.png`. Its `source` stays null, which is how
        // later code tells it from its sprites.
        Row row;
        row.info.id = "SpriteAtlas/" + atlas + ".spriteatlas";
        row.file = "SpriteAtlas/" + atlas + ".yaml";
        row.payloads = {row.file, "SpriteAtlas/" + atlas + ".png"};
        rows.push_back(std::move(row));
    }
    // The atlas rows were appended last, so the sources' own order is not enough. This order
    // settles which row comes first when names collide, and the order of the catalogue.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const Row& a, const Row& b) { return a.info.id < b.info.id; });

    // Two sources that would write one payload.
    std::map<std::string, const Row*> files;
    for (const Row& row : rows) {
        for (const std::string& payload : row.payloads) {
            // Caught while planning, before any step runs, so the message can name both sources by
            // their paths.
            if (const auto [taken, fresh] = files.emplace(payload, &row); !fresh && row.source) {
                throw ContentError(
                    fmt::format("{}: {} is made from {} already", row.source->path.string(), payload,
                                taken->second->source ? taken->second->source->rel : "its atlas"));
            }
        }
    }
    std::set<std::string> taken;
    std::map<std::string, std::string> ids;  // id -> the first row's path
    for (Row& row : rows) {
        // Saved first, because the next line replaces the whole of `info`, the path included.
        const std::string rowPath = row.info.id;
        // The same `taken` set goes to each call, so the identifiers depend on the rows before;
        // the sorted order keeps them repeatable.
        row.info = ResourceItemInfo::FromPath(fs::path("assets") / rowPath, taken);
        if (row.source && row.source->kind == SourceKind::Template) templateNames_.insert(row.info.id);
        if (row.source && row.source->kind == SourceKind::TexturePng) textureFiles_[row.info.id] = row.file;
        if (row.source && row.source->kind == SourceKind::TextureSvg) textureFiles_[row.info.id] = row.file;
        if (row.source && row.source->kind == SourceKind::TextureIcon) textureFiles_[row.info.id] = row.file;
        // Groups hold indexes rather than pointers, and these stay right when `rows` moves into
        // `rows_`. They are ascending, so a group's members keep the path order.
        groups_[row.info.AddressablePath].push_back(&row - rows.data());
        // The loader keeps one row a name, the later: the earlier asset can no longer be loaded.
        const auto [earlier, fresh] = ids.emplace(row.info.id, rowPath);
        // Only a warning, since both rows stay in the catalogue. `emplace` keeps the first path,
        // and that is the one the message cites.
        if (!fresh) {
            warnings_.push_back(
                fmt::format("{}: the name \"{}\" is taken by {} too; the loader finds only this one",
                            (options_.assets / rowPath).string(), row.info.id, earlier->second));
        }
    }
    rows_ = std::move(rows);
}

// Writes a group's index as YAML, one entry a member, in a form chosen by the first member's type.
// A group exists only once a row was added to it, so `front()` has something to return.
std::string ContentBuilder::ContainerText(const std::string& group) {
    const std::vector<size_t>& members = groups_.at(group);
    const std::string& kind = rows_[members.front()].info.type;
    std::string text = "class: " + ContainerClass(kind) + "\nentries:\n";
    for (const size_t index : members) {
        const Row& row = rows_[index];
        if (kind == "SpriteAtlas") {
            // The container holds the atlas; its sprites are found inside it.
            if (row.source) continue;
            text +=
                fmt::format("  - {{id: {}, file: {}}}\n", YamlQuoted(row.info.atlas), YamlQuoted(row.file));
        } else if (kind == "Color") {
            // Colours have no step of their own, so their files are read here. Since this text is
            // also the container's digest, an edited colour rewrites the container.
            const std::string where = row.source->path.string();
            const DataNode node = DataNode::Parse(ReadFile(row.source->path), where);
            node.AllowOnly({"color"});
            const Color color = node.At("color").AsColor();
            text += fmt::format("  - {{id: {}, color: [{}, {}, {}, {}]}}\n", YamlQuoted(row.info.id), color.r,
                                color.g, color.b, color.a);
        } else {
            text += fmt::format("  - {{id: {}, file: {}}}\n", YamlQuoted(row.info.id), YamlQuoted(row.file));
        }
    }
    return text;
}

// Plans the last two stages from the finished rows: texts drawn from the tree as a whole go to
// stage 2, and bundles, which need the digests of those texts, to stage 3.
void ContentBuilder::AddGroupSteps() {
    // Steps whose outputs follow from the tree alone: their digest is the text they write.
    const auto fromText = [this](std::string key, std::string label, Root root, std::string path,
                                 std::function<std::string()> write) {
        // Shared by both lambdas: `digest` fills it and `make` hands it out, so `make` gives the
        // right text only after `digest` has run, as `RunStage` sees to.
        auto text = std::make_shared<std::string>();
        Step step;
        step.key = std::move(key);
        step.label = std::move(label);
        // The text is composed on every build, even when nothing changed; only passing it on as an
        // output is skipped.
        step.digest = [text, write] {
            *text = write();
            return DigestOf({kBuildVersion, *text});
        };
        step.make = [text, root, path] { return Outputs{{root, path, *text}}; };
        stages_[2].push_back(std::move(step));
    };

    fromText("catalogue", "writing the catalogue", Root::Content, "Resource.asset", [this] {
        std::string text = "m_sheet1:\n";
        for (const Row& row : rows_) {
            const ResourceItemInfo& r = row.info;
            text += fmt::format(
                "  - {{id: {}, type: {}, AssetBundleName: {}, atlas: {}, ScriptableObjectPath: {}, "
                "AddressablePath: {}}}\n",
                YamlQuoted(r.id), YamlQuoted(r.type), YamlQuoted(r.AssetBundleName), YamlQuoted(r.atlas),
                YamlQuoted(r.ScriptableObjectPath), YamlQuoted(r.AddressablePath));
        }
        return text;
    });
    std::vector<ResourceConstant> ids;
    std::vector<std::string> folders;
    std::vector<LoaderGroup> loaderGroups;
    for (const Row& row : rows_) {
        // An atlas's own row has no source file to cite, so its place under the assets folder
        // stands in for messages.
        ids.push_back({row.info.ResourceId, row.info.id,
                       row.source ? row.source->path.string() : (options_.assets / row.info.id).string()});
        // The folder below the root that holds the row's file.
        std::string folder =
            row.source ? fs::path(row.source->rel).parent_path().generic_string() : "SpriteAtlas";
        // Keeps the order of first appearance, which follows the sorted rows.
        // `Prefabs/Panel/Shop.yaml` and `Prefabs/Panel/Bag.yaml` add `Prefabs/Panel` once.
        if (std::find(folders.begin(), folders.end(), folder) == folders.end()) folders.push_back(folder);
    }
    for (const auto& groupEntry : groups_) {
        const auto& members = groupEntry.second;
        const Row& first = rows_[members.front()];
        // The path starts with a fixed `assets/`, as the rows' paths do, whatever folder the build
        // was given, so the generated header does not change with where the tree lies.
        const std::string path = first.info.type == "SpriteAtlas"
                                     ? "assets/SpriteAtlas/" + first.info.atlas + ".spriteatlas"
                                     : "assets/" + fs::path(first.source->rel).parent_path().generic_string();
        loaderGroups.push_back({ContainerClass(first.info.type), path});
    }
    // The lists are captured by value because these locals are gone by the time the stages run.
    fromText("ids", "generating ResourceId", Root::Generated, "content/catalogue/resource_id.h",
             [ids] { return ResourceIdSource(ids); });
    fromText("folders", "generating ResourceFolder", Root::Generated, "content/catalogue/resource_folder.h",
             [folders] { return ResourceFolderSource(folders); });
    fromText("loader", "generating LoadAddressables", Root::Generated, "content/index/load_addressables.h",
             [loaderGroups] { return LoadAddressablesSource(loaderGroups); });

    for (const auto& groupEntry : groups_) {
        // Named, not bound: older compilers cannot capture structured bindings in lambdas.
        const std::string& group = groupEntry.first;
        const auto& members = groupEntry.second;
        const std::string containerFile = "AbIndex/" + group + ".asset";
        // The container is made in stage 2, so that its digest is known when the bundle asks for
        // it in stage 3.
        fromText("container:" + group, "indexing " + group, Root::Content, containerFile,
                 [this, group] { return ContainerText(group); });
        std::vector<std::string> payloads = {containerFile};
        for (const size_t index : members) {
            for (const std::string& payload : rows_[index].payloads) {
                // Members may need the same file; it is listed once.
                if (std::find(payloads.begin(), payloads.end(), payload) == payloads.end())
                    payloads.push_back(payload);
            }
        }
        Step bundle;
        bundle.key = "bundle:" + group;
        bundle.label = "packing bundles/" + group + ".zip";
        // Lists what the payloads came out as, not their sources, so a payload made again with the
        // same bytes does not cause a new zip.
        bundle.digest = [this, payloads] {
            std::string listed;
            for (const std::string& payload : payloads)
                listed += payload + "\t" + OutputDigest({Root::Content, payload}) + "\n";
            return DigestOf({kBuildVersion, listed});
        };
        bundle.make = [this, payloads, group] {
            FileSet files;
            // Usually a mix: with one of three payloads rebuilt, `Bytes` gives that one from
            // memory and the other two from the last build's files. The names inside the zip are
            // the paths below the content folder.
            for (const std::string& payload : payloads) files[payload] = Bytes({Root::Content, payload});
            return Outputs{{Root::Content, "bundles/" + group + ".zip", Archive::Pack(files)}};
        };
        stages_[3].push_back(std::move(bundle));
    }
}

}  // namespace velmora::authoring
