/*
 * Drives the engine from a window. Each frame prepares the input, drains the event queue into it,
 * runs the engine and then shows the picture if it was redrawn or the window needs it again. `Run`
 * repeats this and sleeps between frames to hold the pace. The quit flag is shared by the whole
 * program and read after the engine's frame, so a frame that asks to quit is still finished and
 * shown.
 */
#include "engine/host/window_host.h"

#include <SDL.h>

#include <algorithm>

#include "engine/base/run_static.h"
#include "engine/host/input_module.h"
#include "engine/input/event_translator.h"
#include "engine/render/renderer.h"
#include "engine/window/window.h"

namespace velmora {
namespace {

RunStatic<bool> quitRequested{false};

}  // namespace

void Application::Quit() {
    quitRequested = true;
}

bool Application::QuitRequested() {
    return *quitRequested;
}

// The translator gets functions, not values, so that a resized window is measured anew for each
// event. Both hold the window by reference, so it must outlive this host.
WindowHost::WindowHost(Engine& engine, Window& window, Renderer& renderer)
    : engine_(engine),
      window_(window),
      renderer_(renderer),
      translator_(std::make_unique<EventTranslator>(
          [&window](Vec2 point) { return window.ToLogical(point.x, point.y); },
          [&window] {
              const PixelSize size = window.WindowSize();
              return Vec2(static_cast<float>(size.width), static_cast<float>(size.height));
          })) {}

WindowHost::~WindowHost() = default;

bool WindowHost::Frame() {
    InputModule* input = engine_.Module<InputModule>();
    // Has to come before the events are injected. It also marks the frame as prepared, so that the
    // module's own `BeginFrame` does not start the state over and lose them.
    if (input) input->PrepareFrame(Time::UnscaledNow());
    SDL_Event event;
    bool open = true;
    while (SDL_PollEvent(&event)) {
        // The loop goes on after a close request: the remaining events and one last frame are
        // still handled.
        if (event.type == SDL_QUIT) open = false;
        if (event.type == SDL_WINDOWEVENT) {
            const Uint8 what = event.window.event;
            if (what == SDL_WINDOWEVENT_EXPOSED || what == SDL_WINDOWEVENT_SHOWN ||
                what == SDL_WINDOWEVENT_SIZE_CHANGED || what == SDL_WINDOWEVENT_RESTORED)
                mustShow_ = true;
            const bool gained = event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED;
            const bool lost = event.window.event == SDL_WINDOWEVENT_FOCUS_LOST;
            if (gained || lost) {
                if (input) input->State().InjectFocus(gained);
                engine_.SetFocus(gained);
            }
        }
        if (input) translator_->Translate(event, input->State());
    }
    engine_.RunFrame(true);
    // A frame that shows what the window shows already is not copied to it again.
    if (renderer_.Redrew() || mustShow_) {
        renderer_.Present(window_);
        window_.Swap();
        mustShow_ = false;
    }
    return open && !Application::QuitRequested();
}

void WindowHost::Run() {
    Clock& clock = engine_.GetClock();
    lastFrame_ = clock.Seconds();
    while (Frame()) {
        // The target rate decides the pace; without one the frames come as fast as the screen allows,
        // at most 60 a second, as on a phone.
        const int rate = Time::TargetFrameRate() > 0 ? Time::TargetFrameRate() : 60;
        // Each frame is due one interval after the last due time, not after the time it really
        // ran, so the fraction of a millisecond lost in the delay does not add up. At 60 a second
        // the interval is about 16.7 ms and the delay is cut to 16.
        const double due = lastFrame_ + 1.0 / rate;
        const double now = clock.Seconds();
        if (due > now) SDL_Delay(static_cast<Uint32>(std::min(0.1, due - now) * 1000));
        // Bounds the catching up after a stall. When a frame took a whole second, the schedule
        // restarts 0.25 s behind the clock, so at 60 a second about 15 frames follow without a
        // delay instead of 60.
        lastFrame_ = std::max(due, clock.Seconds() - 0.25);
    }
}

}  // namespace velmora
