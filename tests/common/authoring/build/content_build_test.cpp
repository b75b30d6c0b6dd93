/*
 * Builds a small asset tree in a temporary folder and inspects the content folder and the
 * generated headers that come out. The fixture writes the tree before each test, and repeated
 * calls of Build work on the same output folders, so the second call shows what an incremental
 * build does. Snapshot reads whole folders into maps, which lets tests compare outputs byte for
 * byte across thread counts, edits and failed builds. Reports of rebuilt steps and the progress
 * text tell which work was done, and the last test takes the same path through RunAuthor.
 */
#include "common/authoring/build/content_build.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <sstream>

#include "common/authoring/commands.h"
#include "engine/base/archive.h"
#include "engine/base/bitmap.h"
#include "engine/base/data_node.h"
#include "engine/base/file_io.h"
#include "engine/base/mesh_data.h"
#include "tests/support/temp_folder.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::UnorderedElementsAreArray;

const char* const kStar = R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="18">
  <path d="M10 0 L20 18 L0 18 Z" fill="#ffc83a"/>
</svg>
)";
const char* const kCoin = R"(<svg xmlns="http://www.w3.org/2000/svg" width="12" height="12">
  <circle cx="6" cy="6" r="5" fill="#f2a81d"/>
</svg>
)";
// The comment in front of the svg element carries the sprite settings. The build has to copy its
// border and pivot into Sprite/UI/frame.yaml.
const char* const kFrame = R"(<?xml version="1.0"?>
<!-- sprite: {border: [8, 6, 8, 6], pivot: [0.5, 0]} -->
<svg xmlns="http://www.w3.org/2000/svg" width="32" height="24">
  <rect width="32" height="24" rx="6" fill="#5a3a8c"/>
</svg>
)";
// Ends in a newline with its keys indented by four spaces, so that tests can append "    squash:
// 0.8\n" as one more key of the same sphere.
const char* const kModel = R"(solids:
  - type: sphere
    radius: 0.5
    color: "#e8262f"
)";

// A small tree with one source of most kinds, including two rows that share a name.
std::map<std::string, std::string> FixtureTree() {
    // The names refer to each other across folders: the panel uses the Asparagus prefab, the icon
    // is drawn from the Asparagus model and the material takes the wood texture. Renaming one
    // entry breaks those that name it.
    return {
        {"Resources/ResourceLoadType.yaml", "AndroidURL: http://content.test/android/\nIOSURL: \"\"\n"},
        {"Resources/ConfigDev.yaml", "IsClear: false\nisLog: true\n"},
        {"Authoring/LocalData.tsv", "name\ttype\tdefault\tcomment\nGold\tint\t300\tgold\n"},
        {"ScriptableObject/Excel/Sound.tsv",
         "id\tclip\tvolume\nm_Id\tm_clip\tm_Volume\nint\tstring\tfloat\n1\tclick\t1\n7\tmusic\t0.6\n"},
        {"ScriptableObject/Settings/ConfigTime.yaml", "m_Open: 0.2\n"},
        {"AudioClip/click.sound.yaml",
         "voices:\n  - wave: sine\n    notes:\n      - {time: 0, pitch: A5, length: 0.05}\n"},
        {"AudioClip/music.sound.yaml",
         "length: 1\nloop: true\nvoices:\n  - wave: sine\n    notes:\n      - {time: 0, pitch: A3, length: "
         "1}\n"},
        {"MeshFilter/Asparagus.model.yaml", kModel},
        {"Prefabs/Item/Asparagus.yaml", "layer: 5\n"},
        {"Prefabs/Panel/PanelDemo.yaml", "children:\n  - use: Asparagus\n"},
        {"Sprite/UI/frame.svg", kFrame},
        {"Sprite/Item/icon_asparagus.icon.yaml", "model: Asparagus\nsize: 32\n"},
        {"SpriteAtlas/Main_UI/star.svg", kStar},
        {"SpriteAtlas/Main_UI/coin.svg", kCoin},
        {"Texture/wood.svg", kCoin},
        {"Materials/piece.yaml", "color: \"#ffffff\"\ntexture: wood\n"},
        {"Curve/open.yaml", "keys:\n  - [0, 0.7]\n  - [0.25, 1]\n"},
        {"Color/Sky.yaml", "color: \"#6fa8dc\"\n"},
        {"TextAsset/notes.txt", "两行\ntext\n"},
    };
}

