// The four props pressed on the prop bar of the real game: on the level that opens each, where the
// tutorial asks for it and it is free, and on a later level, where the stocked ones are spent and an
// empty stock offers to buy more.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "core/effects/effect_objects.h"
#include "engine/effects/trail_emitter.h"
#include "engine/graphics/render_module.h"
#include "gameplay/bars/item_bottom_bar.h"
#include "gameplay/bars/item_ice_buff.h"
#include "tests/app/saved_game.h"
#include "tests/support/log_capture.h"
#include "ui/shop/panel_purchase_items.h"

namespace velmora {
namespace {

Data& Game() {
    return SavedGame::Game();
}

int Marked() {
    int marked = 0;
    for (const Ref<Cell3D>& cell : Game().m_cells) {
        if (!cell || !cell->m_hasMark) continue;
        ++marked;
        EXPECT_GE(Game().CheckInNowTarget(cell->m_id), 0) << "only pieces of the wave are marked";
    }
    return marked;
}

int Stock(int prop) {
    return prop == 1 ? Game().Prop1() : prop == 2 ? Game().Prop2() : Game().Prop3();
}

int Uses(int prop) {
    const int uses[] = {Game().Item_0, Game().Item_1, Game().Item_2, Game().Item_3};
    return uses[prop];
}

// The pieces that rise by more than `by` within half a second.
int Rising(SavedGame& play, float by) {
    std::map<const Cell3D*, float> start;
    for (const Ref<Cell3D>& cell : Game().m_cells) start[cell.Get()] = cell->GetPosY();
    std::map<const Cell3D*, bool> rose;
    for (int frame = 0; frame < 30; ++frame) {
        play.game->Step();
        for (const Ref<Cell3D>& cell : Game().m_cells) {
            if (cell && cell->GetPosY() > start[cell.Get()] + by) rose[cell.Get()] = true;
        }
    }
    return static_cast<int>(rose.size());
}

// The streak that the magnet's glow leaves behind the piece it pulls: the points it has laid, longest
// along the box's depth, in which the piece flies to the hole.
float StreakLength() {
    float longest = 0;
    for (const Ref<Cell3D>& cell : Game().m_cells) {
        const ItemRecieveFX* glow = cell ? cell->m_autoTx.Get() : nullptr;
        const SceneObject* streak = glow ? glow->Object().Find("Streak") : nullptr;
        const TrailEmitter* trail = streak ? streak->GetComponent<TrailEmitter>() : nullptr;
        if (!trail || trail->Points().empty()) continue;
        const float z = trail->Points().back().position.z;
        for (const TrailEmitter::Point& point : trail->Points())
            longest = std::max(longest, std::abs(point.position.z - z));
    }
    return longest;
}

// What a use of the prop does to the running level, checked right after its button was tapped.
void ExpectEffect(SavedGame& play, int prop) {
    switch (prop) {
        case 0:
            EXPECT_GT(Rising(play, 0.3f), static_cast<int>(Game().m_cells.size()) / 2)
                << "the pile is thrown up";
            EXPECT_TRUE(ItemBottomBar::i->m_isLockUpset) << "and the shake cools down";
            break;
        case 1:
            EXPECT_EQ(Marked(), 3);
            break;
        case 2: {
            const TargetInfo& first = Game().m_listTargetNow.at(0);
            float streak = 0;
            for (int frame = 0; frame < 30; ++frame) {
                play.game->Step();
                streak = std::max(streak, StreakLength());
            }
            EXPECT_GT(streak, 0.5f) << "the pulled piece leaves a streak on its way";
            play.game->RunFor(2.5);
            EXPECT_EQ(first.m_collectNum, 1) << "a piece of the first target flew in";
            break;
        }
        case 3: {
            EXPECT_TRUE(Game().m_IceOn);
            EXPECT_TRUE(ItemIceBuff::i);
            const float left = SavedGame::LeftSeconds();
            play.game->RunFor(8);
            EXPECT_EQ(SavedGame::LeftSeconds(), left) << "the level timer holds";
            play.game->RunFor(4);
            EXPECT_FALSE(Game().m_IceOn);
            EXPECT_LT(SavedGame::LeftSeconds(), left) << "and runs again once the freeze is over";
            break;
        }
        default:
            FAIL();
    }
}

const char* const kButtons[] = {"BtnUpSet", "BtnTips", "BtnBack", "BtnProp3"};

void Press(SavedGame& play, const char* button) {
    SceneObject* found = play.game->Find(button);
    ASSERT_NE(found, nullptr) << button;
    play.game->Tap(*found);
}

TEST(PropsPlayTest, OnTheLevelThatOpensItTheTutorialAsksForThePropAndItsUseIsFree) {
    LogCapture log;
    for (int prop = 0; prop < 4; ++prop) {
        const int level = 2 + prop;
        SavedGame play(level);
        ASSERT_TRUE(play.PlayFromHome()) << level;
        play.game->RunFor(0.5);
        ASSERT_TRUE(PanelGuide::Ins) << level;
        EXPECT_EQ(PanelGuide::Ins->m_info->target, kButtons[prop]) << "the tutorial frames the prop";
        const int stock = prop > 0 ? Stock(prop) : 0;
        Press(play, kButtons[prop]);
        if (prop == 3) {
            // The freeze's tutorial goes on to the magnet; the chain itself is proven below.
            ASSERT_TRUE(PanelGuide::Ins);
            Press(play, kButtons[2]);
        }
        EXPECT_FALSE(PanelGuide::Ins) << "the tutorial step ends with the press";
        EXPECT_EQ(Uses(prop), 1) << level;
        ExpectEffect(play, prop);
        if (prop > 0) {
            EXPECT_EQ(Stock(prop), stock) << "free on level " << level;
        }
    }
}

float ShakeCooldown() {
    return ItemBottomBar::i->m_CDMaskUpSet->fillAmount;
}

// On the freeze's level the tutorial has two steps: the freeze, then the magnet while the clock stands
// still. While a step shows, the shake's cooldown waits as the level's clock does.
TEST(PropsPlayTest, TheFreezesTutorialGoesOnToTheMagnetWhileTheShakeCooldownWaits) {
    LogCapture log;
    SavedGame play(5);
    ASSERT_TRUE(play.PlayFromHome());
    play.game->RunFor(0.5);
    ASSERT_TRUE(PanelGuide::Ins);
    EXPECT_EQ(PanelGuide::Ins->m_info->m_Id, 5);
    const float waiting = ShakeCooldown();
    EXPECT_GT(waiting, 0);
    EXPECT_LT(waiting, 1) << "the shake cools down from the start of the level";
    play.game->RunFor(2);
    EXPECT_EQ(ShakeCooldown(), waiting) << "held while the step shows";

    const int magnets = Stock(2);
    Press(play, kButtons[3]);
    ASSERT_TRUE(PanelGuide::Ins) << "the freeze leads on to the next step";
    EXPECT_EQ(PanelGuide::Ins->m_info->m_Id, 10);
    EXPECT_EQ(PanelGuide::Ins->m_info->target, kButtons[2]) << "which frames the magnet";
    EXPECT_TRUE(Game().m_IceOn);
    play.game->RunFor(2);
    EXPECT_EQ(ShakeCooldown(), waiting) << "still held on the second step";

    const TargetInfo& first = Game().m_listTargetNow.at(0);
    Press(play, kButtons[2]);
    EXPECT_FALSE(PanelGuide::Ins) << "the last step ends the tutorial";
    EXPECT_FALSE(Game().IsGuideNow);
    EXPECT_EQ(Stock(2), magnets - 1) << "the magnet is spent as on any level after its own";
    play.game->RunFor(3);
    EXPECT_EQ(first.m_collectNum, 1) << "a piece of the first target flew in";
    EXPECT_GT(ShakeCooldown(), waiting) << "the cooldown runs on once the tutorial is over";
}

// A prop button sinks in while held and springs back when let go; the press still uses the prop.
TEST(PropsPlayTest, APropButtonSinksInWhileHeld) {
    LogCapture log;
    SavedGame play(6);
    ASSERT_TRUE(play.PlayFromHome());
    SceneObject* button = play.game->Find(kButtons[1]);
    ASSERT_NE(button, nullptr);
    const Vec2 at = GameSession::ScreenPosition(*button);
    play.game->Press(at);
    play.game->RunFor(0.3);
    EXPECT_NEAR(button->GetTransform().LocalScale().x, 0.95f, 1e-3f);
    play.game->Release(at);
    play.game->RunFor(0.3);
    EXPECT_NEAR(button->GetTransform().LocalScale().x, 1, 1e-3f);
    EXPECT_EQ(Uses(1), 1) << "the hint was used";
}

// The sparks of a hint mark are drawn in the overlay queue, so that the pieces lying over a marked
// one do not hide them; before the hint nothing of the field is.
TEST(PropsPlayTest, TheSparksOfAHintMarkAreDrawnOverThePile) {
    LogCapture log;
    GameSession::Settings settings;
    settings.drawList = true;
    SavedGame play(6, {{"Prop1", 1}}, settings);
    ASSERT_TRUE(play.PlayFromHome());
    RenderModule* render = play.game->GetEngine().Module<RenderModule>();
    ASSERT_NE(render, nullptr);
    const auto overlaid = [&] {
        int sparks = 0;
        for (const ParticleDraw& draw : render->BuildDrawList().particles) {
            if (draw.renderQueue >= kOverlayQueue) sparks += static_cast<int>(draw.billboards.size());
        }
        return sparks;
    };
    EXPECT_EQ(overlaid(), 0);
    Press(play, kButtons[1]);
    play.game->RunFor(1);
    EXPECT_EQ(Marked(), 3);
    EXPECT_GT(overlaid(), 3) << "every mark's sparks are in the overlay queue";
}

TEST(PropsPlayTest, LaterTheStockedPropsAreSpentAndAnEmptyStockOffersToBuyMore) {
    LogCapture log;
    SavedGame play(6, {{"Prop1", 1}, {"Prop2", 1}, {"Prop3", 1}});
    ASSERT_TRUE(play.PlayFromHome());
    ASSERT_FALSE(PanelGuide::Ins);

    // The shake cools down from the start of the level.
    Press(play, kButtons[0]);
    EXPECT_EQ(Game().Item_0, 0);
    play.game->RunFor(5);
    Press(play, kButtons[0]);
    EXPECT_EQ(Game().Item_0, 1);
    ExpectEffect(play, 0);

    for (int prop = 1; prop < 4; ++prop) {
        Press(play, kButtons[prop]);
        EXPECT_EQ(Stock(prop), 0) << prop;
        EXPECT_EQ(Uses(prop), 1) << prop;
        ExpectEffect(play, prop);
        play.game->RunFor(1.5);
        Press(play, kButtons[prop]);
        const PanelPurchaseItems* buy = play.game->Component<PanelPurchaseItems>();
        ASSERT_NE(buy, nullptr) << prop;
        EXPECT_EQ(static_cast<int>(buy->m_type), prop - 1);
        EXPECT_EQ(Uses(prop), 1) << "nothing was used";
        ASSERT_TRUE(play.game->TapButton("PanelPurchaseItems(Clone)", "Btn_Close"));
        play.game->RunFor(1);
        EXPECT_EQ(play.game->Component<PanelPurchaseItems>(), nullptr);
    }
}

}  // namespace
}  // namespace velmora
