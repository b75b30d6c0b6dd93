/*
 * Builds the text of generated C++ sources as lists of lines; the caller joins and writes them.
 * One part turns save-store rows into getter and setter pairs, another makes a loader class in
 * three steps that share a list of group calls, and the last makes a panel's header and the
 * sources that define what it declares. Names that are no identifiers and default cells that do
 * not parse throw std::invalid_argument, so a caller gets a complete piece of text or none.
 */
#include "common/authoring/scaffold_generator.h"

#include <fmt/core.h>

#include <algorithm>
#include <climits>
#include <stdexcept>

#include "common/authoring/cell_text.h"

namespace velmora {

namespace {

// Where the generated sources find what they call.
constexpr const char* kLocalDataHeader = "content/save/local_data_store.h";
constexpr const char* kLoadManagerHeader = "content/catalogue/load_manager.h";
constexpr const char* kAddressablesHeader = "content/index/addressables.h";
constexpr const char* kResourceIdHeader = "content/catalogue/resource_id.h";
constexpr const char* kInstancePrefabHeader = "common/scene/templates.h";
constexpr const char* kPlayAudioHeader = "common/widgets/widget_setters.h";
constexpr const char* kDispatcherHeader = "core/events/message_dispatcher.h";

using Commonfun::Lines;

// Takes indices from 0 and reports them as a spreadsheet shows them: row 2 and column 2 become
// "row 3, column C".
[[noreturn]] void Fail(size_t row, size_t column, std::string_view problem) {
    throw std::invalid_argument(
        fmt::format("row {}, column {}: {}", row + 1, authoring::ColumnName(column), problem));
}

// A C++ float literal needs a point or an exponent before its suffix, as 2f does not compile. So 2
// becomes 2.0f, while 1.5 and 1e-05 only gain the f.
std::string FloatLiteral(float value) {
    std::string text = authoring::FloatText(value);
    if (text.find_first_of(".e") == std::string::npos) text += ".0";
    return text + "f";
}

std::string IntLiteral(int value) {
    // The literal 2147483648 does not fit an int, so the lowest value is written as a sum.
    return value == INT_MIN ? "(-2147483647 - 1)" : std::to_string(value);
}

struct SavedKind {
    std::string_view lower;  // as the sheet may write it, after blanks and letter case go
    std::string_view cpp;
    std::string_view get;
    std::string_view set;
    int components;  // of a vector; 0 for the rest
};

constexpr SavedKind kSavedKinds[] = {
    {"float", "float", "GetFloat", "SetFloat", 0},
    {"int", "int", "GetInt", "SetInt", 0},
    // An int held at 0 or more as it is read: balances and stocks.
    {"count", "int", "GetCount", "SetInt", 0},
    {"string", "std::string", "GetString", "SetString", 0},
    {"bool", "bool", "GetBool", "SetBool", 0},
    {"vector2", "Vec2", "GetVector2", "SetVector2", 2},
    {"vector3", "Vec3", "GetVector3", "SetVector3", 3},
    {"vector4", "Vec4", "GetVector4", "SetVector4", 4},
};

// Blanks, tabs and letter case are ignored, inside the cell too, so "Vector 2" finds vector2. The
// pointer leads into the constant table and stays valid; null means an unknown type, which
// WriteLocalData takes as a row to skip.
const SavedKind* FindKind(const std::string& cell) {
    std::string type;
    for (const char c : cell) {
        if (c != ' ' && c != '\t') type += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    const auto found = std::find_if(std::begin(kSavedKinds), std::end(kSavedKinds),
                                    [&](const SavedKind& kind) { return kind.lower == type; });
    return found == std::end(kSavedKinds) ? nullptr : found;
}

std::string DefaultValue(const SavedKind& kind, const std::string& cell, size_t row) {
    if (kind.lower == "string") return authoring::CppString(cell);
    // The text 1 alone gives true; anything else, an empty cell included, gives false.
    if (kind.lower == "bool") return cell == "1" ? "true" : "false";
    if (kind.lower == "int" || kind.lower == "count") {
        const std::optional<int> value = authoring::ParseIntCell(cell);
        // ParseIntCell reads an empty cell as 0, so emptiness is tested on its own to make a
        // missing default an error.
        if (cell.empty() || !value) Fail(row, 2, fmt::format("\"{}\" is not a 32-bit integer", cell));
        return IntLiteral(*value);
    }
    if (kind.lower == "float") {
        const std::optional<float> value = authoring::ParseFloatCell(cell);
        if (cell.empty() || !value) Fail(row, 2, fmt::format("\"{}\" is not a number", cell));
        return FloatLiteral(*value);
    }
    const std::vector<std::string> pieces = authoring::SplitCommas(cell);
    // Too many components are an error, but missing or empty ones are 0: for a vector3, "1,2"
    // gives Vec3{1.0f, 2.0f, 0.0f} and "1,,3" gives Vec3{1.0f, 0.0f, 3.0f}.
    if (pieces.size() > static_cast<size_t>(kind.components)) {
        Fail(row, 2, fmt::format("\"{}\" has more than {} components", cell, kind.components));
    }
    std::string out = std::string(kind.cpp) + "{";
    for (int i = 0; i < kind.components; ++i) {
        std::optional<float> value = 0.0f;
        if (static_cast<size_t>(i) < pieces.size()) value = authoring::ParseFloatCell(pieces[i]);
        if (!value) Fail(row, 2, fmt::format("\"{}\" is not a number", pieces[i]));
        out += (i == 0 ? "" : ", ") + FloatLiteral(*value);
    }
    return out + "}";
}

// The file name must match the one under which the panel command stores the header; both come from
// SnakeCase.
Lines PanelIncludes(const std::string& name) {
    return {"#include \"" + authoring::SnakeCase(name) + ".h\""};
}

}  // namespace

namespace authoring {

// Joins the folders of a path, without the first, to one name: Res/UI/Shop gives UIShop. Both
// kinds of slash separate, and empty pieces from doubled or closing slashes are dropped. No
// separator is kept, so different paths can give the same name, and the caller has to test for
// that.
std::string IndexGroupName(const std::string& path) {
    std::vector<std::string> folders;
    size_t start = 0;
    while (start <= path.size()) {
        size_t slash = path.find_first_of("/\\", start);
        if (slash == std::string::npos) slash = path.size();
        if (slash > start) folders.push_back(path.substr(start, slash - start));
        start = slash + 1;
    }
    if (folders.size() < 2)
        throw std::invalid_argument(fmt::format("\"{}\" names no folder below the resource root", path));
    std::string group;
    // Only the third piece names an atlas, less its extension, and anything deeper is ignored:
    // Res/SpriteAtlas/Icons.spriteatlas gives SpriteAtlasIcons.
    if (folders[1] == "SpriteAtlas") {
        if (folders.size() < 3) throw std::invalid_argument(fmt::format("\"{}\" names no atlas", path));
        std::string atlas = folders[2];
        // Searches from the start after each removal, since taking out one match can join the text
        // around it into another.
        for (size_t at = atlas.find(".spriteatlas"); at != std::string::npos;
             at = atlas.find(".spriteatlas")) {
            atlas.erase(at, std::string_view(".spriteatlas").size());
        }
        group = "SpriteAtlas" + atlas;
    } else {
        for (size_t i = 1; i < folders.size(); ++i) group += folders[i];
    }
    // The group becomes part of function names in the loader, so a folder with a blank or a hyphen
    // is refused.
    authoring::RequireIdentifier(group, "The group name");
    return group;
}

// Sets an underscore before a capital that follows anything but a capital or an underscore, and
// before the last capital of a run when a small letter comes next. ShopPanel gives shop_panel,
// HTTPServer http_server, Panel2D panel2_d. Only ASCII letters change.
std::string SnakeCase(const std::string& name) {
    std::string out;
    for (size_t i = 0; i < name.size(); ++i) {
        const char c = name[i];
        const bool upper = c >= 'A' && c <= 'Z';
        if (upper && i > 0 && name[i - 1] != '_' &&
            (!(name[i - 1] >= 'A' && name[i - 1] <= 'Z') ||
             (i + 1 < name.size() && name[i + 1] >= 'a' && name[i + 1] <= 'z'))) {
            out += '_';
        }
        out += upper ? static_cast<char>(c - 'A' + 'a') : c;
    }
    return out;
}

}  // namespace authoring

namespace Commonfun {

// Writes a getter and a setter for each row of a known type. A row reading Coins, count, 100 and a
// comment gives Coins(), which returns GetCount("LocalKeyCoins", 100), and SetCoins(int value),
// which calls SetInt with the same key.
Lines WriteLocalData(const SheetCells& data) {
    Lines lines = {
        "// Made from the save-store sheet by velmora-author: change the sheet, not this file.",
        "#pragma once",
        "",
        "#include <string>",
        "",
        std::string("#include \"") + kLocalDataHeader + "\"",
        "#include \"engine/base/math.h\"",
        "",
        "namespace velmora {",
        "",
        "// The save store: the typed operations of `LocalDataStore` and the game's saved state as named",
        "// properties, each over the key \"LocalKey\" followed by its name.",
        "class LocalData : public LocalDataStore {",
        "public:",
    };
    std::vector<std::string> names;
    for (size_t r = 0; r < data.size(); ++r) {
        const std::vector<std::string>& row = data[r];
        // The row's length is also the index of its first missing cell, so a row with only a name
        // is reported at column B.
        if (row.size() < 2) Fail(r, row.size(), "a row needs a name and a type");
        const SavedKind* kind = FindKind(row[1]);
        // Rows of an unknown type, such as a heading, are passed over in silence. This comes
        // before the checks of the default and the name, so such rows need not meet them.
        if (!kind) continue;
        if (row.size() < 4) Fail(r, row.size(), "a row needs a name, a type, a default and a comment");
        const std::string& name = row[0];
        if (!authoring::IsIdentifier(name)) Fail(r, 0, fmt::format("\"{}\" is not a C++ identifier", name));
        // A repeated name would define the same two functions twice.
        if (std::find(names.begin(), names.end(), name) != names.end()) {
            Fail(r, 0, fmt::format("\"{}\" is given twice", name));
        }
        names.push_back(name);
        // The key depends on the name alone, so after a row is renamed its accessors no longer
        // reach values saved under the old name.
        const std::string key = authoring::CppString("LocalKey" + name);
        const std::string cpp(kind->cpp);
        const std::string parameter =
            kind->components > 0 || kind->lower == "string" ? "const " + cpp + "& value" : cpp + " value";
        lines.push_back(fmt::format("    static {} {}() {{ return {}({}, {}); }}{}", cpp, name, kind->get,
                                    key, DefaultValue(*kind, row[2], r), authoring::TrailingComment(row[3])));
        lines.push_back(
            fmt::format("    static void Set{}({}) {{ {}({}, value); }}", name, parameter, kind->set, key));
    }
    authoring::AppendLines(lines, {"};", "", "}  // namespace velmora"});
    return lines;
}

// First of three parts of the loader header. It leaves the class and the namespace open, so the
// groups' methods and then WriteLoadAddressablesEnd must follow.
Lines WirthLoadAddressables1() {
    return {
        "// Made from the index groups of the assets by velmora-author: change the assets, not this file.",
        "#pragma once",
        "",
        "#include <fmt/core.h>",
        "",
        "#include <array>",
        "#include <memory>",
        "",
        std::string("#include \"") + kAddressablesHeader + "\"",
        std::string("#include \"") + kLoadManagerHeader + "\"",
        "#include \"core/log/my_debug.h\"",
        "#include \"core/log/text_form.h\"",
        "#include \"engine/scene/time.h\"",
        "",
        "namespace velmora {",
        "",
        "// The loader of every index group and its completion handler. `Owner` keeps the callback `fun`",
        "// and the counts `count` and `Finishcount`, and starts the loaders of `kGroupLoaders`.",
        "template <class Owner>",
        "class LoadAddressablesGroups {",
    };
}

// Second part, called once a group. Both names are checked before anything is added, so a refused
// name leaves `fun` unchanged; on success its last entry is this group's, which Loader relies on
// to find repeats.
Lines WirthLoadAddressables2(const std::string& resourceclass, const std::string& name,
                             std::vector<std::string>& fun) {
    authoring::RequireIdentifier(resourceclass, "The container class");
    const std::string group = authoring::IndexGroupName(name);
    const std::string address = authoring::CppString("AbIndex/" + group + ".asset");
    // Each block opens with public and closes in private, so blocks can follow one another in any
    // number. The generated loader raises `count` before it starts the load, so the handler finds
    // its own load counted even if it runs at once; the callback runs when `Finishcount` equals
    // `count`.
    Lines lines = {
        "public:",
        "    static void " + group + "() {",
        "        MyDebug::LogCyan(\"LoadAddressables\" + TextForm(static_cast<float>(Time::UnscaledNow())));",
        "        *Owner::count += 1;",
        "        Addressables::LoadAssetAsync<" + resourceclass + ">(" + address + ", &OnLoadDone" + group +
            ");",
        "    }",
        "",
        "private:",
        "    static void OnLoadDone" + group + "(std::shared_ptr<" + resourceclass + "> result) {",
        "        LoadManager::i()->m_abIndex[" + authoring::CppString(group) + "] = std::move(result);",
        "        *Owner::Finishcount += 1;",
        "        MyDebug::LogCyan(fmt::format(\"LoadAddressables Finishcount = {0}   time = {1} \", "
        "*Owner::Finishcount,",
        "                                     TextForm(static_cast<float>(Time::UnscaledNow()))));",
        "        // A copy, since the callback may start another preload, which replaces `fun`.",
        "        if (*Owner::count == *Owner::Finishcount && *Owner::fun) {",
        "            const auto callback = *Owner::fun;",
        "            callback();",
        "        }",
        "    }",
        "",
    };
    fun.push_back(group + "();");
    return lines;
}

// Last part: closes the class with a table of pointers to the loaders, sized by the number of
// entries in `fun`.
Lines WriteLoadAddressablesEnd(const std::vector<std::string>& fun) {
    Lines lines = {
        "public:",
        "    // Every loader above, in the order in which `Owner` starts them.",
        fmt::format("    static constexpr std::array<void (*)(), {}> kGroupLoaders = {{", fun.size()),
    };
    // The entries are calls, so they are cut at the bracket to leave the function's name:
    // UIShop(); becomes &UIShop followed by a comma.
    for (const std::string& call : fun) lines.push_back("        &" + call.substr(0, call.find('(')) + ",");
    authoring::AppendLines(lines, {"    };", "};", "", "}  // namespace velmora"});
    return lines;
}

// Declares what the chosen parts define, so it must be given the same parts as the sources written
// beside it. Each block ends in a blank line, and the last blank is dropped before the closing
// brace.
Lines WritePanelHeader(const std::string& name, const PanelParts& parts) {
    authoring::RequireIdentifier(name, "The panel name");
    Lines lines = {
        "// Made by velmora-author as the start of a panel: complete it by hand.",
        "#pragma once",
        "",
        "#include <any>",
        "#include <string_view>",
        "",
        "#include \"core/component/my_behaviour.h\"",
        "#include \"engine/scene/ref.h\"",
        "#include \"engine/scene/transform.h\"",
        "",
        "namespace velmora {",
        "",
        "class " + name + " : public MyBehaviour {",
        "public:",
    };
    if (parts.main) {
        authoring::AppendLines(
            lines, {"    static inline Ref<" + name + "> i;  // the live instance",
                    "    static Ref<" + name + "> Create(Transform* parent);", "    void SetInit();", ""});
    }
    if (parts.event) {
        // The panel's name is part of the group text, so panels of different names have groups of
        // their own and RemoveEvent can drop one without touching another.
        authoring::AppendLines(lines, {"    static constexpr std::string_view EventGroup = " +
                                           authoring::CppString(name + "EventGroup") + ";  // 消息组",
                                       "    static constexpr std::string_view EventXxx = " +
                                           authoring::CppString(name + "EventXxx") + ";  // 消息",
                                       "    void RegistEvent() override;  // 注册消息",
                                       "    void RemoveEvent() override;  // 移除消息", ""});
    }
    if (parts.button) authoring::AppendLines(lines, {"    void Btn_Close();  // 关闭", ""});
    if (parts.removal) authoring::AppendLines(lines, {"    static void DestroyInstance();  // 销毁实例", ""});
    // Comes last because everything after `private:` is private; the button and removal methods
    // above have to stay public.
    if (parts.event) authoring::AppendLines(lines, {"private:", "    void OnEventXxx(const std::any& obj);"});
    while (lines.back().empty()) lines.pop_back();
    authoring::AppendLines(lines, {"};", "", "}  // namespace velmora"});
    return lines;
}

Lines CSPathOne(const std::string& name) {
    authoring::RequireIdentifier(name, "The panel name");
    Lines lines = PanelIncludes(name);
    lines.push_back("");
    return lines;
}

namespace {

// Frame shared by the panel sources: the panel's own header, further includes, then the body
// inside the namespace. CSPathOne checks the name for all of them.
Lines PanelSource(const std::string& name, const Lines& includes, const Lines& body) {
    Lines lines = CSPathOne(name);
    if (!includes.empty()) {
        authoring::AppendLines(lines, includes);
        lines.push_back("");
    }
    authoring::AppendLines(lines, {"namespace velmora {", ""});
    authoring::AppendLines(lines, body);
    authoring::AppendLines(lines, {"", "}  // namespace velmora"});
    return lines;
}

std::string Include(const char* header) {
    return std::string("#include \"") + header + "\"";
}

}  // namespace

// Create stores the new panel in `i` before returning it, and a null parent is passed on as a null
// object. The generated code compiles only when ResourceId has a member with the panel's name.
Lines WriteDemoCSScriptMain(const std::string& name) {
    return PanelSource(name, {Include(kResourceIdHeader), Include(kInstancePrefabHeader)},
                       {
                           "Ref<" + name + "> " + name + "::Create(Transform* parent) {",
                           "    i = Commonfun::InstancePrefab<" + name + ">(ResourceId::" + name +
                               ", parent ? &parent->Object() : nullptr);",
                           "    return i;",
                           "}",
                           "",
                           "void " + name + "::SetInit() {}",
                       });
}

// Registers one event under the panel's group but removes by the group alone, so events added
// later under the same group need no removal of their own.
Lines WriteDemoCSScriptEvent(const std::string& name) {
    return PanelSource(
        name, {"#include <string>", "", Include(kDispatcherHeader)},
        {
            "void " + name + "::RegistEvent() {",
            "    DispathMethod::registerEvent2(std::string(EventGroup), std::string(EventXxx),",
            "                                  DispathMethod::MethodDelgate(this, &" + name +
                "::OnEventXxx));",
            "}",
            "",
            "void " + name + "::RemoveEvent() {",
            "    DispathMethod::removeEvent2(std::string(EventGroup));  // 移除消息组",
            "}",
            "",
            "void " + name + "::OnEventXxx(const std::any& /*obj*/) {}",
        });
}

Lines WriteDemoCSScriptBtn(const std::string& name) {
    return PanelSource(name, {Include(kPlayAudioHeader)},
                       {
                           "void " + name + "::Btn_Close() {",
                           "    Commonfun::PlayAudio(1);",
                           "    PanelClose();",
                           "}",
                       });
}

// The generated function tests `i` first, so it does nothing when `i` refers to no panel. It
// destroys the scene object that carries the panel, not just the component.
Lines WriteDeleteInstance(const std::string& name) {
    return PanelSource(name,
                       {"#include \"engine/scene/scene_object.h\"", "#include \"engine/scene/world.h\""},
                       {
                           "void " + name + "::DestroyInstance() {",
                           "    if (i) i->Object().GetWorld().Destroy(i->Object());",
                           "}",
                       });
}

// On its first frame the generated component creates the panel under its own transform and then
// calls SetInit, by which time Create has already set `i`.
Lines CreateScript1(const std::string& name) {
    authoring::RequireIdentifier(name, "The panel name");
    authoring::RequireIdentifier(name + "Create", "The component name");
    Lines lines = {"// Made by velmora-author: a component that creates " + name + " under itself.",
                   "#pragma once", ""};
    authoring::AppendLines(lines, PanelIncludes(name));
    authoring::AppendLines(lines, {"#include \"engine/scene/component.h\"", "", "namespace velmora {", "",
                                   "class " + name + "Create : public Component {",
                                   "public:", "    void OnFirstFrame() override {  // 实例化",
                                   "        " + name + "::Create(&GetTransform())->SetInit();", "    }", "};",
                                   "", "}  // namespace velmora"});
    return lines;
}

}  // namespace Commonfun
}  // namespace velmora
