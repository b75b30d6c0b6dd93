// What each kind of source makes: checked copies, generated tables, baked models and sounds, drawn
// sprites and packed atlases.

#include <fmt/core.h>

#include <sstream>

#include "common/authoring/bake/icon_renderer.h"
#include "common/authoring/bake/model_recipe.h"
#include "common/authoring/bake/sound_recipe.h"
#include "common/authoring/bake/vorbis_file.h"
#include "common/authoring/bake/wav_file.h"
#include "common/authoring/build/atlas_packer.h"
#include "common/authoring/build/content_builder.h"
#include "common/authoring/build/svg_render.h"
#include "common/authoring/cell_text.h"
#include "common/authoring/scaffold_generator.h"
#include "common/authoring/staged_files.h"
#include "common/authoring/table_check.h"
#include "common/authoring/table_generator.h"
#include "common/authoring/workbook.h"
#include "engine/base/archive.h"
#include "engine/base/data_node.h"
#include "engine/base/mesh_data.h"

namespace velmora::authoring {

namespace {

// About 110 kbit/s for our stereo music: nothing a listener can tell from the samples.
constexpr float kMusicQuality = 0.4f;

// Leaves out the border and pivot lines when there are none, which lets MakeAtlas tell a missing
// value from a zero one when it reads this text back.
std::string SpriteYaml(const std::string& texture, const std::optional<Vec4>& border,
                       const std::optional<Vec2>& pivot) {
    std::string text = "texture: " + YamlQuoted(texture) + "\n";
    if (border) text += fmt::format("border: [{}, {}, {}, {}]\n", border->x, border->y, border->z, border->w);
    if (pivot) text += fmt::format("pivot: [{}, {}]\n", pivot->x, pivot->y);
    return text;
}

// Checks that every `use` and `extends` in a template names a template.
void CheckTemplateNames(const DataNode& node, const std::set<std::string>& names) {
    // A node that is not a map has no keys to look up, and this also ends the recursion at plain
    // children.
    if (!node.IsMap()) return;
    for (const std::string_view key : {"use", "extends"}) {
        if (const DataNode* name = node.Find(key); name && !names.contains(name->AsText()))
            name->Fail(fmt::format("no template named \"{}\"", name->AsText()));
    }
    if (const DataNode* children = node.Find("children"); children && children->IsList()) {
        for (const DataNode& child : children->Items()) CheckTemplateNames(child, names);
    }
}

}  // namespace

// The three icon kinds hold YAML that names a model to render; any other kind is drawn as SVG. An
// icon leaves border and pivot empty, so its sprite YAML has the texture line alone.
DrawnSprite ContentBuilder::DrawSprite(const SourceFile& source, const std::string& text) {
    DrawnSprite drawn;
    if (source.kind == SourceKind::Icon || source.kind == SourceKind::AtlasIcon ||
        source.kind == SourceKind::TextureIcon) {
        const DataNode node = DataNode::Parse(text, source.path.string());
        node.AllowOnly({"model", "size", "rotation"});
        const DataNode& model = node.At("model");
        // The model is baked here from its recipe, not read from the mesh its own source makes, so
        // an icon does not depend on that mesh being made first.
        const SourceFile* recipe = ModelNamed(model.AsText());
        if (!recipe) model.Fail(fmt::format("no model recipe named \"{}\" in MeshFilter/", model.AsText()));
        IconOptions icon;
        if (const DataNode* size = node.Find("size")) icon.size = size->AsInt();
        if (const DataNode* rotation = node.Find("rotation")) icon.rotation = rotation->AsVec3();
        // Both limits are allowed: 8 and 512 pass, 7 and 513 fail.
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

// Turns one source into its outputs, each a root, a path and the bytes, and leaves the writing to
// the caller. The kinds that go out unchanged are still parsed or decoded first where their format
// can be checked, so that a broken source stops here.
Outputs ContentBuilder::MakeSource(const SourceFile& source) {
    const std::string text = SourceBytes(source);
    const std::string where = source.path.string();
    const AssetEntry& asset = source.asset;
    switch (source.kind) {
        case SourceKind::Table: {
            const Workbook workbook = ReadWorkbook(source.path);
            const TableCheck check = CheckTableWorkbook(workbook, source.name);
            // Warnings are stored before the errors are looked at, so a table that fails still
            // reports them. The list belongs to the whole builder, hence the lock, which is held
            // just for the append.
            if (!check.warnings.empty()) {
                std::lock_guard lock(mutex_);
                warnings_.insert(warnings_.end(), check.warnings.begin(), check.warnings.end());
            }
            if (!check.errors.empty()) {
                std::string message;
                // All errors go into one exception, a line for each, so that an author can mend
                // them in one go: "a" and "b" become "a", a line break, "b".
                for (const std::string& error : check.errors)
                    message += (message.empty() ? "" : "\n") + error;
                throw ContentError(message);
            }
            const auto header = membersHeaders_.find(source.name);
            try {
                Commonfun::Lines data = Commonfun::WriteScriptableObject(source.name);
                // The asset takes its body from all sheets, while the header below is made from
                // the first sheet and the number of sheets. A table without an entry in
                // membersHeaders_ passes an empty text for it.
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
                // std::logic_error takes in std::invalid_argument and also the std::out_of_range
                // that sheets.at(0) throws for a workbook without sheets. The path in front tells
                // which workbook it was.
                throw ContentError(fmt::format("{}: {}", where, error.what()));
            }
        }
        case SourceKind::SaveStoreSheet: {
            const Workbook workbook = ReadWorkbook(source.path);
            try {
                // The output path is fixed and does not depend on the source's name, and sheets
                // after the first are not used.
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
                // The value is dropped; the call is made for its check that the entry is a
                // boolean.
                for (const DataNode& value : node.Entries()) value.AsBool();
            } else if (source.name == "AppsflyerSetting") {
                node.AllowOnly({"AppKey", "AppleID"});
            } else {
                // Any name other than the two above is held to these keys, so a further built-in
                // asset needs a branch of its own.
                node.AllowOnly({"AndroidURL", "IOSURL"});
            }
            return {{Root::Content, source.name + ".asset", text}};
        }
        case SourceKind::Settings:
        case SourceKind::Copy:
            // The parsed node is thrown away: it shows that the text is valid, and the bytes go
            // out as they were written.
            DataNode::Parse(text, where);
            return {{Root::Content, asset.file, text}};
        case SourceKind::Template:
            // templateNames_ has to be complete before the first template is made, or one that
            // names a later template would be refused.
            CheckTemplateNames(DataNode::Parse(text, where), templateNames_);
            return {{Root::Content, asset.file, text}};
        case SourceKind::Material: {
            const DataNode node = DataNode::Parse(text, where);
            node.AllowOnly({"color", "texture", "textureScale", "textureOffset", "grey", "emission",
                            "transparent", "overlay", "renderQueue", "colors", "floats"});
            const DataNode* texture = node.Find("texture");
            if (!texture) return {{Root::Content, asset.file, text}};
            const auto file = textureFiles_.find(texture->AsText());
            if (file == textureFiles_.end())
                texture->Fail(fmt::format("no texture named \"{}\" in Texture/", texture->AsText()));
            // The source names the texture; the game reads its address. Only that line changes.
            const std::string place = texture->Where();
            // Counts on Where() ending in a colon and the line number. Searching from the back
            // keeps a colon in the path from being taken for it: "C:/a.yaml:12" gives 12.
            const int line = std::stoi(place.substr(place.rfind(':') + 1));
            std::istringstream lines(text);
            std::string out;
            std::string row;
            // Counts from 1, to match the line taken from Where(). Editing rows rather than
            // writing the node out again keeps the comments and layout of the others; the output
            // ends in a line break even if the source did not.
            for (int number = 1; std::getline(lines, row); ++number) {
                if (number == line) {
                    // The whole row is replaced, so anything else on it would be lost. A row such
                    // as "{texture: wood, grey: true}" is refused for that reason, as is an
                    // indented key or a value placed on the line after its key.
                    if (!row.starts_with("texture:")) texture->Fail("write the texture on a line of its own");
                    row = "texture: " + YamlQuoted(file->second);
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
                // The extension of the output picks the format: ".ogg" is compressed, and any
                // other name gets 16-bit samples.
                if (asset.file.ends_with(".ogg")) {
                    return {{Root::Content, asset.file,
                             EncodeVorbis(clip.samples, clip.channels, clip.sampleRate, kMusicQuality)}};
                }
                return {{Root::Content, asset.file,
                         EncodeWav(clip.samples, clip.channels, clip.sampleRate, WavEncoding::Pcm16)}};
            } catch (const std::invalid_argument& error) {
                // The encoders are not given the source's path, so it is added here. BakeSound has
                // it already and stays outside the try.
                throw ContentError(fmt::format("{}: {}", where, error.what()));
            }
        }
        case SourceKind::Font:
        case SourceKind::Text:
            return {{Root::Content, asset.file, text}};
        case SourceKind::FontFile:
            // The bytes come from the linked file, not from the source's own text.
            return {{Root::Content, asset.file, ReadFile(source.linked)}};
        case SourceKind::TexturePng:
            // Decoded just to refuse a broken image; the original bytes are written, not a new
            // encoding.
            DecodeImage(text, where);
            return {{Root::Content, asset.file, text}};
        case SourceKind::TextureSvg:
            // A border or pivot in the SVG is still checked while drawing, but a plain texture has
            // no place for them and they are dropped.
            return {{Root::Content, asset.file, EncodePng(RenderSvg(source.path, text).image)}};
        case SourceKind::TextureIcon:
            return {{Root::Content, asset.file, EncodePng(DrawSprite(source, text).image)}};
        case SourceKind::Sprite:
        case SourceKind::Icon: {
            const DrawnSprite drawn = DrawSprite(source, text);
            // The YAML names the picture by the same rowPath it is written to, so the two outputs
            // have to stay in step.
            return {{Root::Content, asset.rowPath, EncodePng(drawn.image)},
                    {Root::Content, asset.file, SpriteYaml(asset.rowPath, drawn.border, drawn.pivot)}};
        }
        case SourceKind::AtlasSprite:
        case SourceKind::AtlasIcon: {
            // Drawn on its own, so that changing one sprite redraws only that one before packing.
            const DrawnSprite drawn = DrawSprite(source, text);
            // MakeAtlas builds these same two paths to read the pieces back, so a change here
            // needs the same change there. The texture is left empty because the piece ends up
            // inside the atlas picture.
            const std::string work = std::string(kWork) + asset.rowPath;
            return {{Root::Content, work, EncodePng(drawn.image)},
                    {Root::Content, work + ".yaml", SpriteYaml("", drawn.border, drawn.pivot)}};
        }
        // These kinds make no output. Naming them instead of using a default lets the compiler
        // warn about a new kind that the switch lacks.
        case SourceKind::Color:
        case SourceKind::Members:
            break;
    }
    return {};
}

// Packs the work files that MakeSource returns for these sprites, so those must be made first. The
// numbers index tree_.sources, and images, placements, pieces and packed.rects all follow the
// order of this list.
Outputs ContentBuilder::MakeAtlas(const std::string& atlas, const std::vector<size_t>& sprites) {
    std::vector<Bitmap> images;
    std::vector<DataNode> placements;
    std::map<std::string, const SourceFile*> names;
    for (const size_t index : sprites) {
        const SourceFile& source = tree_.sources[index];
        // When the name is taken, emplace changes nothing and returns the earlier entry, so the
        // message can name both files. Names must be unique because the atlas lists its sprites by
        // name.
        if (const auto [taken, fresh] = names.emplace(source.name, &source); !fresh) {
            throw ContentError(fmt::format("{}: the atlas {} has a sprite \"{}\" already, from {}",
                                           source.path.string(), atlas, source.name,
                                           taken->second->path.string()));
        }
        const std::string work = std::string(kWork) + source.asset.rowPath;
        images.push_back(DecodeImage(Bytes({Root::Content, work}), work));
        placements.push_back(DataNode::Parse(Bytes({Root::Content, work + ".yaml"}), work + ".yaml"));
    }
    // Pieces point into images, so they are made in a second loop: a push_back while images still
    // grew could move the bitmaps and leave the pointers dangling.
    std::vector<AtlasPiece> pieces;
    for (size_t i = 0; i < sprites.size(); ++i)
        pieces.push_back({tree_.sources[sprites[i]].name, &images[i]});
    const PackedAtlas packed = PackAtlas(pieces);
    const std::string picture = "SpriteAtlas/" + atlas + ".png";
    std::string yaml = "texture: " + YamlQuoted(picture) + "\nsprites:\n";
    for (size_t i = 0; i < sprites.size(); ++i) {
        const auto& rect = packed.rects[i];
        // Doubled braces print as one. A finished row reads like: - {name: "coin", rect: [0, 0,
        // 32, 32], pivot: [0.5, 0.5]}
        yaml += fmt::format("  - {{name: {}, rect: [{}, {}, {}, {}]", YamlQuoted(pieces[i].name), rect[0],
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

}  // namespace velmora::authoring
