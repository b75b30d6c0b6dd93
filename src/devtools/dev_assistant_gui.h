#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "content/catalogue/index_containers.h"
#include "core/component/my_behaviour.h"
#include "engine/base/math.h"
#include "engine/base/ordered_map.h"
#include "engine/scene/fields.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"

namespace velmora {

class CanvasSkeleton;
class GuiTouchShield;
class ImmediateGui;

// The testers' panel, drawn over everything with the immediate-mode GUI: eight exclusive group
// switches along the top and, below them, the open group's buttons, inputs or readouts on a 4 × 42
// grid. The entry component enables it only in a debug build. Escape, Return, Space, Pause and Menu
// hide and show it; presses on its controls stay with it.
class DevAssistantGUI : public MyBehaviour {
public:
    using Action = std::function<void()>;
    using StringDelegate = std::function<void(const std::string&)>;

    float m_LastUpdateShowTime = 0;
    float m_UpdateShowDeltaTime = 0.5f;
    int m_FrameUpdate = 0;
    float m_FPS = 0;
    int HorizontalCount = 4;
    int VerticalCount = 42;
    int x = 0, y = 0;  // cell pitch in pixels
    int w = 0, h = 0;  // cell size in pixels
    int index = 0;     // the running cell (or row) of the draw pass
    std::map<int, bool> enableList;
    float fontStyle = 0;   // text size of centred captions
    float fontStyle2 = 0;  // text size of the left-aligned full-width rows
    bool isShow = true;
    // Input texts by the text of their field's cell, in the order they were read or first drawn,
    // which is the order of the lines the file is written with.
    OrderedMap<std::string, std::string> dicString;
    std::array<Color, 5> colors{Color{1, 1, 1, 1}, Color{1, 0.92f, 0.016f, 1}, Color{0, 1, 1, 1},
                                Color{0, 1, 0, 1}, Color{1, 0.7f, 0, 1}};

    static void Describe(TypeBuilder<DevAssistantGUI>& type);

    void OnStart() override;
    void OnUpdate() override;

    void ButtonSwitch(const Action& fun, std::string_view buttonDes, std::string_view log);
    void Button(const Action& fun, std::string_view buttonDes, std::string_view log);
    void MyLabel(std::string_view Des);
    void MyInput(const StringDelegate& fun, std::string_view buttonDes);

    // Cell rectangles in the GUI's top-down pixels, already below the top inset.
    Rect getPos(int cell) const;
    Rect getPos2(int cell) const;
    bool GetEnable(int group) const;
    // Opens `group` and closes every other; the open group's switch closes it.
    void SwitchEnable(int group);

    // Loads the panels' index group and waits for it; the list is then `loadedPrefabs`. Nothing on
    // the panel calls these three: they serve a tester at a debugger.
    Routine AbccAsync();
    // Logs the ids of the loaded list, or that nothing was loaded.
    void OnLoadDone(std::shared_ptr<ResourcePrefabs> handle);
    // Removes a finished skeleton animation's object.
    void SpineEnd(CanvasSkeleton& graphic);
    std::shared_ptr<ResourcePrefabs> loadedPrefabs;

    // The name of the line file that keeps the inputs, beside the data folder's own name.
    static constexpr std::string_view kInputFile = "dicString";

private:
    // The eight switches and the open group: the commands live in dev_assistant_groups.cpp.
    void OnGUI();
    void DrawSwitches();
    void DrawAdReadiness();
    void DrawSdkGroup();
    void DrawAnimationGroup();
    void DrawValueGroup();
    void DrawScreenGroup();
    void DrawSwitchGroup();
    void DrawInputGroup();
    void DrawReadouts();

    // A top-down rectangle as the GUI's bottom-up screen rectangle, recorded for the touch shield.
    Rect Place(const Rect& topDown);
    void Caption(const Rect& screen, std::string_view text, float size, Color color, bool centred);
    void SaveInputs() const;

    ImmediateGui* gui_ = nullptr;
    int topInset_ = 0;
    bool loadPending_ = false;
    std::vector<Rect> drawn_;
    Ref<GuiTouchShield> shield_;
};

}  // namespace velmora
