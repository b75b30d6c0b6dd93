/*
 * Runs an immediate-mode panel frame by frame: OnUpdate handles the toggle keys, averages the
 * frame rate and draws through gui_, which is set only for the length of the OnGUI call. The
 * control methods share one running index, so the order of calls decides where a control lands.
 * Their rectangles are computed top-down, flipped by Place and collected in drawn_, which goes to
 * the touch shield once drawing ends. OnStart must come first, since it derives the cell sizes and
 * reads the saved input texts.
 */
#include "devtools/dev_assistant_gui.h"

#include <algorithm>

#include "common/files/text_files.h"
#include "content/index/addressables.h"
#include "core/log/my_debug.h"
#include "devtools/gui_touch_shield.h"
#include "engine/base/log.h"
#include "engine/scene/engine.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas_effects.h"
#include "engine/ui/ui_module.h"

namespace velmora {

void DevAssistantGUI::Describe(TypeBuilder<DevAssistantGUI>& type) {
    // Both counts are divisors in OnStart, and HorizontalCount again in getPos and getPos2, so
    // neither may be zero.
    type.Field("m_UpdateShowDeltaTime", &DevAssistantGUI::m_UpdateShowDeltaTime)
        .Field("HorizontalCount", &DevAssistantGUI::HorizontalCount)
        .Field("VerticalCount", &DevAssistantGUI::VerticalCount)
        .Field("isShow", &DevAssistantGUI::isShow);
}

void DevAssistantGUI::OnStart() {
    const int width = velmora::Screen::Width();
    const int height = velmora::Screen::Height();
    // On a 1080 × 1920 screen with the default counts the pitch is 270 × 45 and a cell 266 × 41,
    // which leaves gaps of 4 pixels. The sizes are taken once here and do not follow a later
    // change of screen size.
    x = width / HorizontalCount;
    y = height / VerticalCount;
    w = width / HorizontalCount - 4;
    h = height / VerticalCount - 4;
    index = 0;
    // The division is done in integers before the cast: a width of 1080 gives 28, and 720 gives
    // 18.
    fontStyle = static_cast<float>(width * 28 / 1080);
    fontStyle2 = static_cast<float>(width * 32 / 1080);
    const Rect safe = velmora::Screen::SafeArea();
    topInset_ = height - static_cast<int>(safe.y + safe.height);

    dicString.clear();
    const std::vector<std::string> lines = Commonfun::Static_ReadTxtFormEngine(kInputFile);
    // Lines alternate between key and value. Testing line + 1 skips an unpaired last line and
    // copes with an empty list.
    for (size_t line = 0; line + 1 < lines.size(); line += 2) dicString[lines[line]] = lines[line + 1];

    shield_ = &GuiTouchShield::Attach(Object());
}

void DevAssistantGUI::OnUpdate() {
    UiModule* ui = Engine::Current().Module<UiModule>();
    // Keys typed into one of the panel's fields are the field's.
    if (ui && !ui->KeysTaken()) {
        const InputState& input = ui->Input();
        for (const Key key : {Key::Escape, Key::Return, Key::Space, Key::Pause, Key::Menu}) {
            if (input.KeyPressed(key)) {
                isShow = !isShow;
                // One flip per frame, since two of these keys pressed together would otherwise
                // cancel out.
                break;
            }
        }
    }
    m_FrameUpdate += 1;
    const auto now = static_cast<float>(Time::UnscaledNow());
    // An average over the window in unscaled time: 30 frames in 0.5 seconds give 60.
    if (now - m_LastUpdateShowTime >= m_UpdateShowDeltaTime) {
        m_FPS = static_cast<float>(m_FrameUpdate) / (now - m_LastUpdateShowTime);
        m_FrameUpdate = 0;
        m_LastUpdateShowTime = now;
    }

    // Cleared even while the panel is hidden, so that the shield then gets an empty list and
    // catches nothing.
    drawn_.clear();
    gui_ = ui ? &ui->Gui() : nullptr;
    if (gui_ && isShow) OnGUI();
    gui_ = nullptr;
    if (GuiTouchShield* shield = shield_.Get()) shield->rects = drawn_;
}

Rect DevAssistantGUI::getPos(int cell) const {
    // With four columns, cell 5 is column 1 of row 1: at a pitch of 270 × 45 it starts at x 270,
    // and at y 45 plus the inset.
    return {static_cast<float>(x * (cell % HorizontalCount)),
            static_cast<float>(y * (cell / HorizontalCount) + topInset_), static_cast<float>(w),
            static_cast<float>(h)};
}

Rect DevAssistantGUI::getPos2(int cell) const {
    // With w at 266 the box runs from 26.6 to 771.4 in column 0, just inside three pitches of 270.
    return {0.1f * static_cast<float>(w) + static_cast<float>(x * (cell % HorizontalCount)),
            static_cast<float>(y * (cell / HorizontalCount) + topInset_), 2.8f * static_cast<float>(w),
            static_cast<float>(h)};
}

bool DevAssistantGUI::GetEnable(int group) const {
    const auto found = enableList.find(group);
    return found != enableList.end() && found->second;
}

void DevAssistantGUI::SwitchEnable(int group) {
    for (auto& [other, open] : enableList) {
        if (other != group) open = false;
    }
    // A group that was never switched has no entry yet and starts open; a known one is toggled.
    const auto found = enableList.find(group);
    if (found == enableList.end()) {
        enableList[group] = true;
    } else {
        found->second = !found->second;
    }
}

Rect DevAssistantGUI::Place(const Rect& topDown) {
    // On a screen 1920 high, a top-down y of 100 with height 41 becomes 1920 - 100 - 41 = 1779.
    const Rect screen{topDown.x, static_cast<float>(velmora::Screen::Height()) - topDown.y - topDown.height,
                      topDown.width, topDown.height};
    drawn_.push_back(screen);
    return screen;
}

void DevAssistantGUI::Caption(const Rect& screen, std::string_view text, float size, Color color,
                              bool centred) {
    Rect at = screen;
    const TextRenderer* text_ = Engine::Current().Module<UiModule>()->Text();
    if (centred && text_) {
        TextSettings settings;
        settings.text = std::string(text);
        settings.fontSize = size;
        settings.richText = false;
        const float width = text_->Measure(settings, 0).x;
        // Text wider than the rectangle would give a negative shift, so it starts at the left edge
        // instead.
        at.x += std::max(0.0f, (screen.width - width) / 2);
    }
    gui_->Label(at, text, size, color);
}

void DevAssistantGUI::ButtonSwitch(const Action& fun, std::string_view buttonDes, std::string_view /*log*/) {
    // Switches step by half a pitch: at 1080 wide, eight of them take 8 × 135 pixels, each about
    // 106 wide.
    const Rect cell = Place({static_cast<float>(index * x / 2), static_cast<float>(topInset_),
                             static_cast<float>(w) / 2.5f, static_cast<float>(h)});
    // The switch's own face, yellow, under its caption.
    const bool pressed = gui_->Button(cell, "");
    gui_->Box(cell, {0.55f, 0.5f, 0.0f, 0.55f});
    Caption(cell, buttonDes, fontStyle, colors[1], true);
    index += 1;
    if (pressed && fun) fun();
}

void DevAssistantGUI::Button(const Action& fun, std::string_view buttonDes, std::string_view log) {
    const Rect cell = Place(getPos(index));
    const bool pressed = gui_->Button(cell, "");
    Caption(cell, buttonDes, fontStyle, colors[static_cast<size_t>(index % 5)], true);
    // Advanced before the early return and the action, so the next control gets its own cell
    // whether or not this one is pressed.
    index += 1;
    if (!pressed) return;
    if (fun) fun();
    if (!log.empty()) Log::Info(log);
}

void DevAssistantGUI::MyLabel(std::string_view Des) {
    // Here index counts full-width rows, not cells: index 5 lies five rows down, where getPos
    // would put it in row 1.
    const Rect row = Place({0, static_cast<float>(index * y + topInset_),
                            static_cast<float>(velmora::Screen::Width() - 4), static_cast<float>(h)});
    gui_->Button(row, "");
    Caption(row, "   " + std::string(Des), fontStyle2, colors[static_cast<size_t>(index % 5)], false);
    index += 1;
}

void DevAssistantGUI::MyInput(const StringDelegate& fun, std::string_view buttonDes) {
    // Uses up four cells: the box starts in the first and reaches into the third, the field is in
    // the second and the button in the fourth. Starting in column 0 of four keeps them on one row.
    const int cell = index;
    gui_->Box(Place(getPos2(cell)));
    index = cell + 1;

    const std::string key = std::to_string(cell + 1);
    // Creates an empty entry on the first draw. The key follows the layout: a control starting at
    // cell 4 uses "5", so moving it makes it read another entry.
    std::string& value = dicString[key];
    const Rect field = Place(getPos(cell + 1));
    // A light rim, so that an empty field stands out from the box behind it.
    gui_->Box({field.x - 2, field.y - 2, field.width + 4, field.height + 4}, {0.75f, 0.75f, 0.8f, 0.9f});
    value = gui_->TextField(field, value);
    index = cell + 2;

    const Rect button = Place(getPos(cell + 3));
    const bool pressed = gui_->Button(button, "");
    Caption(button, buttonDes, fontStyle, colors[static_cast<size_t>((cell + 3) % 5)], true);
    index = cell + 4;
    if (!pressed) return;
    // Written before the action runs, so the file already holds the text the action receives.
    SaveInputs();
    if (fun) fun(dicString[key]);
}

void DevAssistantGUI::SaveInputs() const {
    std::vector<std::string> lines;
    for (const auto& [key, value] : dicString) {
        lines.push_back(key);
        lines.push_back(value);
    }
    Commonfun::Static_SaveTxtFormEngine(kInputFile, lines);
}

Routine DevAssistantGUI::AbccAsync() {
    loadedPrefabs = nullptr;
    // Set before the load starts; set afterwards, it could overwrite a callback that had already
    // come, and the wait would not end.
    loadPending_ = true;
    Addressables::LoadAssetAsync<ResourcePrefabs>("AbIndex/PrefabsPanel.asset",
                                                  {this, &DevAssistantGUI::OnLoadDone});
    auto loaded = Wait::Until([this] { return !loadPending_; });
    co_await loaded;
}

void DevAssistantGUI::OnLoadDone(std::shared_ptr<ResourcePrefabs> handle) {
    // Dropped before the null check, so a failed load ends the wait in AbccAsync too.
    loadPending_ = false;
    MyDebug::LogCyan(std::string("加载完成"));
    loadedPrefabs = std::move(handle);
    if (!loadedPrefabs) {
        MyDebug::LogOrange("加载失败");
        return;
    }
    for (const std::string& id : loadedPrefabs->ids) MyDebug::LogGreen(id);
}

void DevAssistantGUI::SpineEnd(CanvasSkeleton& graphic) {
    Engine::Current().GetWorld().Destroy(graphic.Object());
    MyDebug::LogGreen("动画结束");
}

}  // namespace velmora
