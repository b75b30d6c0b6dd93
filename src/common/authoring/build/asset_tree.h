#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

// The source tree of the game's content. Below the root, each top folder is a catalogue kind
// (`Prefabs`, `Sprite`, `SpriteAtlas`, `MeshFilter`, `AudioClip`, ...), and what a file becomes
// follows from its kind folder and its extension:
//
//   ScriptableObject/**/NAME.tsv|.xlsx   a sheet table: its data asset and generated header
//   ScriptableObject/**/NAME.yaml        a settings asset
//   Prefabs*/**/NAME.yaml, FBX/**        an object template (`use` and `extends` must name one)
//   Sprite/**/NAME.svg                   a sprite; a `<!-- sprite: {border, pivot} -->` comment
//   Sprite/**/NAME.icon.yaml             a sprite drawn from a model: {model, size, rotation}
//   SpriteAtlas/ATLAS/**/NAME.svg|.icon.yaml   sprites packed into the atlas ATLAS
//   MeshFilter/**/NAME.model.yaml        a model recipe, baked to a mesh
//   AudioClip/**/NAME.sound.yaml         a sound recipe, rendered to a WAVE file
//   Materials/**/NAME.yaml               a material; `texture` names a Texture asset
//   Curve, AnimationClip, SkeletonDataAsset/**/NAME.yaml   copied once they parse
//   Color/**/NAME.yaml                   {color: "#rrggbbaa"}
//   Font/**/NAME.ttf|.otf, NAME.font.yaml {file: /usr/share/fonts/...}: the font file, copied
//   TextAsset/**/NAME.*                  UTF-8 text, copied
//   Texture/**/NAME.svg|.png             a picture
//   Texture/**/NAME.icon.yaml            a picture drawn from a model, as an icon is
// Two folders are not catalogued: `Resources/` holds the built-in ResourceLoadType.yaml,
// ConfigDev.yaml and AppsflyerSetting.yaml, and `Authoring/` holds the save-store sheet LocalData.tsv and
// members.yaml, which maps a table to the header of its rows' hand-written members. Files whose names begin
// with "." are ignored; anything else stops the build.
namespace velmora::authoring {

enum class SourceKind {
    Table,
    Settings,
    Template,
    Sprite,
    AtlasSprite,
    Icon,
    AtlasIcon,
    Model,
    Sound,
    Material,
    Copy,  // checked YAML, copied
    Color,
    Font,
    FontFile,  // names a font file elsewhere
    Text,
    TextureSvg,
    TexturePng,
    TextureIcon,
    BuiltIn,
    SaveStoreSheet,
    Members,
};

// One asset as the catalogue sees it.
struct AssetEntry {
    std::string rowPath;  // below the root, the path a catalogue row is derived from
    std::string file;     // the payload that its index container names; "" for none
    std::string color;    // the value of a colour
};

struct SourceFile {
    std::filesystem::path path;  // as found below the root given
    std::string rel;             // below the root, "/" separated
    SourceKind kind;
    std::string name;              // the asset's id
    std::string atlas;             // for atlas sprites
    AssetEntry asset;              // rowPath "" for the uncatalogued
    std::filesystem::path linked;  // the font file that a FontFile names
};

struct AssetTree {
    std::filesystem::path root;
    std::vector<SourceFile> sources;                     // sorted by `rel`
    std::map<std::string, std::vector<size_t>> atlases;  // atlas name -> its sprites' sources
};

// Throws a `ContentError` naming the first file that fits no rule.
AssetTree ScanAssets(const std::filesystem::path& root);

// The container class of a kind folder, or "" for a folder that is no catalogue kind.
std::string ContainerClass(const std::string& kindFolder);

}  // namespace velmora::authoring
