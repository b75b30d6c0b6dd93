#pragma once

#include <string>
#include <vector>

#include "common/authoring/workbook.h"

// Generators of the save-store accessors, the index-group loader and a new panel's first sources.
// Like the table generators they hand back lines. Cell texts become C++ only as identifiers, checked
// numbers and escaped literals; anything else throws std::invalid_argument naming row and column.
namespace velmora::Commonfun {

using Lines = std::vector<std::string>;

// The save-store class `LocalData` over `LocalDataStore`, which takes the place of the hand-written
// one: a static accessor pair for each row [name, type, default, comment] whose type, blanks removed,
// is float, int, count, string, bool, vector2, vector3 or vector4 in any letter case: `Gold()` reads
// "LocalKeyGold" with the default, `SetGold(v)` writes it. A count is saved as an int and read as
// 0 when the save holds less (a balance or a stock). Other rows give nothing.
Lines WriteLocalData(const SheetCells& data);

// The head of `LoadAddressablesGroups<Owner>`, the generated half of `LoadAddressables`: its group
// loaders count on `Owner`'s statics, and `Owner` keeps the callback and starts them.
Lines WirthLoadAddressables1();
// The loader of the group at `name`, a folder path below the resource root (the first folder of
// the path) or, for atlases, "<root>/SpriteAtlas/<atlas>.spriteatlas", and its completion handler;
// the group's call line goes onto `fun`. Throws std::invalid_argument for a path too short or a name
// that is no identifier.
Lines WirthLoadAddressables2(const std::string& resourceclass, const std::string& name,
                             std::vector<std::string>& fun);
// The end of the class: `kGroupLoaders`, the loaders of the call lines `fun` in their order.
Lines WriteLoadAddressablesEnd(const std::vector<std::string>& fun);

// A panel class is declared in one header and defined part by part: C++ has no partial classes, so
// `WritePanelHeader` declares what the chosen parts define.
struct PanelParts {
    bool main = true;
    bool event = true;
    bool button = true;
    bool removal = true;
};
Lines WritePanelHeader(const std::string& name, const PanelParts& parts);
// The head of a panel's source file.
Lines CSPathOne(const std::string& name);
// `i`, `Create(parent)` through the template of the panel's own name, and an empty `SetInit()`.
Lines WriteDemoCSScriptMain(const std::string& name);
// `RegistEvent` and `RemoveEvent` over the group name + "EventGroup", and an empty listener.
Lines WriteDemoCSScriptEvent(const std::string& name);
// `Btn_Close`: the click sound, then the shared close.
Lines WriteDemoCSScriptBtn(const std::string& name);
// `DestroyInstance`: destroys the scene object of `i`, when there is one.
Lines WriteDeleteInstance(const std::string& name);
// A component, name + "Create", that creates the panel under itself before its first frame.
Lines CreateScript1(const std::string& name);

}  // namespace velmora::Commonfun

namespace velmora::authoring {

// The group name of a loader path: the folders below the resource root joined ("Prefabs/Panel" gives
// "PrefabsPanel"), or "SpriteAtlas" and the atlas's name. Throws std::invalid_argument.
std::string IndexGroupName(const std::string& path);
// "PanelWin" gives "panel_win".
std::string SnakeCase(const std::string& name);

}  // namespace velmora::authoring
