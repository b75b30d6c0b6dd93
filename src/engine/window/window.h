#pragma once

#include <memory>
#include <string>

#include "engine/base/bitmap.h"
#include "engine/base/math.h"

struct SDL_Window;

namespace velmora {

struct WindowOptions {
    std::string title = "Velmora";
    // The logical screen: every frame is drawn at this size, whatever the window becomes.
    PixelSize size{540, 960};
    // Shown in the title bar and task bar; none when empty.
    Bitmap icon;
};

// Where the logical image lands in a drawable of `drawable` pixels: as large as fits, centred, with
// bars on the two sides that are left over. Origin bottom left.
Rect FitViewport(PixelSize logical, PixelSize drawable);

// A window with an OpenGL ES 3.0 context, or an invisible surface when SDL_VIDEODRIVER=offscreen.
class Window {
public:
    Window();
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Throws `std::runtime_error` with a one-line reason, also when there is no display and no
    // offscreen surface was asked for. The window is shrunk to fit the display if it must be.
    void Open(const WindowOptions& options);
    bool IsOpen() const { return window_ != nullptr; }
    bool IsOffscreen() const { return offscreen_; }

    PixelSize LogicalSize() const { return logical_; }
    // The window's surface in device pixels; larger than the window on a high-density display.
    PixelSize DrawableSize() const;
    // The window's size in the units of its events.
    PixelSize WindowSize() const;
    // `FitViewport` of the present drawable.
    Rect Viewport() const;
    // Turns a position from a window event (origin top left, window units) into logical pixels
    // (origin bottom left, y up). Points on the bars fall outside 0..size.
    Vec2 ToLogical(float windowX, float windowY) const;

    void SetTitle(const std::string& title);
    void SetIcon(const Bitmap& icon);
    // Shows the frame drawn into the default framebuffer.
    void Swap();

private:
    struct VideoSubsystem {
        VideoSubsystem();
        ~VideoSubsystem();
        VideoSubsystem(const VideoSubsystem&) = delete;
        VideoSubsystem& operator=(const VideoSubsystem&) = delete;
    };
    struct WindowDeleter {
        void operator()(SDL_Window* window) const;
    };
    struct ContextDeleter {
        void operator()(void* context) const;
    };

    // Declared in the order they are made, so that they go in the reverse one.
    std::unique_ptr<VideoSubsystem> video_;
    std::unique_ptr<SDL_Window, WindowDeleter> window_;
    std::unique_ptr<void, ContextDeleter> context_;
    bool offscreen_ = false;
    PixelSize logical_;
};

}  // namespace velmora
