#pragma once

#include <memory>

#include "engine/scene/engine.h"

namespace velmora {

class Window;
class Renderer;
class EventTranslator;

// Runs an engine in a window: the window's events become input and focus, each frame is drawn and
// shown (a frame that changes nothing costs its logic and a comparison), and frames are paced to the
// target frame rate.
class WindowHost {
public:
    WindowHost(Engine& engine, Window& window, Renderer& renderer);
    ~WindowHost();
    WindowHost(const WindowHost&) = delete;
    WindowHost& operator=(const WindowHost&) = delete;

    // One frame. False once the window has been closed or the game asked to quit.
    bool Frame();
    // Frames until then.
    void Run();

private:
    Engine& engine_;
    Window& window_;
    Renderer& renderer_;
    std::unique_ptr<EventTranslator> translator_;
    double lastFrame_ = 0;
    bool mustShow_ = true;  // the window lost what it showed, or never had it
};

// Asks the running program to end after the present frame.
namespace Application {

void Quit();
bool QuitRequested();

}  // namespace Application
}  // namespace velmora
