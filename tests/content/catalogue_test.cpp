/*
 * Tests the path from a catalogue row to a loaded asset, using content files that each test writes
 * for itself. A row gives an id, a kind and a group; the group names a container, and the
 * container maps the id to a content file. LoadManager caches one entry per id, including failed
 * ones, so a test that changes a file has to call Remove before the change is seen.
 * ResourceLoadType::m_type selects the built-in containers or, at 1, the preloaded table. Many
 * tests also count log lines, since how often a failure or a load is reported is part of the
 * behaviour. The later tests cover resource ids, rows derived from a folder tree, the engine's
 * lookups and the loader settings.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "common/catalogue/resource_item_info.h"
#include "content/catalogue/engine_sources.h"
#include "content/catalogue/load_manager.h"
#include "content/catalogue/resource_info.h"
#include "core/log/my_debug.h"
#include "engine/base/bitmap.h"
#include "engine/base/mesh_data.h"
#include "tests/content/content_fixture.h"

namespace velmora {
namespace {

// The pixels don't matter to these tests; the size does, because sprite sizes and atlas
// coordinates are worked out from it.
std::string Png(int width, int height) {
    return EncodePng(Bitmap(width, height));
}

// Four frames of 16-bit mono sound.
std::string Wav() {
    // Appends the lowest byte first, as WAV files need: 8000 is 0x1F40 and is written as 40 1F 00
    // 00.
    auto le = [](std::string& out, uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 0xff);
    };
    std::string wav = "RIFF";
    // The size field counts what follows it: 36 bytes of headers and 8 bytes of samples.
    le(wav, 36 + 8, 4);
    wav += "WAVEfmt ";
    le(wav, 16, 4);
    le(wav, 1, 2);
    le(wav, 1, 2);
    le(wav, 8000, 4);
    // The byte rate has to agree with its neighbours: 8000 frames a second times 2 bytes a frame
    // is 16000.
    le(wav, 16000, 4);
    le(wav, 2, 2);
    le(wav, 16, 2);
    wav += "data";
    // Eight bytes at two bytes a frame make the four frames that the audio check further down
    // expects. The length must match the silence appended after it.
    le(wav, 8, 4);
    wav += std::string(8, '\0');
    return wav;
}

class CatalogueTest : public ContentTest {
protected:
    // Writes the picture and the description that points to it. The catalogue row and the
    // container entry are left to the test, which can therefore leave out either one to provoke a
    // failure.
    void WriteSprite(const std::string& id) {
        Write("Sprite/" + id + ".png", Png(8, 4));
        Write("Sprite/" + id + ".yaml",
              "texture: Sprite/" + id + ".png\nborder: [1, 2, 3, 4]\npivot: [0, 1]\n");
    }
};

// Content for both rows is written, so the sprite request fails because the colour row replaced
// the sprite row, not because a file is missing.
TEST_F(CatalogueTest, TheLaterOfTwoRowsWithOneIdIsTheOneLoaded) {
    WriteCatalogue({{"ui_main_levelnum", "Sprite", "SpriteUI"}, {"ui_main_levelnum", "Color", "Color"}});
    WriteSprite("ui_main_levelnum");
    WriteContainer("SpriteUI", "ResourceSprite", {{"ui_main_levelnum", "Sprite/ui_main_levelnum.yaml"}});
    Write("AbIndex/Color.asset",
          "class: ResourceColor\nentries:\n  - {id: ui_main_levelnum, color: [0.5, 0.25, 1, 1]}\n");

    EXPECT_EQ(LoadManager::LoadColor("ui_main_levelnum"), (Color{0.5f, 0.25f, 1, 1}));
    EXPECT_FALSE(LoadManager::LoadSprite("ui_main_levelnum"));
}

// The requests of the wrong kind come first, so they are the ones that create the entry. The
// sprite must still load from it afterwards, and the mismatch must not be logged as a failure. A
// colour request gets all zeros, since it has no null to return.
TEST_F(CatalogueTest, AskingForAnotherKindGivesNothingAndKeepsTheAsset) {
    WriteCatalogue({{"star", "Sprite", "SpriteUI"}});
    WriteSprite("star");
    WriteContainer("SpriteUI", "ResourceSprite", {{"star", "Sprite/star.yaml"}});

    EXPECT_EQ(LoadManager::LoadMaterial("star"), nullptr);
    EXPECT_EQ(LoadManager::LoadColor("star"), (Color{0, 0, 0, 0}));
    const std::optional<Sprite> sprite = LoadManager::LoadSprite("star");
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->name, "star");
    EXPECT_EQ(sprite->size, Vec2(8, 4));
    EXPECT_EQ(sprite->border, Vec4(1, 2, 3, 4));
    EXPECT_EQ(sprite->pivot, Vec2(0, 1));
    EXPECT_EQ(log.Count("失败"), 0);
}

// The three names break at different steps, and each is asked for three times. One log line per
// name shows that the later requests were answered from the cached failure.
TEST_F(CatalogueTest, AFailedNameLogsOnceAndStaysCachedAsNothing) {
    WriteCatalogue(
        {{"star", "Sprite", "SpriteUI"}, {"lost", "Sprite", "SpriteGone"}, {"hole", "Sprite", "SpriteUI"}});
    WriteSprite("star");
    WriteContainer("SpriteUI", "ResourceSprite", {{"star", "Sprite/star.yaml"}});

    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(LoadManager::LoadSprite("unknown"));  // no row
        EXPECT_FALSE(LoadManager::LoadSprite("lost"));     // no container
        EXPECT_FALSE(LoadManager::LoadSprite("hole"));     // not in its container
    }
    EXPECT_EQ(log.Count("加载 id = unknown 失败"), 1);
    EXPECT_EQ(log.Count("加载 id = lost 失败"), 1);
    EXPECT_EQ(log.Count("加载 id = hole 失败"), 1);
    EXPECT_TRUE(LoadManager::i()->datas.contains("unknown"));
}

// Each entry reads its group's built-in container again: a container that changed is seen, and
// every entry builds its own name map, tracing the missing elements again.
TEST_F(CatalogueTest, EachEntryReadsItsBuiltInContainerAnew) {
    // Tracing has to be on for the line about the missing element that the last check counts.
    MyDebug::isLog = true;
    WriteCatalogue(
        {{"star", "Sprite", "SpriteUI"}, {"moon", "Sprite", "SpriteUI"}, {"sun", "Sprite", "SpriteUI"}});
    WriteSprite("star");
    WriteSprite("moon");
    WriteSprite("sun");
    WriteContainer("SpriteUI", "ResourceSprite", {{"star", "Sprite/star.yaml"}, {"hole", ""}});
    EXPECT_TRUE(LoadManager::LoadSprite("star"));
    EXPECT_FALSE(LoadManager::LoadSprite("moon"));

    WriteContainer("SpriteUI", "ResourceSprite",
                   {{"star", "Sprite/star.yaml"},
                    {"moon", "Sprite/moon.yaml"},
                    {"sun", "Sprite/sun.yaml"},
                    {"hole", ""}});
    EXPECT_FALSE(LoadManager::LoadSprite("moon"));  // its failure stays cached
    // Dropping the cached failure is what lets the new container be read for this name.
    LoadManager::Remove("moon");
    EXPECT_TRUE(LoadManager::LoadSprite("moon"));
    EXPECT_TRUE(LoadManager::LoadSprite("sun"));  // the same file as for the moon
    // Four entries were built, and each traced the hole once: star, moon, moon again after its
    // removal, and sun. The repeated request for the cached moon adds nothing.
    EXPECT_EQ(log.Count("id = hole  在index表 SpriteUI 异常"), 4);
}

// The content is complete on disk, so the failure comes from the source alone: nothing was
// preloaded. The whole log is compared, which fixes the order too. A known id logs its source line
// and then the failure, while an unknown id logs the failure first and then a source line with no
// id.
TEST_F(CatalogueTest, WithThePreloadedSourceAMissingGroupFailsAfterTheSourceLine) {
    WriteCatalogue({{"star", "Sprite", "SpriteUI"}});
    WriteSprite("star");
    WriteContainer("SpriteUI", "ResourceSprite", {{"star", "Sprite/star.yaml"}});
    ResourceLoadType::m_type = 1;

    EXPECT_FALSE(LoadManager::LoadSprite("star"));
    EXPECT_FALSE(LoadManager::LoadSprite("nobody"));

    const std::vector<std::string> expected = {
        "协程热更新资源    =    star", "加载 id = star 失败",  // the group was never preloaded
        "加载 id = nobody 失败", "协程热更新资源    =    ",    // no row: nothing is read
    };
    EXPECT_EQ(log.Lines(), expected);
}

// The switch affects entries made after it. The cached star goes on loading until it is removed;
// its next request then looks in the preloaded table, finds no group and fails.
TEST_F(CatalogueTest, EntriesCachedBeforeTheSourceSwitchKeepWhatTheyHold) {
    WriteCatalogue({{"star", "Sprite", "SpriteUI"}});
    WriteSprite("star");
    WriteContainer("SpriteUI", "ResourceSprite", {{"star", "Sprite/star.yaml"}});
    ASSERT_TRUE(LoadManager::LoadSprite("star"));
    ResourceLoadType::m_type = 1;
    EXPECT_TRUE(LoadManager::LoadSprite("star"));
    LoadManager::Remove("star");
    EXPECT_FALSE(LoadManager::LoadSprite("star"));
}

TEST_F(CatalogueTest, ColoursAreZeroWithoutARowAndWhiteWithoutAManager) {
    WriteCatalogue({});
    EXPECT_EQ(LoadManager::LoadColor("nothing"), (Color{0, 0, 0, 0}));
    // The unknown name is expected to log a failure, so the log is emptied before the test ends.
    log.Clear();
}

// Uses plain TEST, so no fixture sets up an engine. Each request must still return, with white for
// colours where a running manager would give zeros, and empty or null results for the rest.
TEST(CatalogueWithoutEngine, EveryRequestGivesNothing) {
    EXPECT_EQ(LoadManager::LoadColor("anything"), (Color{1, 1, 1, 1}));
    EXPECT_EQ(LoadManager::LoadString("anything"), "");
    EXPECT_EQ(LoadManager::Load("anything"), nullptr);
    EXPECT_FALSE(LoadManager::LoadSprite("anything"));
    EXPECT_EQ(LoadManager::Static_GetVoByName("anything"), nullptr);
}

TEST_F(CatalogueTest, EveryKindLoadsIntoItsOwnSlot) {
    WriteCatalogue({
        {"Box", "Prefabs", "PrefabsItem"},
        {"BoxVariant", "PrefabsVariant", "PrefabsItem"},
        {"Ball", "FBX", "FBX"},
        {"Shop", "ScriptableObject", "ScriptableObjectExcel"},
        {"Intro", "TextAsset", "TextAsset"},
        {"Mat18", "Materials", "Materials"},
        {"Open", "AnimationClip", "AnimationClip"},
        {"Click", "AudioClip", "AudioClip"},
        {"Chest", "SkeletonDataAsset", "SkeletonDataAsset"},
        {"Ease", "Curve", "Curve"},
        {"Cube", "MeshFilter", "MeshFilter"},
        {"Grain", "Texture", "Texture"},
        {"Quicksand", "Font", "Font"},
        {"Tree", "ExternalBehaviorTree", "ExternalBehaviorTree"},
    });
    // Box, its variant and the FBX row all lead to the same file, so these three kinds are read
    // from one template format.
    WriteContainer("PrefabsItem", "ResourcePrefabs", {{"Box", "P/Box.yaml"}, {"BoxVariant", "P/Box.yaml"}});
    Write("P/Box.yaml", "name: Box\nchildren:\n  - {name: Lid}\n");
    WriteContainer("FBX", "ResourceFBX", {{"Ball", "P/Box.yaml"}});
    WriteContainer("ScriptableObjectExcel", "ResourceScriptableObject", {{"Shop", "S/Shop.txt"}});
    Write("S/Shop.txt", "id\tprice\n1\t99\n");
    WriteContainer("TextAsset", "ResourceTextAsset", {{"Intro", "T/Intro.txt"}});
    Write("T/Intro.txt", "你好");
    WriteContainer("Materials", "ResourceMaterials", {{"Mat18", "M/Mat18.yaml"}});
    // The material names its picture by file path, so T/grain.png has to exist for it. The Grain
    // row lists the same file as a texture in its own right.
    Write("M/Mat18.yaml",
          "color: \"#ff0000\"\ntexture: T/grain.png\nrenderQueue: 3000\nfloats: {_Glow: 0.5}\n");
    Write("T/grain.png", Png(2, 2));
    WriteContainer("AnimationClip", "ResourceAnimationClip", {{"Open", "A/Open.yaml"}});
    Write("A/Open.yaml",
          "name: Open\ncurves:\n  - {path: Lid, property: euler.x, keys: [[0, 0], [0.5, -80]]}\n");
    WriteContainer("AudioClip", "ResourceAudioClip", {{"Click", "Au/Click.wav"}});
    Write("Au/Click.wav", Wav());
    WriteContainer("SkeletonDataAsset", "ResourceSkeletonDataAsset", {{"Chest", "K/Chest.yaml"}});
    Write("K/Chest.yaml", "name: Chest\nbones:\n  - {name: root}\n");
    // The class is spelt ResourceCuvre in the container, and the Ease curve is expected to load
    // under that spelling.
    WriteContainer("Curve", "ResourceCuvre", {{"Ease", "C/Ease.yaml"}});
    Write("C/Ease.yaml", "[[0, 0], [1, 2]]\n");
    WriteContainer("MeshFilter", "ResourceMeshFilter", {{"Cube", "Me/Cube.mesh"}});
    MeshData mesh;
    // One triangle is enough: three vertices and three indices, the number checked after loading.
    mesh.vertices = {{{0, 0, 0}, {0, 0, 1}, {0, 0}, {}},
                     {{1, 0, 0}, {0, 0, 1}, {1, 0}, {}},
                     {{0, 1, 0}, {0, 0, 1}, {0, 1}, {}}};
    mesh.indices = {0, 1, 2};
    Write("Me/Cube.mesh", EncodeMesh(mesh));
    WriteContainer("Texture", "ResourceTexture", {{"Grain", "T/grain.png"}});
    WriteContainer("Font", "ResourceFont", {{"Quicksand", "F/q.ttf"}});
    Write("F/q.ttf", "font bytes");
    // This container has no entries. The kind is accepted in the catalogue, but asking for it as
    // an object gives null.
    Write("AbIndex/ExternalBehaviorTree.asset", "class: ResourceExternalBehaviorTree\n");

    // Load builds a new object on each call, so the two pointers must differ. Materials and
    // animation clips are shared instead: asking again returns the same pointer.
    SceneObject* first = LoadManager::Load("Box");
    SceneObject* second = LoadManager::Load("Box");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    EXPECT_NE(first->Find("Lid"), nullptr);
    EXPECT_NE(LoadManager::Load("BoxVariant"), nullptr);
    EXPECT_NE(LoadManager::Load("Ball"), nullptr);
    ASSERT_NE(LoadManager::LoadScriptableObjec("Shop"), nullptr);
    EXPECT_EQ(LoadManager::LoadScriptableObjec("Shop")->name, "Shop");
    EXPECT_EQ(LoadManager::LoadScriptableObjec("Shop")->text, "id\tprice\n1\t99\n");
    EXPECT_EQ(LoadManager::LoadString("Intro"), "你好");
    const std::shared_ptr<MaterialAsset> material = LoadManager::LoadMaterial("Mat18");
    ASSERT_NE(material, nullptr);
    EXPECT_EQ(material->settings.color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(material->settings.renderQueue, 3000);
    EXPECT_FLOAT_EQ(material->GetFloat("_Glow"), 0.5f);
    ASSERT_NE(material->texture, nullptr);
    EXPECT_EQ(LoadManager::LoadMaterial("Mat18"), material);
    ASSERT_NE(LoadManager::LoadAnimationClip("Open"), nullptr);
    EXPECT_EQ(LoadManager::LoadAnimationClip("Open"), LoadManager::LoadAnimationClip("Open"));
    ASSERT_NE(LoadManager::LoadAudioClip("Click"), nullptr);
    EXPECT_EQ(LoadManager::LoadAudioClip("Click")->FrameCount(), 4);
    ASSERT_NE(LoadManager::LoadSkeletonDataAsset("Chest"), nullptr);
    ASSERT_NE(LoadManager::LoadCurve("Ease"), nullptr);
    // The last key of the curve is [1, 2], so time 1 gives the value 2 whatever lies between the
    // keys.
    EXPECT_FLOAT_EQ(LoadManager::LoadCurve("Ease")->Evaluate(1), 2);
    ASSERT_NE(LoadManager::LoadMeshFilter("Cube"), nullptr);
    EXPECT_EQ(LoadManager::LoadMeshFilter("Cube")->data.indices.size(), 3u);
    ASSERT_NE(LoadManager::LoadTexture("Grain"), nullptr);
    EXPECT_EQ(LoadManager::LoadTexture("Grain")->bitmap.width, 2);
    ASSERT_NE(LoadManager::LoadFont("Quicksand"), nullptr);
    EXPECT_EQ(LoadManager::LoadFont("Quicksand")->bytes, "font bytes");
    EXPECT_EQ(LoadManager::Load("Tree"), nullptr);
    // Covers the Tree request as well: it returned null without being counted as a failed load.
    EXPECT_EQ(log.Count("失败"), 0);
}

// The fourth column of a row names its atlas. The coin has a row but no container entry of its
// own, so it can be found only through the entry for Main_UI.
TEST_F(CatalogueTest, AtlasSpritesComeFromTheAtlasOfTheirRow) {
    WriteCatalogue({{"Main_UI", "SpriteAtlas", "SpriteAtlasMain_UI", "Main_UI"},
                    {"coin", "SpriteAtlas", "SpriteAtlasMain_UI", "Main_UI"}});
    WriteContainer("SpriteAtlasMain_UI", "ResourceSpriteAtlas", {{"Main_UI", "At/Main_UI.yaml"}});
    Write("At/Main_UI.png", Png(64, 32));
    Write(
        "At/Main_UI.yaml",
        "texture: At/Main_UI.png\nsprites:\n  - {name: coin, rect: [16, 8, 32, 16], border: [1, 1, 1, 1]}\n");

    const std::optional<Sprite> coin = LoadManager::LoadSprite("coin");
    ASSERT_TRUE(coin);
    // The pixel rectangle is divided by the 64 by 32 picture: 16 / 64 and 8 / 32 give 0.25, 32 /
    // 64 and 16 / 32 give 0.5. The size stays in pixels.
    EXPECT_EQ(coin->uv, (Rect{0.25f, 0.25f, 0.5f, 0.5f}));
    EXPECT_EQ(coin->size, Vec2(32, 16));
    // A missing sprite in a known atlas and a missing atlas both give nothing. The log is cleared
    // afterwards because such requests may leave lines in it.
    EXPECT_FALSE(LoadManager::LoadSpriteAtlas("Main_UI", "gem"));
    EXPECT_FALSE(LoadManager::LoadSpriteAtlas("NoAtlas", "coin"));
    log.Clear();
}

// The description is valid and the picture it names is not, so the error arises one file deeper.
// It must be reported once with the path of the picture, and the second request must not try the
// file again.
TEST_F(CatalogueTest, DamagedContentIsReportedAndTheEntryStaysEmpty) {
    WriteCatalogue({{"star", "Sprite", "SpriteUI"}});
    WriteContainer("SpriteUI", "ResourceSprite", {{"star", "Sprite/star.yaml"}});
    Write("Sprite/star.yaml", "texture: Sprite/star.png\n");
    Write("Sprite/star.png", "not a picture");

    EXPECT_FALSE(LoadManager::LoadSprite("star"));
    EXPECT_FALSE(LoadManager::LoadSprite("star"));
    EXPECT_EQ(log.Count("加载 id = star 失败"), 1);
    const std::vector<std::string> failures = log.TakeFailures();
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_NE(failures[0].find("Sprite/star.png"), std::string::npos);
}

TEST_F(CatalogueTest, TextLoadsAnnounceThemselvesOnceAndGroupsForgetTheirNames) {
    // The line that announces a text load is counted below, so tracing is switched on first.
    MyDebug::isLog = true;
    WriteCatalogue({{"Intro", "TextAsset", "TextAsset"}, {"Box", "Prefabs", "PrefabsItem"}});
    WriteContainer("TextAsset", "ResourceTextAsset", {{"Intro", "T/Intro.txt"}});
    Write("T/Intro.txt", "first");
    WriteContainer("PrefabsItem", "ResourcePrefabs", {{"Box", "P/Box.yaml"}});
    Write("P/Box.yaml", "name: Box\n");

    EXPECT_EQ(LoadManager::LoadString("Intro"), "first");
    EXPECT_EQ(LoadManager::LoadString("Intro"), "first");
    EXPECT_EQ(log.Count("实时加载资源Intro"), 1);
    Write("T/Intro.txt", "second");
    // The text is cached under its id, so the rewritten file is read only after the entry is
    // removed.
    LoadManager::Remove("Intro");
    EXPECT_EQ(LoadManager::LoadString("Intro"), "second");

    // Loading the same name twice for one group records it once. Removing the group drops the
    // cached entries of its names and the group's own list.
    EXPECT_NE(LoadManager::LoadGroup("Box", LoadGroupType::LoginModule), nullptr);
    EXPECT_NE(LoadManager::LoadGroup("Box", LoadGroupType::LoginModule), nullptr);
    EXPECT_EQ(LoadManager::i()->removeModule[LoadGroupType::LoginModule], std::vector<std::string>{"Box"});
    LoadManager::RemoveGroup(LoadGroupType::LoginModule);
    EXPECT_FALSE(LoadManager::i()->datas.contains("Box"));
    EXPECT_FALSE(LoadManager::i()->removeModule.contains(LoadGroupType::LoginModule));
}

TEST(ResourceIdRule, FollowsTheNameAndFolderRules) {
    struct Case {
        std::string id;
        std::string folder;
        std::string expected;
    };
    // Shared by the cases, so their order matters: each id that is handed out makes the same name
    // unavailable to those after it.
    std::set<std::string> taken;
    // A name already taken gets its folder in front, and then a 1 for each further clash, so the
    // fourth levelnum ends in 11, not 2. A hyphen or an @ becomes an underscore, a space is
    // dropped, and a leading digit gets an underscore before it. The name base takes the folder
    // prefix even though no earlier case used it.
    const std::vector<Case> cases = {
        {"BALOO2-EXTRABOLD", "Font", "BALOO2_EXTRABOLD"},
        {"Asparagus", "Prefabs", "Asparagus"},
        {"Asparagus", "MeshFilter", "MeshFilterAsparagus"},
        {"ui_main_levelnum", "Font", "ui_main_levelnum"},
        {"ui_main_levelnum", "Font", "Fontui_main_levelnum"},
        {"ui_main_levelnum", "Font", "Fontui_main_levelnum1"},
        {"ui_main_levelnum", "Font", "Fontui_main_levelnum11"},
        {"3star", "Sprite", "_3star"},
        {"base", "Materials", "Materialsbase"},
        {"fx@hit 01", "Effect", "fx_hit01"},
    };
    for (const Case& c : cases) EXPECT_EQ(MakeResourceId(c.id, c.folder, taken), c.expected) << c.id;
}

TEST(ResourceItemInfoRows, FollowFromTheAssetTree) {
    TempFolder root;
    // The rows are made from files that exist on disk, so each path is created with its folders
    // first. The content is a single letter because these checks concern the path.
    auto file = [&root](const std::string& path) {
        std::filesystem::create_directories((root / path).parent_path());
        ReplaceFile(root / path, "x");
        return root / path;
    };
    std::set<std::string> taken;
    const ResourceItemInfo panel(file("Assets/Prefabs/Panel/PanelWin.prefab"), root.Path(), taken);
    EXPECT_EQ(panel.id, "PanelWin");
    EXPECT_EQ(panel.type, "Prefabs");
    EXPECT_EQ(panel.AssetBundleName, "Panel");
    // The kind's folder and the bundle's folder are joined to form the group name, Prefabs +
    // Panel, and the container path puts AbIndex/ before it.
    EXPECT_EQ(panel.AddressablePath, "PrefabsPanel");
    EXPECT_EQ(panel.ScriptableObjectPath, "AbIndex/PrefabsPanel");
    EXPECT_EQ(panel.ResourceId, "PanelWin");

    const ResourceItemInfo coin(file("Assets/SpriteAtlas/Main.spriteatlas/ui/coin.png"), root.Path(), taken);
    // The atlas name comes from the folder ending in .spriteatlas, without that ending. The ui
    // folder below it leaves no trace in the row.
    EXPECT_EQ(coin.atlas, "Main");
    EXPECT_EQ(coin.AssetBundleName, "Main");
    EXPECT_EQ(coin.AddressablePath, "SpriteAtlasMain");
    EXPECT_EQ(coin.ScriptableObjectPath, "AbIndex/SpriteAtlasMain");

    // This file was not created, so the row stays empty and reserves no id: the set still holds
    // two, one for the panel and one for the coin.
    const ResourceItemInfo missing(root / "Assets/Prefabs/None.prefab", root.Path(), taken);
    EXPECT_EQ(missing.id, "");
    EXPECT_EQ(taken.size(), 2u);
}

}  // namespace
}  // namespace velmora

namespace velmora {
namespace {

// Lookups go through the engine's own functions, which the installed sources connect to the
// catalogue. A sprite's id is not a template, and asking for an unknown name is an ordinary miss
// that must not log a failure.
TEST_F(CatalogueTest, TheEngineFindsCataloguedContentAndNothingElse) {
    WriteCatalogue({{"Box", "Prefabs", "PrefabsItem"}, {"star", "Sprite", "SpriteUI"}});
    WriteContainer("PrefabsItem", "ResourcePrefabs", {{"Box", "P/Box.yaml"}});
    Write("P/Box.yaml", "name: Box\n");
    WriteSprite("star");
    WriteContainer("SpriteUI", "ResourceSprite", {{"star", "Sprite/star.yaml"}});
    InstallCatalogueSources();

    EXPECT_TRUE(engine.GetWorld().HasTemplate("Box"));
    EXPECT_FALSE(engine.GetWorld().HasTemplate("star"));
    EXPECT_FALSE(engine.GetWorld().HasTemplate("Nothing"));
    EXPECT_EQ(engine.GetWorld().Instantiate("Box").Name(), "Box");
    EXPECT_TRUE(ResolveSprite("star"));
    EXPECT_FALSE(ResolveSprite("Nothing"));
    EXPECT_EQ(Graphics::FindMesh("Nothing"), nullptr);
    EXPECT_EQ(log.Count("失败"), 0);
}

// The file holds the two addresses and says nothing about the source, so m_type is expected to be
// 0, the built-in containers.
TEST_F(CatalogueTest, TheLoaderSettingsAreReadOnce) {
    Write("ResourceLoadType.asset",
          "AndroidURL: http://content.example/android/\nIOSURL: http://content.example/ios/\n");
    ASSERT_NE(ResourceLoadType::i(), nullptr);
    EXPECT_EQ(ResourceLoadType::i()->AndroidURL, "http://content.example/android/");
    EXPECT_EQ(ResourceLoadType::i()->IOSURL, "http://content.example/ios/");
    EXPECT_EQ(*ResourceLoadType::m_type, 0);
}

// The first miss is remembered: the file written afterwards is not picked up, and the two requests
// log its name once between them.
TEST_F(CatalogueTest, MissingLoaderSettingsStayMissingForTheRun) {
    EXPECT_EQ(ResourceLoadType::i(), nullptr);
    Write("ResourceLoadType.asset", "AndroidURL: late\n");
    EXPECT_EQ(ResourceLoadType::i(), nullptr);
    EXPECT_EQ(log.Count("ResourceLoadType.asset"), 1);
}

}  // namespace
}  // namespace velmora
