/*
 * Collects log lines through a listener and redraws the newest of them every frame in a pane with
 * four buttons. The listener only appends to lines_ and trims it, while OnUpdate does the layout,
 * the drawing and the scrolling. Button results are read before the lines are drawn but applied
 * after, so a press changes the picture from the next frame on.
 */
#include "devtools/reporter.h"

#include <algorithm>

#include "devtools/gui_touch_shield.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_module.h"

namespace velmora {
namespace {

Color LineColor(LogLevel level) {
    switch (level) {
        case LogLevel::Warning:
            return {1, 0.85f, 0.2f, 1};
        case LogLevel::Error:
        case LogLevel::Failure:
            return {1, 0.4f, 0.4f, 1};
        case LogLevel::Info:
            break;
    }
    return {0.9f, 0.9f, 0.9f, 1};
}

}  // namespace

void Reporter::OnCreated() {
    listener_ = std::make_unique<LogListener>([this](LogLevel level, std::string_view line) {
        lines_.push_back({level, Log::WithoutTags(line)});
        // Drops the oldest line once the limit is passed, which bounds the memory of a long
        // session.
        if (lines_.size() > kKeptLines) lines_.pop_front();
    });
    shield_ = &GuiTouchShield::Attach(Object());
}

void Reporter::OnUpdate() {
    UiModule* ui = Engine::Current().Module<UiModule>();
    GuiTouchShield* shield = shield_.Get();
    if (!ui || !shield) return;
    ImmediateGui& gui = ui->Gui();
    const auto width = static_cast<float>(Screen::Width());
    const auto height = static_cast<float>(Screen::Height());
    const float lineHeight = std::max(16.0f, width * 26 / 1080);
    const Rect pane{0, 0, width, height * 0.4f};
    const float buttonHeight = lineHeight * 1.8f;
    const int visible = static_cast<int>((pane.height - buttonHeight) / lineHeight);
    const int total = static_cast<int>(lines_.size());
    // With 100 lines and 27 visible, scroll_ stays within 0 to 73. This also reins in the
    // unbounded step up made at the end of the previous frame.
    scroll_ = std::clamp(scroll_, 0, std::max(0, total - visible));

    gui.Box(pane, {0, 0, 0, 0.8f});
    const float buttonWidth = width / 4;
    const float buttonTop = pane.height - buttonHeight;
    const auto buttonAt = [&](int slot) {
        return Rect{buttonWidth * slot + 2, buttonTop + 2, buttonWidth - 4, buttonHeight - 4};
    };
    const bool up = gui.Button(buttonAt(0), "向上");
    const bool down = gui.Button(buttonAt(1), "向下");
    const bool clear = gui.Button(buttonAt(2), "清空");
    const bool close = gui.Button(buttonAt(3), "关闭");
    const int last = total - scroll_;
    for (int row = 0; row < visible && last - 1 - row >= 0; ++row) {
        // Row 0 is the bottom one: with 100 lines and scroll_ at 10 it shows index 89, and higher
        // rows show older lines.
        const Line& line = lines_[static_cast<size_t>(last - 1 - row)];
        const Rect at{8, static_cast<float>(row) * lineHeight, width - 16, lineHeight};
        gui.Label(at, line.text, lineHeight * 0.85f, LineColor(line.level));
    }
    // The whole pane is shielded, so presses between the buttons are caught as well.
    shield->rects = {pane};

    if (up) scroll_ += std::max(1, visible / 2);
    if (down) scroll_ = std::max(0, scroll_ - std::max(1, visible / 2));
    if (clear) {
        lines_.clear();
        scroll_ = 0;
    }
    // Kept last, after the final use of the component's own members.
    if (close) Engine::Current().GetWorld().Destroy(Object());
}

}  // namespace velmora
