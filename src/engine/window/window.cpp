/*
 * Opens an SDL window with an OpenGL ES 3.0 context and maps window event positions into the
 * logical image. Open builds the subsystem, the window and the context in locals and moves them
 * into the members only once all three work, so a failed call leaves the object closed.
 * FitViewport alone decides where the image lies; Viewport and ToLogical both go through it, so
 * drawing and input agree. The other window methods test window_ first and may be called before
 * Open.
 */
#include "engine/window/window.h"

#include <SDL.h>
#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <string_view>

namespace velmora {
namespace {

// SDL's error text is copied into the exception here, before unwinding runs more SDL calls that
// could replace it.
[[noreturn]] void Fail(std::string_view what) {
    throw std::runtime_error(fmt::format("Cannot open the window: {}: {}", what, SDL_GetError()));
}

// Only the exact value counts. An unset variable gives false, which lets Open tell a requested
// offscreen driver from one that SDL chose by itself.
bool OffscreenAsked() {
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    return driver != nullptr && std::string_view(driver) == "offscreen";
}

}  // namespace

Rect FitViewport(PixelSize logical, PixelSize drawable) {
    if (logical.width <= 0 || logical.height <= 0 || drawable.width <= 0 || drawable.height <= 0) return {};
    // The smaller ratio makes both sides fit. Logical 540x960 in 1920x1080 gives min(3.56, 1.125)
    // = 1.125, so the image is 608x1080 after 607.5 is rounded, placed at x = 656, y = 0.
    const float scale = std::min(static_cast<float>(drawable.width) / logical.width,
                                 static_cast<float>(drawable.height) / logical.height);
    // Whole pixels, so that the image is not smeared across a seam.
    const float width = std::round(logical.width * scale);
    const float height = std::round(logical.height * scale);
    // With an odd remainder the spare pixel goes to the right or the top, since the offset is
    // rounded down.
    return {std::floor((drawable.width - width) / 2), std::floor((drawable.height - height) / 2), width,
            height};
}

Window::VideoSubsystem::VideoSubsystem() {
    // Without this, SDL may reach the context through another interface than EGL on X11.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    // A throw from here skips the destructor, so SDL_QuitSubSystem is called only for an
    // initialisation that succeeded.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("no video device");
}

Window::VideoSubsystem::~VideoSubsystem() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::WindowDeleter::operator()(SDL_Window* window) const {
    SDL_DestroyWindow(window);
}

void Window::ContextDeleter::operator()(void* context) const {
    SDL_GL_DeleteContext(context);
}

Window::Window() = default;
Window::~Window() = default;

void Window::Open(const WindowOptions& options) {
    if (IsOpen()) throw std::logic_error("Window::Open: the window is already open");
    if (options.size.width <= 0 || options.size.height <= 0) {
        throw std::invalid_argument(
            fmt::format("Window::Open: size {}x{} is empty", options.size.width, options.size.height));
    }
    // Declared before the window and the context, so that a throw further down destroys those two
    // while the subsystem is still up.
    auto video = std::make_unique<VideoSubsystem>();
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    const bool offscreen = driver == "offscreen";
    // SDL falls back to an invisible surface when there is no display; a game nobody can see is
    // worse than a clear stop.
    if ((offscreen || driver == "dummy") && !OffscreenAsked()) {
        throw std::runtime_error(
            "Cannot open the window: no display found (set DISPLAY, or SDL_VIDEODRIVER=offscreen to "
            "draw without one)");
    }

    // SDL reads these attributes when it creates the window and the context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    // Frames are drawn into framebuffer objects; the window's own surface only shows them.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);

    int width = options.size.width;
    int height = options.size.height;
    SDL_Rect usable;
    if (!offscreen && SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0) {
        // The cap of 1.0 means the window is never enlarged, and one factor for both sides keeps
        // the shape. For 540x960 on a usable area of 1366x728 it is 0.95 * 728 / 960 = 0.72,
        // giving 389x691.
        const double shrink = std::min({1.0, 0.95 * usable.w / width, 0.95 * usable.h / height});
        width = std::max(1, static_cast<int>(width * shrink));
        height = std::max(1, static_cast<int>(height * shrink));
    }
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    std::unique_ptr<SDL_Window, WindowDeleter> window(SDL_CreateWindow(
        options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags));
    if (!window) Fail("no window");
    std::unique_ptr<void, ContextDeleter> context(SDL_GL_CreateContext(window.get()));
    if (!context) Fail("no OpenGL ES 3.0 context");
    if (SDL_GL_MakeCurrent(window.get(), context.get()) != 0) Fail("the context cannot be made current");
    SDL_GL_SetSwapInterval(0);

    video_ = std::move(video);
    window_ = std::move(window);
    context_ = std::move(context);
    // The requested size is kept, not the shrunk one, so logical coordinates do not depend on the
    // display.
    logical_ = options.size;
    offscreen_ = offscreen;
    // SetIcon returns early without window_, so this has to follow the moves.
    if (!options.icon.pixels.empty()) SetIcon(options.icon);
}

PixelSize Window::WindowSize() const {
    PixelSize size;
    if (window_) SDL_GetWindowSize(window_.get(), &size.width, &size.height);
    return size;
}

PixelSize Window::DrawableSize() const {
    PixelSize size;
    if (window_) SDL_GL_GetDrawableSize(window_.get(), &size.width, &size.height);
    return size;
}

Rect Window::Viewport() const {
    return FitViewport(logical_, DrawableSize());
}

Vec2 Window::ToLogical(float windowX, float windowY) const {
    if (!window_) return {};
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window_.get(), &width, &height);
    const PixelSize drawable = DrawableSize();
    const Rect viewport = FitViewport(logical_, drawable);
    // These values are divisors below. FitViewport returns an empty rectangle when the drawable
    // has no area.
    if (width <= 0 || height <= 0 || viewport.width <= 0) return {};
    const float pixelX = windowX * drawable.width / width;
    // Flips y and goes from window units to pixels. With window and drawable both 1920x1080 and
    // logical 540x960, the point (960, 270) becomes pixel (960, 810), and then logical (270, 720).
    const float pixelY = (height - windowY) * drawable.height / height;
    return {(pixelX - viewport.x) * logical_.width / viewport.width,
            (pixelY - viewport.y) * logical_.height / viewport.height};
}

void Window::SetTitle(const std::string& title) {
    if (window_) SDL_SetWindowTitle(window_.get(), title.c_str());
}

void Window::SetIcon(const Bitmap& icon) {
    // The pixels must be tightly packed, four bytes each. Starting the product with size_t keeps
    // it out of int arithmetic, and the sign tests before it keep negative sizes from wrapping.
    // Icons that do not match are ignored.
    if (!window_ || icon.width <= 0 || icon.height <= 0 ||
        icon.pixels.size() != size_t{4} * icon.width * icon.height) {
        return;
    }
    // SDL only reads the pixels, whatever the pointer's constness says.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(icon.pixels.data()), icon.width, icon.height,
                                           32, 4 * icon.width, SDL_PIXELFORMAT_RGBA32);
    if (surface == nullptr) return;
    SDL_SetWindowIcon(window_.get(), surface);
    // The surface only borrows the pixels, and SDL keeps its own copy of the icon, so neither has
    // to outlive this call.
    SDL_FreeSurface(surface);
}

void Window::Swap() {
    if (window_) SDL_GL_SwapWindow(window_.get());
}

}  // namespace velmora
