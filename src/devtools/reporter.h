#pragma once

#include <deque>
#include <memory>
#include <string>

#include "engine/base/log.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/scene/ref.h"

namespace velmora {

class GuiTouchShield;

// The in-game log viewer: the lines of the engine log since it opened, newest at the bottom, in a
// pane over the lower part of the screen, with buttons to scroll, clear and close it.
class Reporter : public Component {
public:
    static constexpr size_t kKeptLines = 500;

    static void Describe(TypeBuilder<Reporter>& /*type*/) {}

    void OnCreated() override;
    void OnUpdate() override;

    struct Line {
        LogLevel level = LogLevel::Info;
        std::string text;  // without tags
    };

    const std::deque<Line>& Lines() const { return lines_; }
    int Scroll() const { return scroll_; }

private:
    std::unique_ptr<LogListener> listener_;
    std::deque<Line> lines_;
    int scroll_ = 0;  // lines hidden below the pane's bottom
    Ref<GuiTouchShield> shield_;
};

}  // namespace velmora
