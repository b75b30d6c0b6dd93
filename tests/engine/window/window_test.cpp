/*
 * Checks how the drawable area is fitted to the design size, how event positions become logical
 * ones, and when opening a window must fail. The window tests choose SDL's video driver through an
 * environment variable, which a scoped helper sets before the window opens and puts back
 * afterwards.
 */
#include "engine/window/window.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <string>

namespace velmora {
namespace {

TEST(FitViewportTest, ScalesToFitAndCentresWithBars) {
    struct Case {
        PixelSize drawable;
        Rect expected;
    };
    // For 1920x1080 the height limits the scale: 1080 / 960 = 1.125, so the width is 540 * 1.125 =
    // 607.5, rounded to 608, and each side bar is (1920 - 608) / 2 = 656. An empty drawable must
    // give an empty rectangle.
    const Case cases[] = {
        {{540, 960}, {0, 0, 540, 960}},       // exact
        {{1080, 1920}, {0, 0, 1080, 1920}},   // high density
        {{1920, 1080}, {656, 0, 608, 1080}},  // landscape: bars at the sides
        {{540, 1200}, {0, 120, 540, 960}},    // taller: bars above and below
        {{0, 0}, {0, 0, 0, 0}},               // minimised
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FitViewport({540, 960}, c.drawable), c.expected)
            << c.drawable.width << "x" << c.drawable.height;
    }
}

// Restores an environment variable when it goes.
class ScopedEnvironment {
public:
    // A null value removes the variable for the scope. The name is kept as a pointer, so it must
    // outlive this object, as a literal does; the old value is copied, because setenv may
    // invalidate what getenv returned.
    ScopedEnvironment(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value) {
            setenv(name, value, 1);
        } else {
            unsetenv(name);
        }
    }
    ~ScopedEnvironment() {
        // An empty optional means the variable was not set, which differs from set but empty, so
        // it is removed again.
        if (old_) {
            setenv(name_, old_->c_str(), 1);
        } else {
            unsetenv(name_);
        }
    }

private:
    const char* name_;
    std::optional<std::string> old_;
};

TEST(WindowTest, OffscreenWindowMapsEventPositionsToLogicalPixels) {
    // Declared before the window, so it is in place for Open and is undone only after the window
    // is destroyed.
    const ScopedEnvironment driver("SDL_VIDEODRIVER", "offscreen");
    Window window;
    window.Open({.title = "test", .size = {540, 960}});
    EXPECT_TRUE(window.IsOffscreen());
    EXPECT_EQ(window.DrawableSize().width, 540);
    EXPECT_EQ(window.ToLogical(0, 0), Vec2(0, 960));  // top left of the window
    // Event positions count down from the top and logical ones up from the bottom: 960 - 720 =
    // 240.
    EXPECT_EQ(window.ToLogical(135, 720), Vec2(135, 240));
    EXPECT_THROW(window.Open({}), std::logic_error);
}

TEST(WindowTest, RefusesToOpenInvisiblyWhenThereIsNoDisplay) {
    if (std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY")) GTEST_SKIP() << "a display is present";
    // A driver named in the caller's environment, such as the offscreen one, could let Open
    // succeed without a display.
    const ScopedEnvironment driver("SDL_VIDEODRIVER", nullptr);
    Window window;
    try {
        window.Open({});
        FAIL() << "opened a window with no display";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find("Cannot open the window"), std::string::npos)
            << error.what();
    }
    EXPECT_FALSE(window.IsOpen());
}

}  // namespace
}  // namespace velmora