// Adds or replaces the given files and leaves the others in place, so a test can lay a few extra
// sources over the fixture tree.
void WriteTree(const fs::path& root, const std::map<std::string, std::string>& files) {
    for (const auto& [path, text] : files) {
        fs::create_directories((root / path).parent_path());
        ReplaceFile(root / path, text);
    }
}

// Every file below the folders, by path, with its bytes.
std::map<std::string, std::string> Snapshot(const std::vector<fs::path>& folders) {
    std::map<std::string, std::string> files;
    for (const fs::path& folder : folders) {
        // A folder that doesn't exist counts as empty, because the directory iterator would throw
        // on it.
        if (!fs::exists(folder)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(folder)) {
            if (entry.is_regular_file()) files[entry.path().string()] = ReadFile(entry.path());
        }
    }
    return files;
}

// GoogleTest makes a new fixture object for each test, so each one has its own temporary folder
// and no build sees the output of another test.
class ContentBuildTest : public ::testing::Test {
protected:
    void SetUp() override { WriteTree(Assets(), FixtureTree()); }

    fs::path Assets() const { return folder_ / "assets"; }
    fs::path Out() const { return folder_ / "content"; }
    fs::path Generated() const { return folder_ / "generated"; }

    // The output folders are kept between calls, which makes every call after a successful one
    // incremental. progress_ holds the text of the last build that returned; when BuildContent
    // throws, the assignment is skipped and the older text stays.
    authoring::ContentBuildReport Build(int jobs = 3) {
        std::ostringstream progress;
        authoring::ContentBuildReport report =
            authoring::BuildContent({Assets(), Out(), Generated(), jobs}, progress);
        progress_ = progress.str();
        return report;
    }
    // Addresses are relative to the content folder, in the same form in which the built files name
    // each other, so a value read from one file can be passed straight in to open the next.
    std::string Read(const std::string& address) const { return ReadFile(Out() / address); }
    DataNode Yaml(const std::string& address) const { return DataNode::Parse(Read(address), address); }

    TempFolder folder_;
    std::string progress_;
};

