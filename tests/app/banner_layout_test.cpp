// On a level where the banner shows, no control of the level's bars lies in the banner's strip, on a
// phone's usual shape, a tall one with a notch and a tablet's.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/ui/rect_layout.h"
#include "engine/ui/widgets.h"
#include "tests/app/saved_game.h"
#include "tests/support/log_capture.h"

namespace velmora {
namespace {

struct Shape {
    const char* name;
    int width, height;
    float notch;  // screen pixels at the top outside the safe area
};

struct Extent {
    float bottom, top;
};

Extent ExtentOf(const SceneObject& element) {
    const auto corners = element.GetComponent<RectLayout>()->WorldCorners();
    Extent extent{corners[0].y, corners[0].y};
    for (const Vec2& corner : corners) {
        extent.bottom = std::min(extent.bottom, corner.y);
        extent.top = std::max(extent.top, corner.y);
    }
    return extent;
}

// Every shown button under `root`.
void Controls(const SceneObject& root, std::vector<const SceneObject*>& found) {
    if (!root.ActiveInHierarchy()) return;
    if (root.GetComponent<Button>() && root.GetComponent<RectLayout>()) found.push_back(&root);
    for (const SceneObject* child : root.Children()) Controls(*child, found);
}

TEST(BannerLayoutTest, TheLevelsControlsStandAboveTheBannersStrip) {
    // In screen points, as a window on a desktop or a phone's screen measures them: the banner is
    // 50 of them high.
    const std::vector<Shape> shapes = {
        {"9:16", 540, 960, 0},
        {"9:21 with a notch", 540, 1260, 55},
        {"3:4", 768, 1024, 0},
    };
    for (const Shape& shape : shapes) {
        SCOPED_TRACE(shape.name);
        LogCapture log;
        GameSession::Settings settings{.width = shape.width, .height = shape.height};
        if (shape.notch > 0) {
            settings.safeArea = {0, 0, static_cast<float>(shape.width),
                                 static_cast<float>(shape.height) - shape.notch};
        }
        // Level 6 is the first on which the banner shows.
        SavedGame saved(6, {}, settings);
        ASSERT_TRUE(saved.PlayFromHome());
        saved.game->RunFor(1);
        const SceneObject* banner = saved.game->Find("AdBannerCard/Banner");
        ASSERT_NE(banner, nullptr) << "no banner shows on level 6";
        const float strip = ExtentOf(*banner).top;
        std::vector<const SceneObject*> controls;
        for (const char* bar : {"ItemBottomBar(Clone)", "ItemTopBar(Clone)"}) {
            const SceneObject* root = saved.game->Find(bar);
            ASSERT_NE(root, nullptr) << bar;
            Controls(*root, controls);
        }
        ASSERT_GE(controls.size(), 5u) << "the four props and pause";
        for (const SceneObject* control : controls) {
            EXPECT_GE(ExtentOf(*control).bottom, strip) << control->Name() << " reaches into the banner";
        }
    }
}

}  // namespace
}  // namespace velmora
