/*
 * Compares the lines of C++ that the generators return with the expected text, for save-store
 * properties, group loaders and panel classes. Everything stays in memory as Lines: no file is
 * written, and the generated code is not compiled here. Sheet cells and names end up inside source
 * code, so much of the checking is about input that must be refused with std::invalid_argument, or
 * escaped, before it gets there.
 */
#include "common/authoring/scaffold_generator.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace velmora {
namespace {

using Commonfun::Lines;

// Matches a whole line, indentation and trailing comment included; a part of a line does not
// count.
bool Has(const Lines& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// The property lines of one save-store row.
Lines Property(const std::vector<std::string>& row) {
    // The row becomes a sheet of its own. Only lines that begin with four spaces and "static" are
    // kept, so a row that yields no property gives an empty result.
    const Lines all = Commonfun::WriteLocalData({row});
    Lines properties;
    for (const std::string& line : all) {
        if (line.starts_with("    static ")) properties.push_back(line);
    }
    return properties;
}

TEST(LocalDataGeneratorTest, EachSavedKindReadsItsKeyWithItsDefault) {
    // Empty lines mean that the row is skipped without an error.
    struct Case {
        std::vector<std::string> row;
        Lines lines;
    };
    // Types are matched without regard to case or surrounding blanks, and defaults are written
    // anew from their parsed value: "+5" becomes 5, "2" becomes 2.0f and "0,1" becomes Vec2{0.0f,
    // 1.0f}. A blank bool is false, and quotes and backslashes in a string are escaped. An empty
    // comment cell leaves no trailing comment. The unsupported type long and the heading row
    // produce nothing.
    const Case cases[] = {
        {{"Gold", "int", "300", "金币"},
         {"    static int Gold() { return GetInt(\"LocalKeyGold\", 300); }  // 金币",
          "    static void SetGold(int value) { SetInt(\"LocalKeyGold\", value); }"}},
        {{"Speed", " Int ", "+5", ""},
         {"    static int Speed() { return GetInt(\"LocalKeySpeed\", 5); }",
          "    static void SetSpeed(int value) { SetInt(\"LocalKeySpeed\", value); }"}},
        {{"On", "bool", "1", "x"},
         {"    static bool On() { return GetBool(\"LocalKeyOn\", true); }  // x",
          "    static void SetOn(bool value) { SetBool(\"LocalKeyOn\", value); }"}},
        {{"Off", "BOOL", "0", ""},
         {"    static bool Off() { return GetBool(\"LocalKeyOff\", false); }",
          "    static void SetOff(bool value) { SetBool(\"LocalKeyOff\", value); }"}},
        {{"Blank", "bool", "", ""},
         {"    static bool Blank() { return GetBool(\"LocalKeyBlank\", false); }",
          "    static void SetBlank(bool value) { SetBool(\"LocalKeyBlank\", value); }"}},
        {{"Pos", "Vector2", "0,1", ""},
         {"    static Vec2 Pos() { return GetVector2(\"LocalKeyPos\", Vec2{0.0f, 1.0f}); }",
          "    static void SetPos(const Vec2& value) { SetVector2(\"LocalKeyPos\", value); }"}},
        {{"Rate", "float", "2", ""},
         {"    static float Rate() { return GetFloat(\"LocalKeyRate\", 2.0f); }",
          "    static void SetRate(float value) { SetFloat(\"LocalKeyRate\", value); }"}},
        {{"rankName", "string", "[Tom]\"\\", ""},
         {"    static std::string rankName() { return GetString(\"LocalKeyrankName\", \"[Tom]\\\"\\\\\"); }",
          "    static void SetrankName(const std::string& value) { SetString(\"LocalKeyrankName\", value); "
          "}"}},
        {{"Big", "long", "5", ""}, {}},
        {{"name", "type"}, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(Property(c.row), c.lines) << c.row[0];
}

TEST(LocalDataGeneratorTest, RefusesCellsThatWouldBecomeCode) {
    // Each message is a fragment that has to occur in the exception text. A row that is too short
    // is reported at its first missing cell: one cell gives column B, three give column D, so the
    // comment cell must be present even when it is empty.
    const std::pair<SheetCells, std::string> cases[] = {
        {{{"x"}}, "row 1, column B: a row needs a name and a type"},
        {{{"Gold", "int", "3"}}, "row 1, column D: a row needs a name"},
        {{{"head", "text"}, {"Go ld", "int", "3", ""}}, "row 2, column A: \"Go ld\" is not a C++ identifier"},
        {{{"Gold", "int", "3); Hack(", ""}}, "row 1, column C: \"3); Hack(\" is not a 32-bit integer"},
        {{{"Gold", "int", "", ""}}, "row 1, column C"},
        {{{"Rate", "float", "1.5f", ""}}, "row 1, column C: \"1.5f\" is not a number"},
        {{{"Pos", "vector2", "1,2,3", ""}}, "row 1, column C: \"1,2,3\" has more than 2 components"},
        {{{"Gold", "int", "1", ""}, {"Gold", "float", "1", ""}}, "row 2, column A: \"Gold\" is given twice"},
    };
    // A sheet that is accepted reaches ADD_FAILURE, and an exception of another type is not caught
    // and fails the test.
    for (const auto& [sheet, message] : cases) {
        try {
            Commonfun::WriteLocalData(sheet);
            ADD_FAILURE() << message;
        } catch (const std::invalid_argument& error) {
            EXPECT_NE(std::string(error.what()).find(message), std::string::npos) << error.what();
        }
    }
    // A line break would end the comment and turn the rest into code, and a backslash at the end
    // would pull the next line into the comment. The break therefore becomes a blank, and a full
    // stop follows the backslash.
    const Lines comment = Property({"Gold", "int", "1", "a\n#define x \\"});
    EXPECT_TRUE(comment[0].ends_with("// a #define x \\.")) << comment[0];
}

TEST(LoaderGeneratorTest, GroupsAreNamedByTheirFolders) {
    // The first folder is dropped, the remaining parts are joined and an extension is cut off.
    // Backslashes separate parts just as slashes do.
    EXPECT_EQ(authoring::IndexGroupName("assets/Prefabs/Panel"), "PrefabsPanel");
    EXPECT_EQ(authoring::IndexGroupName("assets/AudioClip"), "AudioClip");
    EXPECT_EQ(authoring::IndexGroupName("assets/SpriteAtlas/Main.spriteatlas"), "SpriteAtlasMain");
    EXPECT_EQ(authoring::IndexGroupName("Res\\Materials\\Item\\Mat\\Mat18"), "MaterialsItemMatMat18");
    // The name becomes a function name, so a path that leaves nothing, holds a blank or starts
    // with a digit is refused.
    for (const std::string bad : {"assets", "assets/SpriteAtlas", "assets/Sprite UI", "assets/9Lives"}) {
        EXPECT_THROW(authoring::IndexGroupName(bad), std::invalid_argument) << bad;
    }

    std::vector<std::string> calls;
    // The generator also appends its call line to calls, which the closing part needs later.
    const Lines lines = Commonfun::WirthLoadAddressables2("ResourcePrefabs", "assets/Prefabs/Panel", calls);
    EXPECT_EQ(calls, (std::vector<std::string>{"PrefabsPanel();"}));
    EXPECT_TRUE(Has(lines, "    static void PrefabsPanel() {"));
    EXPECT_TRUE(
        Has(lines, "    static void OnLoadDonePrefabsPanel(std::shared_ptr<ResourcePrefabs> result) {"));
    EXPECT_TRUE(Has(lines, "        LoadManager::i()->m_abIndex[\"PrefabsPanel\"] = std::move(result);"));
    EXPECT_TRUE(Has(lines,
                    "        Addressables::LoadAssetAsync<ResourcePrefabs>(\"AbIndex/PrefabsPanel.asset\", "
                    "&OnLoadDonePrefabsPanel);"));

    // The end lists the loaders in the order of the call lines.
    calls.push_back("SpriteAtlasMain();");
    // Each call line loses its brackets and semicolon to become a function pointer,
    // "PrefabsPanel();" giving "&PrefabsPanel,", and the array size is the number of calls.
    const Lines end = Commonfun::WriteLoadAddressablesEnd(calls);
    const auto list =
        std::find(end.begin(), end.end(), "    static constexpr std::array<void (*)(), 2> kGroupLoaders = {");
    // The three lines after the match are read through this iterator, so it must not be the end.
    ASSERT_NE(list, end.end());
    EXPECT_EQ(*(list + 1), "        &PrefabsPanel,");
    EXPECT_EQ(*(list + 2), "        &SpriteAtlasMain,");
    EXPECT_EQ(*(list + 3), "    };");
    // The type name is pasted into the code as a template argument, so it has to be a plain
    // identifier.
    EXPECT_THROW(Commonfun::WirthLoadAddressables2("Resource<X>", "assets/Prefabs", calls),
                 std::invalid_argument);
}

// The group and event names are built from the class name, so one panel's parts agree on them and
// two differently named panels do not collide.
TEST(PanelGeneratorTest, PartsShareOneListenerGroupName) {
    const Lines header = Commonfun::WritePanelHeader("PanelWin", {});
    EXPECT_EQ(header, Commonfun::WritePanelHeader("PanelWin", {}));
    EXPECT_TRUE(
        Has(header, "    static constexpr std::string_view EventGroup = \"PanelWinEventGroup\";  // 消息组"));
    EXPECT_TRUE(
        Has(header, "    static constexpr std::string_view EventXxx = \"PanelWinEventXxx\";  // 消息"));
    // The flags are positional and the third one selects the button part; with that part alone the
    // header has no private section.
    const Lines onlyButton = Commonfun::WritePanelHeader("PanelWin", {false, false, true, false});
    EXPECT_FALSE(Has(onlyButton, "private:"));
    EXPECT_TRUE(Has(onlyButton, "    void Btn_Close();  // 关闭"));
    EXPECT_EQ(Commonfun::CSPathOne("PanelWin").front(), "#include \"panel_win.h\"");
    EXPECT_TRUE(Has(Commonfun::WriteDemoCSScriptMain("PanelWin"),
                    "    i = Commonfun::InstancePrefab<PanelWin>(ResourceId::PanelWin, parent ? "
                    "&parent->Object() : nullptr);"));
    EXPECT_TRUE(Has(Commonfun::WriteDemoCSScriptBtn("PanelWin"), "    Commonfun::PlayAudio(1);"));
    EXPECT_THROW(Commonfun::WritePanelHeader("Panel Win", {}), std::invalid_argument);
    EXPECT_EQ(authoring::SnakeCase("PanelLoadingLevel"), "panel_loading_level");
    // A run of capitals stays one word up to its last letter, which starts the next word: UI and
    // Panel, not u_i_panel.
    EXPECT_EQ(authoring::SnakeCase("UIPanel"), "ui_panel");
}

}  // namespace
}  // namespace velmora