TEST_F(ContentBuildTest, WritesTheCatalogueIndexGroupsPayloadsAndBundles) {
    const authoring::ContentBuildReport report = Build();
    // Nothing has been built before, so every step has to run.
    EXPECT_EQ(report.rebuilt.size(), report.steps);
    EXPECT_THAT(progress_, HasSubstr("] drawing SpriteAtlas/Main_UI/star.svg\n"));

    // Catalogue rows, the atlas and its sprites sharing one group.
    std::map<std::string, std::vector<std::string>> rows;
    const DataNode catalogue = Yaml("Resource.asset");
    for (const DataNode& row : catalogue.At("m_sheet1").Items()) {
        row.AllowOnly({"id", "type", "AssetBundleName", "atlas", "ScriptableObjectPath", "AddressablePath"});
        // Keyed by type and id together, because Asparagus is the id of both a mesh and a prefab
        // and one row would overwrite the other.
        rows[row.At("type").AsText() + "/" + row.At("id").AsText()] = {
            row.At("AssetBundleName").AsText(), row.At("atlas").AsText(),
            row.At("ScriptableObjectPath").AsText(), row.At("AddressablePath").AsText()};
    }
    // The group's address is the source folder with its slashes removed: Prefabs/Panel becomes
    // PrefabsPanel, and its container is the same name below AbIndex/.
    EXPECT_THAT(rows["Prefabs/PanelDemo"], ElementsAre("Panel", "", "AbIndex/PrefabsPanel", "PrefabsPanel"));
    EXPECT_THAT(rows["SpriteAtlas/Main_UI"],
                ElementsAre("Main_UI", "Main_UI", "AbIndex/SpriteAtlasMain_UI", "SpriteAtlasMain_UI"));
    EXPECT_THAT(rows["SpriteAtlas/star"],
                ElementsAre("Main_UI", "Main_UI", "AbIndex/SpriteAtlasMain_UI", "SpriteAtlasMain_UI"));
    EXPECT_THAT(rows["ScriptableObject/Sound"],
                ElementsAre("Excel", "", "AbIndex/ScriptableObjectExcel", "ScriptableObjectExcel"));
    // Of the 19 fixture files the two below Resources and the one below Authoring get no row. The
    // other 16 have one each, and the atlas folder adds its own, which makes 17.
    EXPECT_EQ(rows.size(), 17u);

    // The second "Asparagus" takes its folder's name; a shared name is reported.
    const std::string ids = ReadFile(Generated() / "content/catalogue/resource_id.h");
    EXPECT_THAT(ids, HasSubstr("inline constexpr const char* Asparagus = \"Asparagus\";"));
    // Constants in one header need different names, but both keep the same id as their value.
    EXPECT_THAT(ids, HasSubstr("inline constexpr const char* ItemAsparagus = \"Asparagus\";"));
    EXPECT_THAT(progress_, HasSubstr("warning: "));
    EXPECT_THAT(ReadFile(Generated() / "content/catalogue/resource_folder.h"),
                HasSubstr("inline constexpr const char* SpriteAtlas_Main_UI = \"SpriteAtlas_Main_UI\";"));
    EXPECT_THAT(ReadFile(Generated() / "content/tables/Sound.h"), HasSubstr("SoundInfo"));
    EXPECT_THAT(ReadFile(Generated() / "content/save/local_data_properties.h"),
                HasSubstr("\"LocalKeyGold\""));
    EXPECT_THAT(ReadFile(Generated() / "content/index/load_addressables.h"),
                HasSubstr("        &PrefabsPanel,\n"));

    // The containers, and the payloads they name.
    const DataNode atlasIndex = Yaml("AbIndex/SpriteAtlasMain_UI.asset");
    EXPECT_EQ(atlasIndex.At("class").AsText(), "ResourceSpriteAtlas");
    // The container lists the atlas alone. Its sprites are found one step further on, in the file
    // that the entry names.
    ASSERT_EQ(atlasIndex.At("entries").Items().size(), 1u);
    EXPECT_EQ(atlasIndex.At("entries").Items()[0].At("id").AsText(), "Main_UI");
    const DataNode atlas = Yaml(atlasIndex.At("entries").Items()[0].At("file").AsText());
    const Bitmap sheet = DecodeImage(Read(atlas.At("texture").AsText()), "atlas");
    std::map<std::string, Vec4> rects;
    for (const DataNode& sprite : atlas.At("sprites").Items())
        rects[sprite.At("name").AsText()] = sprite.At("rect").AsVec4();
    // Two sprites, each with x and y as its corner in the sheet and z and w as its width and
    // height in pixels. The star keeps its 20 x 18 from the svg, so packing doesn't scale.
    ASSERT_EQ(rects.size(), 2u);
    EXPECT_EQ(rects["star"].z, 20);
    EXPECT_EQ(rects["star"].w, 18);
    EXPECT_EQ(rects["coin"].z, 12);
    for (const auto& [name, rect] : rects) {
        EXPECT_LE(rect.x + rect.z, sheet.width) << name;
        EXPECT_LE(rect.y + rect.w, sheet.height) << name;
    }
    // The coin is a circle around (6, 6) in a 12 x 12 picture, so its centre in the sheet lies 6
    // pixels in from the corner of its rect.
    const uint8_t* middle =
        sheet.At(static_cast<int>(rects["coin"].x) + 6, static_cast<int>(rects["coin"].y) + 6);
    EXPECT_EQ(middle[3], 255) << "the coin is drawn where its rect says";

    const DataNode frame = Yaml("Sprite/UI/frame.yaml");
    EXPECT_EQ(frame.At("border").AsVec4(), Vec4(8, 6, 8, 6));
    EXPECT_EQ(frame.At("pivot").AsVec2(), Vec2(0.5f, 0));
    EXPECT_EQ(DecodeImage(Read(frame.At("texture").AsText()), "frame").width, 32);
    EXPECT_EQ(DecodeImage(Read(Yaml("Sprite/Item/icon_asparagus.yaml").At("texture").AsText()), "icon").width,
              32);
    EXPECT_EQ(Yaml("Materials/piece.yaml").At("texture").AsText(), "Texture/wood.png");
    // "#6fa8dc" has no alpha digits, which must read as fully opaque.
    EXPECT_EQ(Yaml("AbIndex/Color.asset").At("entries").Items()[0].At("color").AsColor().a, 1);
    EXPECT_FALSE(DecodeMesh(Read("MeshFilter/Asparagus.mesh"), "mesh").indices.empty());
    // The first four bytes give the container format: RIFF for WAV and OggS for Ogg.
    EXPECT_EQ(Read("AudioClip/click.wav").substr(0, 4), "RIFF");
    EXPECT_EQ(Read("AudioClip/music.ogg").substr(0, 4), "OggS") << "music ships compressed";
    EXPECT_EQ(Yaml("ResourceLoadType.asset").At("AndroidURL").AsText(), "http://content.test/android/");
    EXPECT_FALSE(Yaml("ConfigDev.asset").At("IsClear").AsBool());

    // A bundle holds its container and every payload of its group, as written beside it.
    const Archive bundle(Read("bundles/SpriteUI.zip"), "SpriteUI.zip");
    EXPECT_THAT(bundle.Names(), UnorderedElementsAreArray({"AbIndex/SpriteUI.asset", "Sprite/UI/frame.yaml",
                                                           "Sprite/UI/frame.png"}));
    // The loose file and the copy in the bundle must be the same bytes, whichever of the two is
    // read.
    for (const std::string& name : bundle.Names()) EXPECT_EQ(bundle.Read(name), Read(name)) << name;
    const Archive atlasBundle(Read("bundles/SpriteAtlasMain_UI.zip"), "atlas.zip");
    EXPECT_TRUE(atlasBundle.Contains("SpriteAtlas/Main_UI.png"));
}

