// The special-offer points stay closed in the real game: every road that asks one (the home page,
// the buy-props dialog and the shop closed without a purchase, a failed level) shows no offer and
// leaves the offer rotation untouched.

#include <gtest/gtest.h>

#include "tests/app/saved_game.h"
#include "tests/support/log_capture.h"
#include "ui/dialogs/panel_fail.h"
#include "ui/home/panel_home.h"
#include "ui/shop/panel_shop.h"
#include "ui/shop/panel_special_packages.h"

namespace velmora {
namespace {

Data& Game() {
    return SavedGame::Game();
}

void ExpectNoOffer(const GameSession& game, const char* road) {
    EXPECT_EQ(game.Component<PanelSpecialPackages>(), nullptr) << road;
    EXPECT_EQ(game.Component<ItemHomeGift>(), nullptr) << road;
    for (int point = 1; point <= 6; ++point) {
        EXPECT_EQ(Game().GetGiftInfoById(point, "GIFT_TYPE_IDX", -1), -1) << road << ", point " << point;
        EXPECT_EQ(Game().GetGiftInfoById(point, "GIFT_REAL_ID", -1), -1) << road << ", point " << point;
    }
}

TEST(OffersPlayTest, EveryRoadThatAsksForAnOfferFindsItsPointClosed) {
    LogCapture log;
    SavedGame play(6, {{"Prop1", 0}});
    GameSession& game = *play.game;
    game.RunFor(1);
    ASSERT_NE(game.Component<PanelHome>(), nullptr);
    ExpectNoOffer(game, "home page");

    ASSERT_TRUE(play.PlayFromHome());
    ASSERT_NE(game.Find("BtnTips"), nullptr);
    game.Tap(*game.Find("BtnTips"));
    ASSERT_TRUE(play.game->TapButton("PanelPurchaseItems(Clone)", "Btn_Close"))
        << "no hints: the offer to buy";
    game.RunFor(1);
    ExpectNoOffer(game, "buy dialog closed");

    game.RunFor(SavedGame::LeftSeconds() + 1.5);
    ASSERT_NE(game.Component<PanelFail>(), nullptr);
    ExpectNoOffer(game, "level failed");

    ASSERT_TRUE(play.game->TapButton("PanelFail(Clone)", "Btn_GoldContinue")) << "too little gold: the shop";
    game.RunFor(0.5);
    ASSERT_NE(game.Component<PanelShop>(), nullptr);
    ASSERT_TRUE(play.game->TapButton("PanelShop(Clone)", "Btn_Close"));
    game.RunFor(1);
    EXPECT_EQ(game.Component<PanelShop>(), nullptr);
    ExpectNoOffer(game, "shop closed");
    EXPECT_NE(game.Component<PanelFail>(), nullptr) << "the fail dialog stays";
}

}  // namespace
}  // namespace velmora
