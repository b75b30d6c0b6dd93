// The main menu walked through pointer events only: swipes with their snapping rule, the tabs, a
// swipe over the rank list, and swipes and taps on the play button.

#include <gtest/gtest.h>

#include <any>
#include <fstream>
#include <sstream>

#include "content/save/local_data.h"
#include "core/events/message_dispatcher.h"
#include "core/screen/canvas_width.h"
#include "engine/ui/widgets.h"
#include "gameplay/level/data.h"
#include "tests/app/game_session.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_folder.h"
#include "ui/dialogs/panel_pause.h"
#include "ui/loading/panel_loading_level.h"
#include "ui/pages/menu_bars.h"
#include "ui/pages/panel_main_scroll_view.h"

namespace velmora {
namespace {

// Each test gets a fresh game over a temporary folder of its own, saved at level 3 with five
// energy, and finds out where it is from the strip's x alone. Pages count from the left: 0 is the
// shop, 1 home, 2 the rank list.
class MainPagesTest : public testing::Test {
protected:
    void SetUp() override {
        // The save has to lie in the folder before the session is built on it. The strip is
        // asserted last because StripX() dereferences it without a check.
        GameSession::WriteSave(data.Path(), {{"LevelIndex", 3}, {"power", 5}});
        game = std::make_unique<GameSession>(GameSession::Settings{.dataFolder = data.Path()});
        game->RunFor(1);
        ASSERT_NE(MainPageMoveTarget::Strip(), nullptr);
    }
    // The game goes first, while its folder and the log capture still exist.
    void TearDown() override { game.reset(); }

    float W() const { return *CanvasWidth::width; }
    float StripX() const { return MainPageMoveTarget::Strip()->GetTransform().LocalPosition().x; }
    // The page the strip rests on, or -1 between pages.
    int Page() const {
        // Page n rests at x = -n * W(): with a width of 1000, x = -2000 is page 2 and x = -1500 is
        // none. One unit of slack takes up rounding.
        for (int page = 0; page < 3; ++page) {
            if (std::abs(StripX() + W() * static_cast<float>(page)) < 1) return page;
        }
        return -1;
    }
    SceneObject& Required(std::string_view name) const {
        // An ASSERT macro cannot be used in a function that returns a value, so a missing object
        // throws, and gtest reports that as a failure of the test.
        SceneObject* found = game->Find(name);
        if (!found) throw std::runtime_error("no " + std::string(name));
        return *found;
    }
    // A sideways swipe from `from` by a share of the screen's width, then time for the glide.
    void Swipe(Vec2 from, float share) {
        // A negative share moves the strip left, towards the higher page numbers.
        game->Drag(from, from + Vec2{share * static_cast<float>(Screen::Width()), 0});
        game->RunFor(0.5);
    }
    // An empty stretch of the home page, between the title and the toy box.
    Vec2 Sky() const {
        const Vec2 title = GameSession::ScreenPosition(Required("PanelHome(Clone)/Title"));
        const Vec2 logo = GameSession::ScreenPosition(Required("PanelHome(Clone)/Logo"));
        return (title + logo) * 0.5f;
    }

