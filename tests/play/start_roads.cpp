#include "tests/play/start_roads.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "content/update/hot_update.h"
#include "devtools/dev_assistant_gui.h"
#include "devtools/reporter.h"
#include "engine/scene/engine.h"
#include "tests/app/game_session.h"

namespace velmora {
namespace {

// The update screen's requests are answered in real time, so frames are given time between them.
template <class Done>
bool RunUntil(GameSession& game, const Done& done) {
    for (int frame = 0; frame < 3000; ++frame) {
        if (done()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        game.Step();
    }
    return done();
}

// The centre of a rectangle given from the top of the screen, as the pointer sees it (from the bottom).
Vec2 Centre(GameSession& game, float x, float y, float width, float height) {
    const auto screenHeight = static_cast<float>(game.GetEngine().Settings().screenHeight);
    return {x + width / 2, screenHeight - y - height / 2};
}

}  // namespace

bool PassUpdateScreen(GameSession& game, const std::function<void(const std::string&)>& shot) {
    const auto menu = [&] { return game.Find("PanelHome(Clone)") != nullptr; };
    const auto listed = [] { return *HotUpdate::_instance && !(*HotUpdate::_instance)->m_Lists.empty(); };
    if (!RunUntil(game, [&] { return listed() || menu(); })) return false;
    if (HotUpdate* screen = *HotUpdate::_instance; screen && !menu()) {
        if (shot) shot("update");
        // The button sits in the cell the screen draws it in, below any notch.
        const Vec2 corner = screen->getPos(28);
        const Rect safe = Screen::SafeArea();
        const float notch = static_cast<float>(Screen::Height()) - (safe.y + safe.height);
        game.Tap(Centre(game, corner.x, corner.y + notch, static_cast<float>(screen->w),
                        static_cast<float>(screen->h)));
        if (shot) {
            // Until the first bundles are in.
            RunUntil(game, [] {
                return *HotUpdateResource::RequestCount <
                       static_cast<int>((*HotUpdate::_instance)->m_Lists.size()) - 4;
            });
            if (!menu()) shot("update_download");
        }
    }
    return RunUntil(game, menu);
}

bool OpenLogViewer(GameSession& game) {
    DevAssistantGUI* panel = game.Component<DevAssistantGUI>();
    if (!panel || !panel->Enabled()) return false;
    // The first switch of the top row opens the switch group; its first button turns the log on.
    const auto tapSwitch = [&] {
        game.Tap(Centre(game, 0, static_cast<float>(panel->getPos(0).y), static_cast<float>(panel->w) / 2.5f,
                        static_cast<float>(panel->h)));
        game.Step();
    };
    tapSwitch();
    const Rect button = panel->getPos(4);
    game.Tap(Centre(game, button.x, button.y, button.width, button.height));
    game.Step();
    tapSwitch();
    return game.Component<Reporter>() != nullptr;
}

bool CloseLogViewer(GameSession& game) {
    if (!game.Component<Reporter>()) return false;
    // The viewer's pane covers the lower part of the screen; its buttons run along the pane's top, the
    // last of four closing it.
    const auto width = static_cast<float>(game.GetEngine().Settings().screenWidth);
    const auto height = static_cast<float>(game.GetEngine().Settings().screenHeight);
    const float buttonHeight = std::max(16.0f, width * 26 / 1080) * 1.8f;
    game.Tap({width * 7 / 8, height * 0.4f - buttonHeight / 2});
    game.Step();
    return game.Component<Reporter>() == nullptr;
}

}  // namespace velmora
