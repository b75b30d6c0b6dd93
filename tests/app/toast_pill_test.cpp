// The toast's pill in the real game: it hugs its notice, a short one snugly and a long one wrapped
// onto two lines, each time with the same margin round the text.

#include <gtest/gtest.h>

#include "engine/ui/rect_layout.h"
#include "tests/app/saved_game.h"
#include "tests/support/log_capture.h"
#include "ui/toasts/toask.h"

namespace velmora {
namespace {

struct Shown {
    Vec2 pill;
    Vec2 line;
};

Shown ShowToast(SavedGame& play, int id) {
    Toask::Show(id);
    play.game->Step(3);
    Shown shown;
    const std::vector<Toask*> toasts = play.game->GetWorld().FindAll<Toask>(false);
    EXPECT_FALSE(toasts.empty()) << id;
    if (toasts.empty()) return shown;
    SceneObject& toast = toasts.back()->Object();
    SceneObject* pill = GameSession::FindUnder(toast, "Pill");
    SceneObject* line = GameSession::FindUnder(toast, "Label");
    EXPECT_TRUE(pill && line);
    if (!pill || !line) return shown;
    shown.pill = pill->GetComponent<RectLayout>()->Size();
    shown.line = line->GetComponent<RectLayout>()->Size();
    play.game->RunFor(2);  // gone before the next one
    return shown;
}

TEST(ToastPillTest, ThePillHugsItsNoticeWithTheSameMargin) {
    LogCapture log;
    SavedGame play(6);
    play.game->RunFor(1);
    const Shown gold = ShowToast(play, 2);   // "Not enough gold!"
    const Shown video = ShowToast(play, 3);  // "No video is ready, try again later."
    for (const Shown& shown : {gold, video}) {
        EXPECT_NEAR(shown.pill.x - shown.line.x, 120, 0.5f);
        EXPECT_NEAR(shown.pill.y - shown.line.y, 56, 0.5f);
        EXPECT_GT(shown.line.x, 100) << "the line has its text's width";
        EXPECT_LE(shown.line.x, 800) << "and wraps within the screen";
    }
    EXPECT_LT(gold.pill.x, 700) << "a short notice takes a short pill";
    EXPECT_LT(gold.pill.x, video.pill.x);
    EXPECT_GT(video.line.y, gold.line.y * 1.6f) << "a long one wraps onto a second line";
}

}  // namespace
}  // namespace velmora