    LogCapture log;
    TempFolder data;
    std::unique_ptr<GameSession> game;
};

TEST_F(MainPagesTest, ASwipeGoesOnePageWhenItLeftTheChosenPageByATenthOfTheWidth) {
    struct Case {
        float share;
        int page;
    };
    // From home: a short swipe returns, a tenth of the width goes on, a long one reaches the nearest.
    for (const Case& test :
         {Case{-0.15f, 2}, Case{-0.05f, 1}, Case{0.15f, 0}, Case{-0.6f, 2}, Case{0.6f, 0}}) {
        Required("Btn_Home");
        // The case before may have ended on another page, so each one starts again from home, at x
        // = -W(). A share of -0.15 then passes the tenth and goes on to page 2, -0.05 falls back
        // to 1, and 0.6 leaves the strip near -0.4 W(), nearest to page 0.
        game->Tap(Required("Btn_Home"));
        game->RunFor(0.5);
        ASSERT_EQ(Page(), 1);
        Swipe(test.share < 0 ? Sky() : GameSession::ScreenPosition(Required("PanelHome(Clone)/Logo")),
              test.share);
        EXPECT_EQ(Page(), test.page) << "swipe of " << test.share;
        // currX holds the resting place as a whole number, hence the cast of the expected value.
        EXPECT_EQ(*MainPageMoveTarget::currX, static_cast<int>(-W() * static_cast<float>(test.page)));
    }
}

TEST_F(MainPagesTest, TheStripStopsALittlePastEitherEndAndSnapsBack) {
    game->Tap(Required("Btn_Rank"));
    game->RunFor(0.5);
    const Vec2 row = GameSession::ScreenPosition(Required("PanelRank(Clone)/Title"));
    game->Press(row);
    for (int i = 1; i <= 10; ++i)
        game->MoveTo(row - Vec2{0.05f * static_cast<float>(i) * Screen::Width(), 0});
    // The pointer has gone half a width left in ten moves, yet the strip stands only 0.07 of a
    // width past the last page at -2 W(). This must be read before the release, which lets it
    // glide back.
    EXPECT_NEAR(StripX(), -2.07f * W(), 0.5f);
    game->Release(row - Vec2{0.5f * Screen::Width(), 0});
    game->RunFor(0.5);
    EXPECT_EQ(Page(), 2);
}

TEST_F(MainPagesTest, TabsGlideToTheirPageAndMoveTheHighlight) {
    int announced = 0;
    // The delegate has a name because removeEvent is given the same one at the end. The pointer
    // form of any_cast yields null for another type, so only messages carrying a
    // CommonChooseMoveType are counted.
    const DispathMethod::MethodDelgate count = [&announced](const std::any& obj) {
        if (std::any_cast<CommonChooseMoveType>(&obj)) ++announced;
    };
    DispathMethod::registerEvent("CommonChooseMoveEventTarget", count);
    auto* bar = game->Component<ItemHomeBottomBar>();
    ASSERT_NE(bar, nullptr);

    game->Tap(Required("Btn_Rank"));
    game->RunFor(0.5);
    EXPECT_EQ(Page(), 2);
    EXPECT_EQ(bar->_posPreX, bar->_ListX[2]);
    EXPECT_NEAR(bar->_light->GetTransform().LocalPosition().x, bar->_ListX[2], 0.01f)
        << "the highlight stays moved";
    EXPECT_EQ(announced, 2) << "at once and 0.1 s later";

    game->Tap(Required("Btn_Shop"));
    game->RunFor(0.5);
    EXPECT_EQ(Page(), 0);

    game->Tap(Required("Btn_Home"));
    game->RunFor(0.5);
    // Counting starts anew with home already chosen: a tap on the current tab still announces
    // twice and leaves both page and highlight in place.
    announced = 0;
    game->Tap(Required("Btn_Home"));
    game->RunFor(0.5);
    EXPECT_EQ(Page(), 1);
    EXPECT_EQ(announced, 2);
    EXPECT_EQ(bar->_posPreX, bar->_ListX[1]);
    // The handler refers to the local counter, so it has to be taken off before that goes out of
    // scope.
    DispathMethod::removeEvent("CommonChooseMoveEventTarget", count);
}

TEST_F(MainPagesTest, ASwipeMayStartOnThePlayButtonAndATapStartsTheLevel) {
    const Vec2 play = GameSession::ScreenPosition(Required("Btn_Play"));
    // A fifth of the width is past the tenth that turns a page, so the same gesture proves both
    // that the strip moves and that the button under it does not fire.
    Swipe(play, -0.2f);
    EXPECT_EQ(Page(), 2);
    EXPECT_EQ(LocalData::power(), 5) << "a swipe is no tap";
    game->Tap(Required("Btn_Home"));
    game->RunFor(0.5);

    const Vec2 at = GameSession::ScreenPosition(Required("Btn_Play"));
    // The second tap comes with no waiting time in between and must not take energy again: 5
    // becomes 4, not 3. The position is read once beforehand, so it does not depend on the button
    // still being there.
    game->Tap(at);
    game->Tap(at);
    EXPECT_EQ(LocalData::power(), 4) << "one energy, however often it is pressed";
    game->RunFor(0.5);
    EXPECT_EQ(PanelMainScrollView::i->Get(), nullptr) << "the menu has gone";
    EXPECT_EQ(Singleton<Data>::i()->gameState, GameState::game);
}

TEST_F(MainPagesTest, WithoutEnergyPlayTakesNothingAndStaysOnTheMenu) {
    LocalData::Setpower(0);
    game->Tap(Required("Btn_Play"));
    game->RunFor(0.5);
    EXPECT_EQ(LocalData::power(), 0);
    EXPECT_NE(PanelMainScrollView::i->Get(), nullptr);
}

TEST_F(MainPagesTest, OverTheRankListASidewaysDragTurnsPagesAndAnUpAndDownOneScrolls) {
    game->Tap(Required("Btn_Rank"));
    game->RunFor(0.5);
    SceneObject& list = Required("PanelRank(Clone)/List");
    auto* view = list.GetComponent<ScrollView>();
    ASSERT_NE(view, nullptr);
    SceneObject& content = Required("PanelRank(Clone)/List/Viewport/Content");
    const Vec2 row = GameSession::ScreenPosition(*content.Children().at(1));

    // The content's own y is compared, not the strip's, since a drag along y must move the list
    // and leave the page alone.
    const float before = content.GetTransform().LocalPosition().y;
    game->Drag(row, row + Vec2{0, 300});
    game->RunFor(0.5);
    EXPECT_GT(content.GetTransform().LocalPosition().y, before + 100) << "the list scrolled";
    EXPECT_EQ(Page(), 2) << "the strip went back to the rank page";

    // The list has scrolled, so the place of a row is read again before it is pressed.
    const Vec2 again = GameSession::ScreenPosition(*content.Children().at(4));
    game->Press(again);
    for (int i = 1; i <= 12; ++i)
        game->MoveTo(again + Vec2{0.02f * static_cast<float>(i) * Screen::Width(), 0});
    // Checked with the pointer still down, after twelve moves that add up to 0.24 of the width.
    // The list is switched off only for the length of the drag, and is expected back on after the
    // release.
    EXPECT_FALSE(view->Enabled()) << "the list keeps still while the strip moves";
    // The bound is -1.9 W(), a tenth of the width away from the rank page, which is enough for the
    // release to turn to page 1.
    EXPECT_GT(StripX(), -2 * W() + 0.1f * W());
    game->Release(again + Vec2{0.24f * Screen::Width(), 0});
    game->RunFor(0.5);
    EXPECT_TRUE(view->Enabled());
    EXPECT_EQ(Page(), 1);
}

TEST_F(MainPagesTest, ATapOnTheShopPageTellsTheShopWasOpened) {
    // Every record of the analytics service is a line of its file, written at the frame's end.
    const auto opened = [this] {
        // The whole file is read afresh on every call, and a file that cannot be opened counts as
        // 0. Searching on from at + 1 moves past the match just counted.
        std::ifstream file(data.Path() / "analytics.jsonl");
        std::stringstream text;
        text << file.rdbuf();
        int count = 0;
        for (size_t at = text.str().find("Shoping_Open"); at != std::string::npos;
             at = text.str().find("Shoping_Open", at + 1))
            ++count;
        return count;
    };
    game->Tap(Required("Btn_Shop"));
    game->RunFor(0.5);
    // Taken after the tab has been tapped, so a record made on the way to the page does not count
    // towards the one expected from the tap.
    const int before = opened();
    game->Tap(GameSession::ScreenPosition(Required("PanelShop(Clone)/Title")));
    game->RunFor(0.5);
    EXPECT_EQ(Page(), 0);
    EXPECT_EQ(opened(), before + 1);
}

TEST_F(MainPagesTest, TheSettingsButtonOpensTheSettings) {
    game->Tap(Required("Btn_Settings"));
    game->RunFor(0.5);
    EXPECT_NE(game->Component<PanelPause>(), nullptr);
}

TEST_F(MainPagesTest, TheWayHomeMakesTheMenuAtOnceAndItsPagesAfterTheLastStep) {
    // The old menu has to be gone first, or the check that EntryHome() makes one at once would
    // pass on the old instance.
    PanelMainScrollView::DestroyInstance();
    game->Step();
    PanelLoadingLevel::EntryHome();
    ASSERT_NE(PanelMainScrollView::i->Get(), nullptr) << "made at once";
    EXPECT_EQ(game->Find("PanelHome(Clone)"), nullptr);
    // Steps are counted here instead of seconds, because the test pins the moment: no home page
    // after 10 steps, and one after 13.
    game->Step(10);
    EXPECT_EQ(game->Find("PanelHome(Clone)"), nullptr) << "filled at tick 9";
    game->Step(3);
    EXPECT_NE(game->Find("PanelHome(Clone)"), nullptr) << "one fixed step after tick 9";
    game->RunFor(0.5);
    EXPECT_EQ(Page(), 1);
}

}  // namespace
}  // namespace velmora