TEST_F(ContentBuildTest, ATextureDrawnFromAModelFollowsItAndMaterialsNameIt) {
    WriteTree(Assets(), {{"Texture/preview_asparagus.icon.yaml", "model: Asparagus\nsize: 48\n"},
                         {"Materials/preview.yaml", "texture: preview_asparagus\n"}});
    Build();
    // The material gives a bare name, and the build turns it into the address of the drawn
    // picture, although the source is an .icon.yaml and not an image.
    EXPECT_EQ(Yaml("Materials/preview.yaml").At("texture").AsText(), "Texture/preview_asparagus.png");
    const Bitmap picture = DecodeImage(Read("Texture/preview_asparagus.png"), "preview");
    EXPECT_EQ(picture.width, 48);
    EXPECT_EQ(picture.At(24, 24)[3], 255) << "the model is drawn in the middle";

    // Only the model changes here. The picture's own recipe keeps its bytes, so it is drawn again
    // just because it depends on the model.
    ReplaceFile(Assets() / "MeshFilter/Asparagus.model.yaml", std::string(kModel) + "    squash: 0.8\n");
    EXPECT_THAT(Build().rebuilt, Contains("drawing Texture/preview_asparagus.icon.yaml"));
}

TEST_F(ContentBuildTest, TheSameTreeGivesTheSameBytesWhateverTheThreads) {
    Build(8);
    const std::map<std::string, std::string> first = Snapshot({Out(), Generated()});
    // Without removing both folders the second build would find everything up to date and the
    // comparison would prove nothing.
    fs::remove_all(Out());
    fs::remove_all(Generated());
    Build(1);
    EXPECT_EQ(Snapshot({Out(), Generated()}), first);
}

