/*
 * Walks an asset folder and decides from each file's place and name what kind of source it is,
 * what it is called and which catalogue path and payload file it yields. ScanAssets gathers the
 * files, sorts them by relative path and then has Classify fill in each one. Atlas sprites are
 * also recorded by their index in the sorted list, so sorting must come before classifying. Sound
 * and font recipes are opened during the scan, because their content decides the output's
 * extension. The first file that fits no rule ends the scan with a ContentError.
 */
#include "common/authoring/build/asset_tree.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/base/data_node.h"
#include "engine/base/file_io.h"

namespace velmora::authoring {

namespace fs = std::filesystem;

namespace {

// Looping music is long, so it ships compressed; effects stay plain samples, exact to their first
// attack and read without decoding.
bool IsLoopingSound(const fs::path& recipe) {
    const DataNode node = DataNode::Parse(ReadFile(recipe), recipe.string());
    const DataNode* loop = node.Find("loop");
    // A recipe without the key counts as a one-shot, matching the recipe format's default.
    return loop != nullptr && loop->AsBool();
}

// Maps a kind folder to its container class. The keys also serve as the list of folders Classify
// accepts besides Resources and Authoring, so a new kind needs an entry here as well as a branch
// there.
const std::map<std::string, std::string>& Containers() {
    static const std::map<std::string, std::string> containers = {
        {"AnimationClip", "ResourceAnimationClip"},
        {"AudioClip", "ResourceAudioClip"},
        {"Color", "ResourceColor"},
        {"Curve", "ResourceCuvre"},
        {"ExternalBehaviorTree", "ResourceExternalBehaviorTree"},
        {"FBX", "ResourceFBX"},
        {"Font", "ResourceFont"},
        {"Materials", "ResourceMaterials"},
        {"MeshFilter", "ResourceMeshFilter"},
        {"Prefabs", "ResourcePrefabs"},
        {"PrefabsVariant", "ResourcePrefabs"},
        {"ScriptableObject", "ResourceScriptableObject"},
        {"SkeletonDataAsset", "ResourceSkeletonDataAsset"},
        {"Sprite", "ResourceSprite"},
        {"SpriteAtlas", "ResourceSpriteAtlas"},
        {"TextAsset", "ResourceTextAsset"},
        {"Texture", "ResourceTexture"},
    };
    return containers;
}

bool EndsWith(const std::string& text, std::string_view end) {
    return text.ends_with(end);
}

// `rel` with its last `cut` characters replaced by `extension`.
std::string Swap(const std::string& rel, size_t cut, std::string_view extension) {
    // The caller must have matched the ending first, since `cut` is not checked. Cutting 10 from
    // "Sprite/a.icon.yaml" and adding ".png" gives "Sprite/a.png".
    return rel.substr(0, rel.size() - cut) + std::string(extension);
}

[[noreturn]] void Refuse(const SourceFile& source, std::string_view problem) {
    throw ContentError(fmt::format("{}: {}", source.path.string(), problem));
}

// Fills in one source by its top folder, then by its ending. `index` must be the source's final
// position in tree.sources. Endings are compared with case, so ".SVG" does not match ".svg".
void Classify(SourceFile& source, AssetTree& tree, size_t index) {
    const std::string& rel = source.rel;
    // Without a slash this is the whole path, and the nesting check below refuses the file.
    const std::string top = rel.substr(0, rel.find('/'));
    const std::string file = fs::path(rel).filename().string();
    const std::string extension = fs::path(rel).extension().string();
    const bool nested = rel.find('/') != std::string::npos;
    if (!nested) Refuse(source, "an asset must lie in a kind folder");
    AssetEntry& asset = source.asset;
    // Sets the name to the file name less `suffix`, which the calling branch must already have
    // matched. Folders do not become part of the name.
    const auto named = [&](std::string_view suffix) {
        source.name = file.substr(0, file.size() - suffix.size());
    };

    // Resources and Authoring are handled before the container check because they have no
    // container class and would be refused there. Their files get no row path or payload file.
    if (top == "Resources") {
        if (rel != "Resources/ResourceLoadType.yaml" && rel != "Resources/ConfigDev.yaml" &&
            rel != "Resources/AppsflyerSetting.yaml")
            Refuse(source,
                   "Resources/ holds only ResourceLoadType.yaml, ConfigDev.yaml and AppsflyerSetting.yaml");
        source.kind = SourceKind::BuiltIn;
        named(".yaml");
        return;
    }
    if (top == "Authoring") {
        if (rel == "Authoring/LocalData.tsv" || rel == "Authoring/LocalData.xlsx") {
            source.kind = SourceKind::SaveStoreSheet;
        } else if (rel == "Authoring/members.yaml") {
            source.kind = SourceKind::Members;
        } else {
            Refuse(source, "Authoring/ holds only LocalData.tsv (or .xlsx) and members.yaml");
        }
        return;
    }
    // Past this point the folder is a known kind, so the last branch below only has to report a
    // file type that the folder does not take.
    if (ContainerClass(top).empty()) Refuse(source, fmt::format("\"{}\" is no catalogue kind folder", top));

    // For YAML sources whose row path and payload file are both the source's own relative path.
    const auto yamlAsset = [&](SourceKind kind) {
        source.kind = kind;
        named(".yaml");
        asset.rowPath = rel;
        asset.file = rel;
    };
    if (top == "ScriptableObject" && (extension == ".tsv" || extension == ".xlsx")) {
        source.kind = SourceKind::Table;
        named(extension);
        // The source's extension gives way to the payload's: "ScriptableObject/Items.tsv" yields
        // "ScriptableObject/Items.asset".
        asset.rowPath = asset.file = Swap(rel, extension.size(), ".asset");
    } else if (top == "ScriptableObject" && extension == ".yaml") {
        source.kind = SourceKind::Settings;
        named(".yaml");
        asset.rowPath = asset.file = Swap(rel, 5, ".asset");
    } else if ((top == "Prefabs" || top == "PrefabsVariant" || top == "FBX") && extension == ".yaml") {
        yamlAsset(SourceKind::Template);
    } else if (top == "SpriteAtlas") {
        // The atlas is the folder between the first two slashes: in "SpriteAtlas/ui/a.svg" they
        // stand at 11 and 14, which leaves "ui". Sprites in deeper folders still belong to that
        // atlas.
        const size_t second = rel.find('/', top.size() + 1);
        if (second == std::string::npos) Refuse(source, "a sprite of an atlas lies in SpriteAtlas/<atlas>/");
        source.atlas = rel.substr(top.size() + 1, second - top.size() - 1);
        // The folder may carry the extension that the catalogue rule takes off.
        if (source.atlas.ends_with(".spriteatlas")) source.atlas.resize(source.atlas.size() - 12);
        if (EndsWith(file, ".icon.yaml")) {
            source.kind = SourceKind::AtlasIcon;
            named(".icon.yaml");
            // Atlas sprites get a row path of their own but no payload file, unlike those under
            // Sprite/.
            asset.rowPath = Swap(rel, 10, ".png");
        } else if (extension == ".svg") {
            source.kind = SourceKind::AtlasSprite;
            named(".svg");
            asset.rowPath = Swap(rel, 4, ".png");
        } else {
            Refuse(source, "an atlas takes .svg and .icon.yaml sprites");
        }
        // An index stays valid when the vector moves its elements, but not if sources are sorted
        // or removed later. Indices arrive in rising order, so an atlas lists its sprites by path.
        tree.atlases[source.atlas].push_back(index);
    } else if (top == "Sprite" && EndsWith(file, ".icon.yaml")) {
        source.kind = SourceKind::Icon;
        named(".icon.yaml");
        // The row path ends in .png while the payload is a .yaml file, so the two must not be used
        // for each other.
        asset.rowPath = Swap(rel, 10, ".png");
        asset.file = Swap(rel, 10, ".yaml");
    } else if (top == "Sprite" && extension == ".svg") {
        source.kind = SourceKind::Sprite;
        named(".svg");
        asset.rowPath = Swap(rel, 4, ".png");
        asset.file = Swap(rel, 4, ".yaml");
    } else if (top == "MeshFilter" && EndsWith(file, ".model.yaml")) {
        source.kind = SourceKind::Model;
        named(".model.yaml");
        asset.rowPath = asset.file = Swap(rel, 11, ".mesh");
    } else if (top == "AudioClip" && EndsWith(file, ".sound.yaml")) {
        source.kind = SourceKind::Sound;
        named(".sound.yaml");
        // This reads and parses the recipe, so a faulty one already stops the scan here.
        asset.rowPath = asset.file = Swap(rel, 11, IsLoopingSound(source.path) ? ".ogg" : ".wav");
    } else if (top == "Materials" && extension == ".yaml") {
        yamlAsset(SourceKind::Material);
    } else if ((top == "Curve" || top == "AnimationClip" || top == "SkeletonDataAsset") &&
               extension == ".yaml") {
        yamlAsset(SourceKind::Copy);
    } else if (top == "Color" && extension == ".yaml") {
        yamlAsset(SourceKind::Color);
        // A colour keeps its row path but has no payload file, so the one yamlAsset just set is
        // taken back.
        asset.file.clear();
    } else if (top == "Font" && EndsWith(file, ".font.yaml")) {
        source.kind = SourceKind::FontFile;
        named(".font.yaml");
        // The payload keeps the extension of the file it copies.
        const DataNode node = DataNode::Parse(ReadFile(source.path), source.path.string());
        node.AllowOnly({"file"});
        const fs::path font = node.At("file").AsText();
        const std::string fontExtension = font.extension().string();
        // A relative path would depend on the working directory of the build, so it is refused
        // along with other file types.
        if (!font.is_absolute() ||
            (fontExtension != ".ttf" && fontExtension != ".otf" && fontExtension != ".ttc"))
            node.At("file").Fail("name a font file (.ttf, .otf or .ttc) by its absolute path");
        // The font itself may lie outside the asset folder; `path` and `rel` go on naming the
        // recipe.
        source.linked = font;
        // "Font/Main.font.yaml" that names an .otf file yields "Font/Main.otf".
        asset.rowPath = asset.file = Swap(rel, 10, fontExtension);
    } else if (top == "Font" && (extension == ".ttf" || extension == ".otf" || extension == ".ttc")) {
        source.kind = SourceKind::Font;
        named(extension);
        asset.rowPath = asset.file = rel;
    } else if (top == "TextAsset") {
        source.kind = SourceKind::Text;
        // Text takes any extension, or none, in which case the whole file name is the name.
        named(extension);
        asset.rowPath = asset.file = rel;
    } else if (top == "Texture" && EndsWith(file, ".icon.yaml")) {
        source.kind = SourceKind::TextureIcon;
        named(".icon.yaml");
        asset.rowPath = asset.file = Swap(rel, 10, ".png");
    } else if (top == "Texture" && (extension == ".svg" || extension == ".png")) {
        source.kind = extension == ".svg" ? SourceKind::TextureSvg : SourceKind::TexturePng;
        named(extension);
        // Both extensions are 4 characters long, so one cut serves both, and a .png source keeps
        // its own path.
        asset.rowPath = asset.file = Swap(rel, 4, ".png");
    } else {
        Refuse(source, fmt::format("nothing in {}/ is made from a file like this", top));
    }
}

}  // namespace

// An empty result means the folder is no catalogue kind; Classify relies on that to refuse it.
std::string ContainerClass(const std::string& kindFolder) {
    const auto found = Containers().find(kindFolder);
    return found == Containers().end() ? "" : found->second;
}

AssetTree ScanAssets(const fs::path& root) {
    if (!fs::is_directory(root)) throw ContentError(fmt::format("{}: no such folder", root.string()));
    AssetTree tree;
    tree.root = root;
    for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator(); ++it) {
        if (it->path().filename().string().starts_with(".")) {
            // Skipping the entry alone would still descend into it, so a dot folder's recursion is
            // switched off too.
            if (it->is_directory()) it.disable_recursion_pending();
            continue;
        }
        // Folders are passed over as entries, yet the iterator still enters them.
        if (!it->is_regular_file()) continue;
        SourceFile source;
        source.path = it->path();
        // The generic form has forward slashes on every platform, which Classify needs to split
        // the path.
        source.rel = it->path().lexically_relative(root).generic_string();
        // A starting value only: Classify replaces it or throws.
        source.kind = SourceKind::Copy;
        tree.sources.push_back(std::move(source));
    }
    // Directory iteration has no set order; sorting gives the same tree for the same files and
    // fixes the indices that the atlases store.
    std::sort(tree.sources.begin(), tree.sources.end(),
              [](const SourceFile& a, const SourceFile& b) { return a.rel < b.rel; });
    for (size_t i = 0; i < tree.sources.size(); ++i) Classify(tree.sources[i], tree, i);
    return tree;
}

}  // namespace velmora::authoring
