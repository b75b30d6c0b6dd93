// The tutorial's steps in the real game on tall, notched and squat screens: the step's text stays clear
// of the target strip and of the finger's way from the piece to the hole, the window's frame covers no
// count badge of the strip, and a prop step frames its button together with the badge on it.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/ui/rect_layout.h"
#include "gameplay/bars/target_strip.h"
#include "tests/app/saved_game.h"
#include "tests/support/log_capture.h"

namespace velmora {
namespace {

struct Box {
    float left = 0;
    float bottom = 0;
    float right = 0;
    float top = 0;

    bool Overlaps(const Box& other) const {
        return left < other.right && other.left < right && bottom < other.top && other.bottom < top;
    }
    bool Holds(const Box& other) const {
        return left <= other.left && other.right <= right && bottom <= other.bottom && other.top <= top;
    }
};

std::string Describe(const Box& box) {
    return "[" + std::to_string(box.left) + ", " + std::to_string(box.bottom) + " .. " +
           std::to_string(box.right) + ", " + std::to_string(box.top) + "]";
}

Box OnScreen(const SceneObject& element) {
    const auto corners = element.GetComponent<RectLayout>()->WorldCorners();
    Box box{corners[0].x, corners[0].y, corners[0].x, corners[0].y};
    for (const Vec2& corner : corners) {
        box.left = std::min(box.left, corner.x);
        box.right = std::max(box.right, corner.x);
        box.bottom = std::min(box.bottom, corner.y);
        box.top = std::max(box.top, corner.y);
    }
    return box;
}

// The count badges of the strip's shown cells.
std::vector<Box> StripBadges() {
    std::vector<Box> badges;
    for (ItemTarget* cell : World::Current().FindAll<ItemTarget>()) {
        if (!cell->Object().ActiveInHierarchy() || !cell->_txtNum) continue;
        badges.push_back(OnScreen(*cell->_txtNum->Object().Parent()));
    }
    return badges;
}

struct Shape {
    int width;
    int height;
    int notch;
};

struct Step {
    int level;           // 0: a first launch
    std::string button;  // the framed prop button of a widget step
};

TEST(GuideLayoutTest, TextsFramesAndBadgesStayClearOfEachOtherOnEveryShape) {
    LogCapture log;
    for (const Shape shape : {Shape{1080, 1920, 0}, Shape{1080, 2520, 110}, Shape{768, 1024, 0}}) {
        for (const Step& step :
             {Step{0, ""}, Step{3, "BtnTips"}, Step{4, "BtnBack"}, Step{21, ""}, Step{31, ""}}) {
            const std::string where = std::to_string(shape.width) + "x" + std::to_string(shape.height) +
                                      ", level " + std::to_string(std::max(step.level, 1));
            GameSession::Settings settings{.width = shape.width, .height = shape.height};
            settings.safeArea = {0, 0, static_cast<float>(shape.width),
                                 static_cast<float>(shape.height - shape.notch)};
            SavedGame play(step.level, {}, settings);
            if (step.level == 0) {
                ASSERT_TRUE(play.WaitForOpening()) << where;
            } else {
                ASSERT_TRUE(play.PlayFromHome()) << where;
            }
            play.game->RunFor(0.5);
            ASSERT_TRUE(PanelGuide::Ins) << where;
            const PanelGuide& guide = *PanelGuide::Ins;
            const Box text = OnScreen(*guide.desPos);
            const Box window = OnScreen(guide.m_rect->Object());
            EXPECT_LE(text.top, shape.height - shape.notch) << where << ": the text is under the notch";
            EXPECT_GE(text.bottom, 0) << where;

            const std::vector<Box> badges = StripBadges();
            EXPECT_FALSE(badges.empty()) << where;
            for (const Box& badge : badges) {
                EXPECT_FALSE(text.Overlaps(badge))
                    << where << ": the text covers a count " << Describe(badge);
                EXPECT_FALSE(window.Overlaps(badge))
                    << where << ": the frame " << Describe(window) << " covers a count " << Describe(badge);
            }

            if (step.button.empty()) {
                // The finger rests on the piece and slides down from it to the hole: the text stands
                // above the piece by more than the finger's tip reaches up.
                const Cell3D* piece = guide.m_targetCell.Get();
                ASSERT_NE(piece, nullptr) << where;
                const Vec2 at = FieldHands::OnScreen(piece->GetTransform().Position());
                const float scale = static_cast<float>(shape.width) / 1080;
                EXPECT_GT(text.bottom, at.y + 40 * scale)
                    << where << ": the text " << Describe(text) << " stands in the finger's way at " << at.y;
            } else {
                SceneObject* button = play.game->Find(step.button);
                ASSERT_NE(button, nullptr) << where;
                SceneObject* badge = GameSession::FindUnder(*button, "Count");
                ASSERT_NE(badge, nullptr) << where;
                EXPECT_TRUE(window.Holds(OnScreen(*badge)))
                    << where << ": the frame " << Describe(window) << " cuts the badge "
                    << Describe(OnScreen(*badge));
            }
        }
    }
}

}  // namespace
}  // namespace velmora