TEST_F(ContentBuildTest, RebuildsOnlyWhatDependsOnAChangedSource) {
    Build();
    const authoring::ContentBuildReport again = Build();
    EXPECT_TRUE(again.rebuilt.empty());
    EXPECT_THAT(progress_, HasSubstr("up to date"));

    // "rebuilt" lists the steps that run and "changed" the files whose bytes differ afterwards.
    // They are kept apart because a step can run and still write the same bytes. Both are compared
    // as complete sets, so an extra step or file fails the test as well as a missing one.
    struct Case {
        std::string file;
        std::string text;
        std::vector<std::string> rebuilt;
        std::vector<std::string> changed;  // below the content folder
    };
    // Replaces the first occurrence only. The colour must be present, since std::string::replace
    // throws when find returns npos.
    const auto recolour = [](std::string svg, const std::string& from) {
        return svg.replace(svg.find(from), from.size(), "#123456");
    };
    // The edits are not undone between cases: each starts from the tree the previous ones left
    // behind. That works because the cases touch different sources and each is measured against a
    // snapshot taken just before it.
    const std::vector<Case> cases = {
        {"SpriteAtlas/Main_UI/star.svg",
         recolour(kStar, "#ffc83a"),
         {"drawing SpriteAtlas/Main_UI/star.svg", "packing SpriteAtlas/Main_UI",
          "packing bundles/SpriteAtlasMain_UI.zip"},
         {".work/SpriteAtlas/Main_UI/star.png", "SpriteAtlas/Main_UI.png", "bundles/SpriteAtlasMain_UI.zip"}},
        // Drawn the same, so nothing after it needs doing.
        {"SpriteAtlas/Main_UI/coin.svg",
         std::string(kCoin) + "<!-- a remark -->\n",
         {"drawing SpriteAtlas/Main_UI/coin.svg"},
         {}},
        {"Sprite/UI/frame.svg",
         recolour(kFrame, "#5a3a8c"),
         {"drawing Sprite/UI/frame.svg", "packing bundles/SpriteUI.zip"},
         {"Sprite/UI/frame.png", "bundles/SpriteUI.zip"}},
        // A cell of a table: its data asset and bundle; the header keeps its bytes.
        {"ScriptableObject/Excel/Sound.tsv",
         "id\tclip\tvolume\nm_Id\tm_clip\tm_Volume\nint\tstring\tfloat\n1\tclick\t0.5\n7\tmusic\t0.6\n",
         {"generating ScriptableObject/Excel/Sound.tsv", "packing bundles/ScriptableObjectExcel.zip"},
         {"ScriptableObject/Excel/Sound.asset", "bundles/ScriptableObjectExcel.zip"}},
        // The icon follows the model it is drawn from.
        {"MeshFilter/Asparagus.model.yaml",
         std::string(kModel) + "    squash: 0.8\n",
         {"baking MeshFilter/Asparagus.model.yaml", "drawing Sprite/Item/icon_asparagus.icon.yaml",
          "packing bundles/MeshFilter.zip", "packing bundles/SpriteItem.zip"},
         {"MeshFilter/Asparagus.mesh", "Sprite/Item/icon_asparagus.png", "bundles/MeshFilter.zip",
          "bundles/SpriteItem.zip"}},
        // A colour lives in its container.
        {"Color/Sky.yaml",
         "color: \"#6fa8dc80\"\n",
         {"indexing Color", "packing bundles/Color.zip"},
         {"AbIndex/Color.asset", "bundles/Color.zip"}},
    };
    for (const Case& change : cases) {
        const std::map<std::string, std::string> before = Snapshot({Out()});
        ReplaceFile(Assets() / change.file, change.text);
        EXPECT_THAT(Build().rebuilt, UnorderedElementsAreArray(change.rebuilt)) << change.file;
        std::vector<std::string> changed;
        // Walks the files present after the build, so new and altered files are found but not
        // vanished ones. The .manifest is left out of the comparison, and the lists above don't
        // name it.
        for (const auto& [path, bytes] : Snapshot({Out()})) {
            const std::string address = fs::path(path).lexically_relative(Out()).generic_string();
            if (address != ".manifest" && (!before.contains(path) || before.at(path) != bytes))
                changed.push_back(address);
        }
        EXPECT_THAT(changed, UnorderedElementsAreArray(change.changed)) << change.file;
    }
}

