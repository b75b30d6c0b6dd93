#include "common/authoring/build/content_build.h"

#include <fmt/core.h>

#include <algorithm>
#include <atomic>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <sstream>
#include <thread>

#include "common/authoring/bake/icon_renderer.h"
#include "common/authoring/bake/model_recipe.h"
#include "common/authoring/bake/sound_recipe.h"
#include "common/authoring/bake/wav_file.h"
#include "common/authoring/build/asset_tree.h"
#include "common/authoring/build/atlas_packer.h"
#include "common/authoring/build/content_sources.h"
#include "common/authoring/build/job_pool.h"
#include "common/authoring/build/svg_render.h"
#include "common/authoring/cell_text.h"
#include "common/authoring/scaffold_generator.h"
#include "common/authoring/staged_files.h"
#include "common/authoring/table_check.h"
#include "common/authoring/table_generator.h"
#include "common/authoring/workbook.h"
#include "common/catalogue/resource_item_info.h"
#include "common/files/digests.h"
#include "engine/base/archive.h"
#include "engine/base/data_node.h"
#include "engine/base/file_io.h"
#include "engine/base/mesh_data.h"

namespace velmora::authoring {

namespace fs = std::filesystem;
using Commonfun::StringMD5;

namespace {

// Raised whenever what a step makes changes for the same inputs.
constexpr std::string_view kBuildVersion = "content build 1";
constexpr std::string_view kManifest = ".manifest";
constexpr std::string_view kWork = ".work/";

enum class Root { Content = 0, Generated = 1 };
using OutputKey = std::pair<Root, std::string>;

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

struct ManifestStep {
    std::string digest;
    std::vector<std::pair<OutputKey, std::string>> outputs;  // with each one's digest
};
using Manifest = std::map<std::string, ManifestStep>;

// A digest of several texts that no other list of texts shares.
std::string DigestOf(std::initializer_list<std::string_view> parts) {
    std::string joined;
    for (const std::string_view part : parts) {
        joined += std::to_string(part.size());
        joined += ':';
        joined += part;
    }
    return StringMD5(joined);
}

// The program that baked a build: another one may bake the same sources differently, so its outputs
// count for nothing.
std::string ToolDigest() {
    std::error_code error;
    const fs::path program = fs::read_symlink("/proc/self/exe", error);
    return error ? std::string("unknown") : Md5Hex(ReadFile(program));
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
        cells.push_back(line.substr(start));
        if (cells.size() == 3 && cells[0] == "step") {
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

std::string Quoted(std::string_view text) {
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') quoted += '\\';
        if (c == '\n') {
            quoted += "\\n";
            continue;
        }
        quoted += c;
    }
    return quoted + "\"";
}

std::string SpriteYaml(const std::string& texture, const std::optional<Vec4>& border,
                       const std::optional<Vec2>& pivot) {
    std::string text = "texture: " + Quoted(texture) + "\n";
    if (border) text += fmt::format("border: [{}, {}, {}, {}]\n", border->x, border->y, border->z, border->w);
    if (pivot) text += fmt::format("pivot: [{}, {}]\n", pivot->x, pivot->y);
    return text;
}

// A sprite ready to be written or packed.
struct DrawnSprite {
    Bitmap image;
    std::optional<Vec4> border;
    std::optional<Vec2> pivot;
};

class Builder {
public:
    Builder(const ContentBuildOptions& options, std::ostream& progress)
        : options_(options), progress_(progress), tree_(ScanAssets(options.assets)) {}

    ContentBuildReport Run();

private:
    // --- what the steps share ---
    std::string SourceBytes(const SourceFile& source) const { return ReadFile(source.path); }
    const SourceFile* ModelNamed(const std::string& name) const;
    std::string Bytes(const OutputKey& key);
    std::string OutputDigest(const OutputKey& key);
    fs::path Place(const OutputKey& key) const {
        return (key.first == Root::Content ? options_.out : options_.generated) / key.second;
    }

    // --- the steps ---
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

const SourceFile* Builder::ModelNamed(const std::string& name) const {
    for (const SourceFile& source : tree_.sources) {
        if (source.kind == SourceKind::Model && source.name == name) return &source;
    }
    return nullptr;
}

std::string Builder::Bytes(const OutputKey& key) {
    {
        std::lock_guard lock(mutex_);
        if (const auto found = made_.find(key); found != made_.end()) return found->second;
    }
    return ReadFile(Place(key));
}

std::string Builder::OutputDigest(const OutputKey& key) {
    std::lock_guard lock(mutex_);
    const auto found = digests_.find(key);
    if (found == digests_.end()) throw std::logic_error("no step made " + key.second);
    return found->second;
}

DrawnSprite Builder::DrawSprite(const SourceFile& source, const std::string& text) {
    DrawnSprite drawn;
    if (source.kind == SourceKind::Icon || source.kind == SourceKind::AtlasIcon ||
        source.kind == SourceKind::TextureIcon) {
        const DataNode node = DataNode::Parse(text, source.path.string());
        node.AllowOnly({"model", "size", "rotation"});
        const DataNode& model = node.At("model");
        const SourceFile* recipe = ModelNamed(model.AsText());
        if (!recipe) model.Fail(fmt::format("no model recipe named \"{}\" in MeshFilter/", model.AsText()));
        IconOptions icon;
        if (const DataNode* size = node.Find("size")) icon.size = size->AsInt();
        if (const DataNode* rotation = node.Find("rotation")) icon.rotation = rotation->AsVec3();
        if (icon.size < 8 || icon.size > 512) node.At("size").Fail("an icon is 8 to 512 pixels a side");
        drawn.image = RenderIcon(BakeModel(SourceBytes(*recipe), recipe->path.string()), icon);
        return drawn;
    }
    SvgSprite svg = RenderSvg(source.path, text);
    drawn.image = std::move(svg.image);
    drawn.border = svg.border;
    drawn.pivot = svg.pivot;
    return drawn;
}

// Checks that every `use` and `extends` in a template names a template.
void CheckTemplateNames(const DataNode& node, const std::set<std::string>& names) {
    if (!node.IsMap()) return;
    for (const std::string_view key : {"use", "extends"}) {
        if (const DataNode* name = node.Find(key); name && !names.contains(name->AsText()))
            name->Fail(fmt::format("no template named \"{}\"", name->AsText()));
    }
    if (const DataNode* children = node.Find("children"); children && children->IsList()) {
        for (const DataNode& child : children->Items()) CheckTemplateNames(child, names);
    }
}

Outputs Builder::MakeSource(const SourceFile& source) {
    const std::string text = SourceBytes(source);
    const std::string where = source.path.string();
    const AssetEntry& asset = source.asset;
    switch (source.kind) {
        case SourceKind::Table: {
            const Workbook workbook = ReadWorkbook(source.path);
            const TableCheck check = CheckTableWorkbook(workbook, source.name);
            if (!check.warnings.empty()) {
                std::lock_guard lock(mutex_);
                warnings_.insert(warnings_.end(), check.warnings.begin(), check.warnings.end());
            }
            if (!check.errors.empty()) {
                std::string message;
                for (const std::string& error : check.errors)
                    message += (message.empty() ? "" : "\n") + error;
                throw ContentError(message);
            }
            const auto header = membersHeaders_.find(source.name);
            try {
                Commonfun::Lines data = Commonfun::WriteScriptableObject(source.name);
                const Commonfun::Lines body = Commonfun::ResloveDataMul(workbook.sheets);
                data.insert(data.end(), body.begin(), body.end());
                return {{Root::Content, asset.file, JoinLines(data)},
                        {Root::Generated, "content/tables/" + source.name + ".h",
                         JoinLines(Commonfun::WriteCSScript(
                             workbook.sheets.at(0), source.name, static_cast<int>(workbook.sheets.size()),
                             header == membersHeaders_.end() ? "" : header->second))},
                        {Root::Generated, "content/tables/" + source.name + ".h.meta",
                         JoinLines(Commonfun::WriteCSScriptMeta(source.name))}};
            } catch (const std::logic_error& error) {
                throw ContentError(fmt::format("{}: {}", where, error.what()));
            }
        }
        case SourceKind::SaveStoreSheet: {
            const Workbook workbook = ReadWorkbook(source.path);
            try {
                return {{Root::Generated, "content/save/local_data_properties.h",
                         JoinLines(Commonfun::WriteLocalData(workbook.sheets.at(0)))}};
            } catch (const std::logic_error& error) {
                throw ContentError(fmt::format("{}: {}", where, error.what()));
            }
        }
        case SourceKind::BuiltIn: {
            const DataNode node = DataNode::Parse(text, where);
            if (source.name == "ConfigDev") {
                node.AllowOnly({"IsClear", "isLog"});
                for (const DataNode& value : node.Entries()) value.AsBool();
            } else {
                node.AllowOnly({"AndroidURL", "IOSURL"});
            }
            return {{Root::Content, source.name + ".asset", text}};
        }
        case SourceKind::Settings:
        case SourceKind::Copy:
            DataNode::Parse(text, where);
            return {{Root::Content, asset.file, text}};
        case SourceKind::Template:
            CheckTemplateNames(DataNode::Parse(text, where), templateNames_);
            return {{Root::Content, asset.file, text}};
        case SourceKind::Material: {
            const DataNode node = DataNode::Parse(text, where);
            node.AllowOnly({"color", "texture", "textureScale", "textureOffset", "grey", "emission",
                            "transparent", "renderQueue", "colors", "floats"});
            const DataNode* texture = node.Find("texture");
            if (!texture) return {{Root::Content, asset.file, text}};
            const auto file = textureFiles_.find(texture->AsText());
            if (file == textureFiles_.end())
                texture->Fail(fmt::format("no texture named \"{}\" in Texture/", texture->AsText()));
            // The source names the texture; the game reads its address. Only that line changes.
            const std::string place = texture->Where();
            const int line = std::stoi(place.substr(place.rfind(':') + 1));
            std::istringstream lines(text);
            std::string out;
            std::string row;
            for (int number = 1; std::getline(lines, row); ++number) {
                if (number == line) {
                    if (!row.starts_with("texture:")) texture->Fail("write the texture on a line of its own");
                    row = "texture: " + Quoted(file->second);
                }
                out += row + "\n";
            }
            return {{Root::Content, asset.file, out}};
        }
        case SourceKind::Model: {
            const MeshData mesh = BakeModel(text, where);
            return {{Root::Content, asset.file, EncodeMesh(mesh)}};
        }
        case SourceKind::Sound: {
            const SoundClip clip = BakeSound(text, where);
            try {
                return {{Root::Content, asset.file,
                         EncodeWav(clip.samples, clip.channels, clip.sampleRate, WavEncoding::Pcm16)}};
            } catch (const std::invalid_argument& error) {
                throw ContentError(fmt::format("{}: {}", where, error.what()));
            }
        }
        case SourceKind::Font:
        case SourceKind::Text:
            return {{Root::Content, asset.file, text}};
        case SourceKind::FontFile:
            return {{Root::Content, asset.file, ReadFile(source.linked)}};
        case SourceKind::TexturePng:
            DecodeImage(text, where);
            return {{Root::Content, asset.file, text}};
        case SourceKind::TextureSvg:
            return {{Root::Content, asset.file, EncodePng(RenderSvg(source.path, text).image)}};
        case SourceKind::TextureIcon:
            return {{Root::Content, asset.file, EncodePng(DrawSprite(source, text).image)}};
        case SourceKind::Sprite:
        case SourceKind::Icon: {
            const DrawnSprite drawn = DrawSprite(source, text);
            return {{Root::Content, asset.rowPath, EncodePng(drawn.image)},
                    {Root::Content, asset.file, SpriteYaml(asset.rowPath, drawn.border, drawn.pivot)}};
        }
        case SourceKind::AtlasSprite:
        case SourceKind::AtlasIcon: {
            // Drawn on its own, so that changing one sprite redraws only that one before packing.
            const DrawnSprite drawn = DrawSprite(source, text);
            const std::string work = std::string(kWork) + asset.rowPath;
            return {{Root::Content, work, EncodePng(drawn.image)},
                    {Root::Content, work + ".yaml", SpriteYaml("", drawn.border, drawn.pivot)}};
        }
        case SourceKind::Color:
        case SourceKind::Members:
            break;
    }
    return {};
}

Outputs Builder::MakeAtlas(const std::string& atlas, const std::vector<size_t>& sprites) {
    std::vector<Bitmap> images;
    std::vector<DataNode> placements;
    std::map<std::string, const SourceFile*> names;
    for (const size_t index : sprites) {
        const SourceFile& source = tree_.sources[index];
        if (const auto [taken, fresh] = names.emplace(source.name, &source); !fresh) {
            throw ContentError(fmt::format("{}: the atlas {} has a sprite \"{}\" already, from {}",
                                           source.path.string(), atlas, source.name,
                                           taken->second->path.string()));
        }
        const std::string work = std::string(kWork) + source.asset.rowPath;
        images.push_back(DecodeImage(Bytes({Root::Content, work}), work));
        placements.push_back(DataNode::Parse(Bytes({Root::Content, work + ".yaml"}), work + ".yaml"));
    }
    std::vector<AtlasPiece> pieces;
    for (size_t i = 0; i < sprites.size(); ++i)
        pieces.push_back({tree_.sources[sprites[i]].name, &images[i]});
    const PackedAtlas packed = PackAtlas(pieces);
    const std::string picture = "SpriteAtlas/" + atlas + ".png";
    std::string yaml = "texture: " + Quoted(picture) + "\nsprites:\n";
    for (size_t i = 0; i < sprites.size(); ++i) {
        const auto& rect = packed.rects[i];
        yaml += fmt::format("  - {{name: {}, rect: [{}, {}, {}, {}]", Quoted(pieces[i].name), rect[0],
                            rect[1], rect[2], rect[3]);
        if (const DataNode* border = placements[i].Find("border")) {
            const Vec4 b = border->AsVec4();
            yaml += fmt::format(", border: [{}, {}, {}, {}]", b.x, b.y, b.z, b.w);
        }
        if (const DataNode* pivot = placements[i].Find("pivot")) {
            const Vec2 p = pivot->AsVec2();
            yaml += fmt::format(", pivot: [{}, {}]", p.x, p.y);
        }
        yaml += "}\n";
    }
    return {{Root::Content, picture, EncodePng(packed.image)},
            {Root::Content, "SpriteAtlas/" + atlas + ".yaml", yaml}};
}

void Builder::AddSourceStep(const SourceFile& source) {
    Step step;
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
    const SourceFile* file = &source;
    step.digest = [this, file] {
        std::string extra;
        switch (file->kind) {
            case SourceKind::Icon:
            case SourceKind::AtlasIcon:
            case SourceKind::TextureIcon: {
                // The recipe it is drawn from; one that is missing is named when the icon is made.
                const DataNode node = DataNode::Parse(SourceBytes(*file), file->path.string());
                const DataNode* model = node.IsMap() ? node.Find("model") : nullptr;
                const SourceFile* recipe = model ? ModelNamed(model->AsText()) : nullptr;
                if (recipe) extra = recipe->rel + "\n" + SourceBytes(*recipe);
                break;
            }
            case SourceKind::FontFile:
                extra = ReadFile(file->linked);
                break;
            case SourceKind::Table:
                extra = members_;
                break;
            case SourceKind::Template:
                for (const std::string& name : templateNames_) extra += name + "\n";
                break;
            case SourceKind::Material:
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

void Builder::DeriveRows() {
    std::vector<Row> rows;
    for (const SourceFile& source : tree_.sources) {
        if (source.asset.rowPath.empty()) continue;
        Row row;
        row.file = source.asset.file;
        row.source = &source;
        switch (source.kind) {
            case SourceKind::Sprite:
            case SourceKind::Icon:
                row.payloads = {source.asset.file, source.asset.rowPath};
                break;
            case SourceKind::AtlasSprite:
            case SourceKind::AtlasIcon:
                row.file.clear();
                break;
            default:
                if (!row.file.empty()) row.payloads = {row.file};
                break;
        }
        row.info.id = source.asset.rowPath;  // sorted on below, then derived
        rows.push_back(std::move(row));
    }
    for (const auto& [atlas, sprites] : tree_.atlases) {
        Row row;
        row.info.id = "SpriteAtlas/" + atlas + ".spriteatlas";
        row.file = "SpriteAtlas/" + atlas + ".yaml";
        row.payloads = {row.file, "SpriteAtlas/" + atlas + ".png"};
        rows.push_back(std::move(row));
    }
    std::stable_sort(rows.begin(), rows.end(),
                     [](const Row& a, const Row& b) { return a.info.id < b.info.id; });

    // Two sources that would write one payload.
    std::map<std::string, const Row*> files;
    for (const Row& row : rows) {
        for (const std::string& payload : row.payloads) {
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
        const std::string rowPath = row.info.id;
        row.info = ResourceItemInfo::FromPath(fs::path("assets") / rowPath, taken);
        if (row.source && row.source->kind == SourceKind::Template) templateNames_.insert(row.info.id);
        if (row.source && row.source->kind == SourceKind::TexturePng) textureFiles_[row.info.id] = row.file;
        if (row.source && row.source->kind == SourceKind::TextureSvg) textureFiles_[row.info.id] = row.file;
        if (row.source && row.source->kind == SourceKind::TextureIcon) textureFiles_[row.info.id] = row.file;
        groups_[row.info.AddressablePath].push_back(&row - rows.data());
        // The loader keeps one row a name, the later: the earlier asset can no longer be loaded.
        const auto [earlier, fresh] = ids.emplace(row.info.id, rowPath);
        if (!fresh) {
            warnings_.push_back(
                fmt::format("{}: the name \"{}\" is taken by {} too; the loader finds only this one",
                            (options_.assets / rowPath).string(), row.info.id, earlier->second));
        }
    }
    rows_ = std::move(rows);
}

std::string Builder::ContainerText(const std::string& group) {
    const std::vector<size_t>& members = groups_.at(group);
    const std::string& kind = rows_[members.front()].info.type;
    std::string text = "class: " + ContainerClass(kind) + "\nentries:\n";
    for (const size_t index : members) {
        const Row& row = rows_[index];
        if (kind == "SpriteAtlas") {
            // The container holds the atlas; its sprites are found inside it.
            if (row.source) continue;
            text += fmt::format("  - {{id: {}, file: {}}}\n", Quoted(row.info.atlas), Quoted(row.file));
        } else if (kind == "Color") {
            const std::string where = row.source->path.string();
            const DataNode node = DataNode::Parse(ReadFile(row.source->path), where);
            node.AllowOnly({"color"});
            const Color color = node.At("color").AsColor();
            text += fmt::format("  - {{id: {}, color: [{}, {}, {}, {}]}}\n", Quoted(row.info.id), color.r,
                                color.g, color.b, color.a);
        } else {
            text += fmt::format("  - {{id: {}, file: {}}}\n", Quoted(row.info.id), Quoted(row.file));
        }
    }
    return text;
}

void Builder::AddGroupSteps() {
    // Steps whose outputs follow from the tree alone: their digest is the text they write.
    const auto fromText = [this](std::string key, std::string label, Root root, std::string path,
                                 std::function<std::string()> write) {
        auto text = std::make_shared<std::string>();
        Step step;
        step.key = std::move(key);
        step.label = std::move(label);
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
                Quoted(r.id), Quoted(r.type), Quoted(r.AssetBundleName), Quoted(r.atlas),
                Quoted(r.ScriptableObjectPath), Quoted(r.AddressablePath));
        }
        return text;
    });
    std::vector<ResourceConstant> ids;
    std::vector<std::string> folders;
    std::vector<LoaderGroup> loaderGroups;
    for (const Row& row : rows_) {
        ids.push_back({row.info.ResourceId, row.info.id,
                       row.source ? row.source->path.string() : (options_.assets / row.info.id).string()});
        // The folder below the root that holds the row's file.
        std::string folder =
            row.source ? fs::path(row.source->rel).parent_path().generic_string() : "SpriteAtlas";
        if (std::find(folders.begin(), folders.end(), folder) == folders.end()) folders.push_back(folder);
    }
    for (const auto& groupEntry : groups_) {
        const auto& members = groupEntry.second;
        const Row& first = rows_[members.front()];
        const std::string path = first.info.type == "SpriteAtlas"
                                     ? "assets/SpriteAtlas/" + first.info.atlas + ".spriteatlas"
                                     : "assets/" + fs::path(first.source->rel).parent_path().generic_string();
        loaderGroups.push_back({ContainerClass(first.info.type), path});
    }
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
        fromText("container:" + group, "indexing " + group, Root::Content, containerFile,
                 [this, group] { return ContainerText(group); });
        std::vector<std::string> payloads = {containerFile};
        for (const size_t index : members) {
            for (const std::string& payload : rows_[index].payloads) {
                if (std::find(payloads.begin(), payloads.end(), payload) == payloads.end())
                    payloads.push_back(payload);
            }
        }
        Step bundle;
        bundle.key = "bundle:" + group;
        bundle.label = "packing bundles/" + group + ".zip";
        bundle.digest = [this, payloads] {
            std::string listed;
            for (const std::string& payload : payloads)
                listed += payload + "\t" + OutputDigest({Root::Content, payload}) + "\n";
            return DigestOf({kBuildVersion, listed});
        };
        bundle.make = [this, payloads, group] {
            FileSet files;
            for (const std::string& payload : payloads) files[payload] = Bytes({Root::Content, payload});
            return Outputs{{Root::Content, "bundles/" + group + ".zip", Archive::Pack(files)}};
        };
        stages_[3].push_back(std::move(bundle));
    }
}

void Builder::RunStage(std::vector<Step>& steps) {
    const int threads =
        options_.jobs > 0 ? options_.jobs : static_cast<int>(std::thread::hardware_concurrency());
    RunJobs(steps.size(), threads, [&](size_t i) {
        Step& step = steps[i];
        const std::string digest = step.digest();
        ManifestStep record;
        record.digest = digest;
        bool fresh = false;
        if (const auto old = old_.find(step.key); old != old_.end() && old->second.digest == digest) {
            fresh = true;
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
        std::lock_guard lock(mutex_);
        const size_t number = ++processed_;
        for (const auto& [output, outputDigest] : record.outputs) {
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

ContentBuildReport Builder::Run() {
    old_ = ReadManifest(options_.out / kManifest);
    stages_.resize(4);
    for (const SourceFile& source : tree_.sources) {
        if (source.kind == SourceKind::Members) {
            members_ = ReadFile(source.path);
            const DataNode node = DataNode::Parse(members_, source.path.string());
            for (const DataNode& entry : node.Entries()) membersHeaders_[entry.Key()] = entry.AsText();
        }
    }
    DeriveRows();
    for (const SourceFile& source : tree_.sources) {
        if (source.kind != SourceKind::Members && source.kind != SourceKind::Color) AddSourceStep(source);
    }
    for (const auto& [atlas, sprites] : tree_.atlases) {
        Step step;
        step.key = "atlas:" + atlas;
        step.label = "packing SpriteAtlas/" + atlas;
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
    files.Add(options_.out / kManifest, WriteManifest(new_));
    files.Commit();
    std::set<OutputKey> kept;
    for (const auto& [key, step] : new_) {
        for (const auto& [output, digest] : step.outputs) kept.insert(output);
    }
    for (const auto& [key, step] : old_) {
        for (const auto& [output, digest] : step.outputs) {
            std::error_code ignored;
            if (!kept.contains(output)) fs::remove(Place(output), ignored);
        }
    }

    ContentBuildReport report;
    report.steps = total_;
    std::sort(rebuilt_.begin(), rebuilt_.end());
    for (const std::string& warning : warnings_) progress_ << "warning: " << warning << "\n";
    for (const auto& [order, label] : rebuilt_) report.rebuilt.push_back(label);
    if (report.rebuilt.empty()) progress_ << fmt::format("content is up to date ({} steps)\n", total_);
    return report;
}

}  // namespace

ContentBuildReport BuildContent(const ContentBuildOptions& options, std::ostream& progress) {
    Builder builder(options, progress);
    return builder.Run();
}

}  // namespace velmora::authoring
