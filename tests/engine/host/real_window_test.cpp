// The game's window on a real X server: xdotool clicks a button and drags a handle, and the widgets
// see it as a player's mouse.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <string>

#include "engine/host/standard_modules.h"
#include "engine/host/window_host.h"
#include "engine/render/renderer.h"
#include "engine/ui/pointer.h"
#include "engine/ui/rect_layout.h"
#include "engine/ui/widgets.h"
#include "engine/window/window.h"
#include "tests/support/log_capture.h"
#include "tests/support/virtual_display.h"

namespace velmora {
namespace {

constexpr int kDisplay = 93;

// Sums the deltas, so the total is the distance dragged however many motion events carry it.
class DragCounter : public Component, public DragHandler {
public:
    Vec2 moved{0, 0};
    int ends = 0;
    void OnDrag(const PointerData& pointer) override { moved += pointer.delta; }
    void OnDragEnd(const PointerData&) override { ++ends; }
};

SceneObject& AddBox(World& world, SceneObject& canvas, const char* name, Vec2 position, Vec2 size) {
    SceneObject& box = world.CreateObject(name, &canvas);
    auto& layout = box.AddComponent<RectLayout>();
    // With both anchors in one corner, sizeDelta is the box's whole size and does not depend on
    // the canvas.
    layout.anchorMin = layout.anchorMax = {0, 0};
    layout.anchoredPosition = position;
    layout.sizeDelta = size;
    box.AddComponent<Image>();
    return box;
}

TEST(RealWindowTest, XdotoolClicksAndDragsReachTheWidgets) {
    LogCapture log;
    VirtualDisplay display(kDisplay, 720, 1280);
    ASSERT_TRUE(display.Ready()) << "Xvfb did not start";
    // Set before the window opens and before the fork, so the window and xdotool use the same X
    // server.
    setenv("DISPLAY", display.Name(), 1);
    unsetenv("SDL_VIDEODRIVER");

    Window window;
    window.Open({.title = "Velmora input test", .size = {540, 960}});
    ASSERT_FALSE(window.IsOffscreen());
    Renderer renderer(RendererOptions{.size = {540, 960}});
    Engine engine(EngineSettings{});
    AddStandardModules(engine, {.audio = AudioOutput::None, .renderer = &renderer});
    World& world = engine.GetWorld();
    SceneObject& canvas = world.CreateObject("Canvas");
    canvas.AddComponent<Canvas>();
    int clicks = 0;
    // The script clicks at window (200, 210), which is 960 - 210 = 750 up the canvas: the middle
    // of a box from (100, 700) to (300, 800).
    AddBox(world, canvas, "Button", {100, 700}, {200, 100})
        .AddComponent<Button>()
        .onClick.push_back([&clicks] { ++clicks; });
    auto& handle = AddBox(world, canvas, "Handle", {100, 200}, {200, 200}).AddComponent<DragCounter>();

    // Window units are logical pixels here (the window fits the display), origin at the top left.
    const pid_t driver = fork();
    if (driver == 0) {
        // The search uses the window's title, so the two texts must agree. The pauses give the
        // frame loop time to see press, moves and release separately.
        const char* script =
            "sleep 0.7; id=$(xdotool search --name 'Velmora input test' | head -n1);"
            "xdotool mousemove --window $id 200 210 click 1; sleep 0.3;"
            "xdotool mousemove --window $id 200 660 mousedown 1; sleep 0.2;"
            "for y in 640 610 580 550 520; do xdotool mousemove --window $id 260 $y; sleep 0.05; done;"
            "xdotool mouseup 1";
        execlp("sh", "sh", "-c", script, nullptr);
        // Reached only if the shell cannot start. _exit skips the exit handlers copied from the
        // parent, and 127 fails the status check below.
        _exit(127);
    }
    WindowHost host(engine, window, renderer);
    // On a timeout this stays -1, which does not read as a normal exit, so the assertion below
    // fails.
    int status = -1;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (std::chrono::steady_clock::now() < deadline) {
        // Frames must run while the script does, so the wait for the child never blocks.
        host.Frame();
        if (waitpid(driver, &status, WNOHANG) == driver) break;
    }
    // The child can exit while its last events are still queued; these frames deliver them.
    for (int i = 0; i < 10; ++i) host.Frame();
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "xdotool failed";
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(handle.ends, 1);
    // The drag runs from (200, 660) to (260, 520): 60 to the right and 140 up.
    EXPECT_NEAR(handle.moved.x, 60, 2);
    EXPECT_NEAR(handle.moved.y, 140, 2) << "window y runs down, the screen's up";
}

}  // namespace
}  // namespace velmora