TEST_F(ContentBuildTest, AGeneratedHeaderMadeAgainTheSameKeepsItsFile) {
    Build();
    const fs::path header = Generated() / "content/tables/Sound.h";
    const fs::file_time_type written = fs::last_write_time(header);
    // Changes a cell and drops a row but keeps the columns, which is all it takes for the header
    // to come out the same.
    ReplaceFile(Assets() / "ScriptableObject/Excel/Sound.tsv",
                "id\tclip\tvolume\nm_Id\tm_clip\tm_Volume\nint\tstring\tfloat\n1\tclick\t0.25\n");
    EXPECT_THAT(Build().rebuilt, ::testing::Contains("generating ScriptableObject/Excel/Sound.tsv"));
    // The step did run, as the line above shows, so an equal time means that the file was not
    // written again. Build tools that go by file times then have no reason to recompile what
    // includes it.
    EXPECT_EQ(fs::last_write_time(header), written);
}

TEST_F(ContentBuildTest, ASourceRemovedTakesItsOutputsAlong) {
    Build();
    // This is the only source below Curve, so the container and the bundle of the group have to go
    // along with the asset itself.
    fs::remove(Assets() / "Curve/open.yaml");
    Build();
    EXPECT_FALSE(fs::exists(Out() / "Curve/open.yaml"));
    EXPECT_FALSE(fs::exists(Out() / "AbIndex/Curve.asset"));
    EXPECT_FALSE(fs::exists(Out() / "bundles/Curve.zip"));
    EXPECT_THAT(ReadFile(Out() / "Resource.asset"), ::testing::Not(HasSubstr("\"open\"")));
}

TEST_F(ContentBuildTest, ABrokenSourceNamesFileAndLineAndLeavesTheLastBuildAlone) {
    Build();
    // Taken after a good build and compared after each broken one. A build that wrote some outputs
    // before it met the error would show up here.
    const std::map<std::string, std::string> built = Snapshot({Out(), Generated()});
    struct Case {
        std::string file;
        std::string text;
        std::string message;  // the error names this
    };
    const std::vector<Case> cases = {
        {"MeshFilter/Asparagus.model.yaml", "solids:\n  - type: sphere\n    radius: 0.5\n    colour: red\n",
         "Asparagus.model.yaml:4"},
        {"ScriptableObject/Excel/Sound.tsv", "id\tclip\nm_Id\tm_clip\nint\tstrin g\n1\tclick\n", "Sound.tsv"},
        {"Sprite/UI/frame.svg",
         "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"4\" "
         "height=\"4\">\n<filter><feDropShadow/></filter>\n"
         "</svg>\n",
         "frame.svg:2"},
        {"Sprite/UI/frame.svg",
         "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"4\" height=\"4\">\n\n<image "
         "href=\"../x.png\"/></svg>\n",
         "frame.svg:3"},
        {"Sprite/UI/frame.svg", "<svg", "frame.svg"},
        {"Sprite/UI/frame.svg",
         "<!-- sprite: {border: [30, 0, 30, 0]} -->\n<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"32\" "
         "height=\"4\"/>\n",
         "frame.svg:1"},
        {"Prefabs/Panel/PanelDemo.yaml", "children:\n  - name: Root\n    children:\n      - use: Missing\n",
         "PanelDemo.yaml:4"},
        {"Sprite/Item/icon_asparagus.icon.yaml", "size: 32\nmodel: Pear\n", "icon_asparagus.icon.yaml:2"},
        {"Materials/piece.yaml", "color: \"#ffffff\"\n\ntexture: stone\n", "piece.yaml:3"},
        {"AudioClip/click.sound.yaml", "voices:\n  - wave: saw\n", "click.sound.yaml:2"},
        {"Resources/ConfigDev.yaml", "IsClear: maybe\n", "ConfigDev.yaml:1"},
        {"Color/Sky.yaml", "color: blue\n", "Sky.yaml:1"},
        {"Unknown/thing.yaml", "a: 1\n", "Unknown/thing.yaml"},
        {"Sprite/UI/frame.png", "not a picture", "frame.png"},
    };
    for (const Case& broken : cases) {
        const fs::path file = Assets() / broken.file;
        // An empty string stands for a file that didn't exist, as with Unknown/thing.yaml and
        // frame.png. A fixture file that is really empty would be deleted below instead of
        // restored, so don't add one to the cases.
        const std::string original = fs::exists(file) ? ReadFile(file) : "";
        fs::create_directories(file.parent_path());
        // One source is broken at a time and put back at the end of the round; otherwise the next
        // case could report the fault of the one before.
        ReplaceFile(file, broken.text);
        try {
            Build();
            ADD_FAILURE() << broken.file << " was built";
        } catch (const ContentError& error) {
            EXPECT_THAT(error.what(), HasSubstr(broken.message)) << broken.file;
        }
        EXPECT_EQ(Snapshot({Out(), Generated()}), built) << broken.file;
        if (original.empty()) {
            fs::remove(file);
        } else {
            ReplaceFile(file, original);
        }
    }
    // The sources were rewritten many times but hold their first bytes again. Nothing may be
    // rebuilt, so the build must go by content and not by file times, and the failures must not
    // have spoilt its records.
    EXPECT_TRUE(Build().rebuilt.empty());
}

TEST_F(ContentBuildTest, OfTwoBrokenSourcesTheFirstIsNamedWhateverTheThreads) {
    // Two of the three edits are broken, and notes.txt stays valid. With several threads the fault
    // in Curve may be met first, yet the error must name the AudioClip source, which comes first
    // by path.
    ReplaceFile(Assets() / "AudioClip/click.sound.yaml", "voices: 3\n");
    ReplaceFile(Assets() / "TextAsset/notes.txt", "fine");
    ReplaceFile(Assets() / "Curve/open.yaml", "keys: [\n");
    for (const int jobs : {1, 2, 16}) {
        try {
            Build(jobs);
            ADD_FAILURE() << "built";
        } catch (const ContentError& error) {
            EXPECT_THAT(error.what(), HasSubstr("click.sound.yaml")) << jobs;
        }
    }
}

TEST_F(ContentBuildTest, AnAtlasFolderMayCarryTheAtlasExtension) {
    // The fixture's own atlas goes first, so that the rows collected below belong to the renamed
    // folder alone.
    fs::remove_all(Assets() / "SpriteAtlas");
    WriteTree(Assets(), {{"SpriteAtlas/Main.spriteatlas/star.svg", kStar}});
    Build();
    const DataNode catalogue = Yaml("Resource.asset");
    std::vector<std::string> atlasRows;
    for (const DataNode& row : catalogue.At("m_sheet1").Items()) {
        if (row.At("type").AsText() == "SpriteAtlas")
            atlasRows.push_back(row.At("id").AsText() + " " + row.At("atlas").AsText() + " " +
                                row.At("AddressablePath").AsText());
    }
    // The extension disappears from the id, the group and the file names alike: Main.spriteatlas
    // gives Main and SpriteAtlasMain. ElementsAre also checks the order, with the atlas before its
    // sprite.
    EXPECT_THAT(atlasRows, ElementsAre("Main Main SpriteAtlasMain", "star Main SpriteAtlasMain"));
    const DataNode index = Yaml("AbIndex/SpriteAtlasMain.asset");
    EXPECT_EQ(index.At("entries").Items()[0].At("file").AsText(), "SpriteAtlas/Main.yaml");
    EXPECT_TRUE(fs::exists(Out() / "SpriteAtlas/Main.png"));
}

TEST_F(ContentBuildTest, TheCommandReportsAFailureWithExitCodeOne) {
    ReplaceFile(Assets() / "Curve/open.yaml", "keys: [\n");
    std::ostringstream out;
    std::ostringstream err;
    // The arguments start with the command itself, without a program name. Both streams are passed
    // in, so the message can be read here and doesn't go to the console.
    const int code = authoring::RunAuthor({"build", "--assets", Assets().string(), "--out", Out().string(),
                                           "--generated", Generated().string()},
                                          out, err);
    EXPECT_EQ(code, 1);
    EXPECT_THAT(err.str(), HasSubstr("open.yaml"));
    // No build came before this one, so a failure must not even leave a content folder behind.
    EXPECT_FALSE(fs::exists(Out()));
}

}  // namespace
}  // namespace velmora
