// The chest opening, the piggy bank after a win and on its own, and the skin panel, driven through
// their handlers over the built content.

#include <gtest/gtest.h>

#include "content/settings/settings_assets.h"
#include "content/tables/Mat.h"
#include "content/tables/Model.h"
#include "core/effects/effect_objects.h"
#include "core/transitions/panel_transitions.h"
#include "gameplay/field/gravity_system.h"
#include "tests/ui/shop/shop_fixture.h"
#include "ui/rewards/chest_panel.h"
#include "ui/rewards/pig_win_panel.h"
#include "ui/rewards/piggy_bank_panel.h"
#include "ui/rewards/skin_unlock_panel.h"

namespace velmora {
namespace {

// Drives each reward panel the way play would: create it, hand it its data with SetInit, let time
// pass with Run, then call a button handler directly. Results are read from the stored gold, props
// and counters, from toasts, and from the objects left in the world. Gold starts at zero, so
// amounts can be checked as absolute figures. Stored values and live panels carry over between the
// cases of a loop, so each case resets what it reads and gets rid of its panel.
class RewardTest : public PanelTest {
protected:
    RewardTest() { LocalData::SetGold(0); }

    static std::vector<MatInfo> Goods(std::initializer_list<std::pair<int, int>> goods) {
        std::vector<MatInfo> list;
        for (const auto& [id, count] : goods) {
            // Copies the table row before changing the count, so the shared table keeps its own
            // figure. The id must have a row, as the result is dereferenced unchecked.
            MatInfo good = *MatInfo::GetInfoById(id);
            good.count = count;
            list.push_back(good);
        }
        return list;
    }
    // Searches the whole world, not one chest, so a chest left over from an earlier case would add
    // its rewards to the list.
    static std::vector<ItemMat*> Rewards() { return World::Current().FindAll<ItemMat>(); }
};

TEST_F(RewardTest, ChestRewardsComeOutOneByOneIntoARowCentredOnTheChest) {
    // Neighbours are 250 apart and the row is centred on 0. An odd count starts in the middle and
    // an even one at -125 and 125, with later rewards going outwards: four give -125, 125, -375,
    // 375. The positions are listed in order of appearance, not from left to right.
    const struct {
        BoxType box;
        int count;
        double firstAt;
        std::vector<float> xs;
    } cases[] = {
        {BoxType::Gold, 1, 1.1, {0}},
        {BoxType::Blue, 2, 1.5, {-125, 125}},
        {BoxType::Blue, 3, 1.5, {0, 250, -250}},
        {BoxType::Gold, 4, 1.1, {-125, 125, -375, 375}},
    };
    for (const auto& c : cases) {
        std::vector<MatInfo> goods;
        for (int i = 0; i < c.count; ++i) goods.push_back(Goods({{1, 100 * (i + 1)}})[0]);
        PanelBaoxiang* chest = PanelBaoxiang::Create();
        const SceneObject* dimmer = chest->Object().Children().front();
        EXPECT_EQ(dimmer->Name(), "PanelBlackMask(Clone)") << "the shared dimmer lies behind the chest";
        EXPECT_NE(dimmer->GetComponent<IgnoreTransition>(), nullptr);
        chest->SetInit(goods, c.box, "");
        Run(c.firstAt - 0.1);
        EXPECT_TRUE(Rewards().empty()) << "the chest opens first";
        EXPECT_FALSE(chest->m_parent->ActiveSelf());
        // Rewards follow 0.4 s apart. For four from a gold chest the last is due at 1.1 + 1.2 =
        // 2.3 s, and the clock stands at 2.9 s after this run. A single one ends at 1.7 s, just
        // past the 1.6 s at which the controls appear.
        Run(0.2 + 0.4 * (c.count - 1) + 0.5);
        const std::vector<ItemMat*> out = Rewards();
        ASSERT_EQ(out.size(), c.xs.size());
        for (size_t i = 0; i < out.size(); ++i) {
            const Vec2 at = out[i]->Object().GetComponent<RectLayout>()->anchoredPosition;
            EXPECT_NEAR(at.x, c.xs[i], 0.01) << c.count << " rewards, reward " << i;
            EXPECT_NEAR(at.y, 400, 0.01);
            EXPECT_EQ(out[i]->m_count->text, "x" + std::to_string(100 * (i + 1)));
        }
        EXPECT_TRUE(chest->m_parent->ActiveSelf()) << "the controls after 1.6 s";
        World::Current().Destroy(chest->Object());
        Frame();
    }
}

TEST_F(RewardTest, CollectingAChestGrantsOnceAndMovesTheCountersOn) {
    const struct {
        BoxType box;
        int levelBoxes, starBoxes;
    } cases[] = {{BoxType::Blue, 1, 0}, {BoxType::Gold, 0, 1}};
    for (const auto& c : cases) {
        LocalData::SetGold(0);
        LocalData::SetLevelBoxCount(0);
        LocalData::SetStarBoxCount(0);
        LocalData::SetStarChestBox(3);
        LocalData::SetStarChestBoxStar(40);
        int* stars = Heard("ItemUpdataTotalStarUpdata");
        PanelBaoxiang* chest = PanelBaoxiang::Create();
        chest->SetInit(Goods({{1, 300}, {2, 1}}), c.box, "box_1");
        // Long enough for both rewards to be out: even the blue chest shows its second at about
        // 1.9 s.
        Run(2.5);
        chest->Btn_Get();
        // A second press and a video result arriving after the collection must both be ignored;
        // otherwise the gold would pass 300 and the counters would move twice.
        chest->Btn_Get();
        chest->AdCallBack(AdResult::Succ);
        EXPECT_EQ(Game().Gold(), 300);
        EXPECT_EQ(LocalData::LevelBoxCount(), c.levelBoxes);
        EXPECT_EQ(LocalData::StarBoxCount(), c.starBoxes);
        EXPECT_EQ(LocalData::StarChestBox(), 4) << "either chest moves the star chest on";
        // Only the gold chest uses up the collected stars; the blue one leaves the 40 in place.
        EXPECT_EQ(LocalData::StarChestBoxStar(), c.box == BoxType::Gold ? 0 : 40);
        EXPECT_EQ(*stars, 1);
        Run(0.4);
        EXPECT_EQ(PanelBaoxiang::i.Get(), nullptr);
    }
}

TEST_F(RewardTest, AWatchedVideoDoublesTheChestAndAMissedOneChangesNothing) {
    PanelBaoxiang* chest = PanelBaoxiang::Create();
    chest->SetInit(Goods({{1, 300}, {6, 2}}), BoxType::Blue, "");
    Run(2.5);
    chest->Btn_Ad();
    EXPECT_TRUE(ToastShown("No video is ready, try again later."));
    Ads();
    // Read before the video, so the gain can be checked as a difference: two of good 6, doubled,
    // add 4.
    const int freeze = Game().Prop3();
    chest->Btn_Ad();
    FinishVideo(false);
    EXPECT_EQ(Game().Gold(), 0);
    EXPECT_FALSE(chest->IsClosing());

    Run(0.7);
    chest->Btn_Ad();
    FinishVideo(true);
    EXPECT_EQ(Game().Gold(), 600);
    EXPECT_EQ(Game().Prop3(), freeze + 4);
    EXPECT_TRUE(ToastShown("Reward received!"));
    // Doubling is applied to what is granted, not written back, so both the list and the label on
    // the reward still say 300.
    EXPECT_EQ(chest->m_awakeList[0].count, 300) << "the list keeps the single counts";
    EXPECT_EQ(Rewards()[0]->m_count->text, "x300");
    chest->Btn_Get();
    EXPECT_EQ(Game().Gold(), 600) << "a collected chest grants nothing more";
    EXPECT_EQ(LocalData::LevelBoxCount(), 1);
}

TEST_F(RewardTest, ThePiggyBankEmptiesOnlyOnceItHoldsEnough) {
    const int enough = ConfigOther::i()->m_pigPer1;
    // One short of the limit is refused and, further down, exactly the limit is accepted, which
    // pins the comparison to "at least".
    Game().SetPig_Gold(enough - 1);
    PanelPiggyBank* bank = PanelPiggyBank::Create();
    bank->SetInit();
    EXPECT_EQ(bank->des->outlineColor, (Color{0.5f, 0.5f, 0.5f, 1})) << "the button's label greys";
    // The grey label is only a look: the handler still answers, with a toast, and leaves the gold
    // and the panel as they were.
    bank->Btn_Buy();
    EXPECT_TRUE(ToastShown("Not enough gold in the piggy bank yet."));
    EXPECT_EQ(Game().Pig_Gold(), enough - 1);
    EXPECT_FALSE(bank->IsClosing());
    World::Current().Destroy(bank->Object());
    Frame();

    int* emptied = Heard("ItemUpdataPigGoldUpdata");
    Game().SetPig_Gold(enough);
    // Starting from 10 shows that the payout is added to the gold in hand and does not replace it.
    // The second press must not pay again.
    LocalData::SetGold(10);
    bank = PanelPiggyBank::Create();
    bank->SetInit();
    bank->Btn_Buy();
    bank->Btn_Buy();
    EXPECT_EQ(Game().Gold(), 10 + enough);
    EXPECT_EQ(Game().Pig_Gold(), 0);
    EXPECT_TRUE(ToastShown("Piggy bank gold collected!"));
    EXPECT_EQ(*emptied, 1);
    EXPECT_TRUE(bank->IsClosing());
}

TEST_F(RewardTest, ThePiggyAfterAWinRollsToTheNewGoldAndLeavesAfterTwoSeconds) {
    const int full = ConfigOther::i()->m_pigPer2;
    const struct {
        int before, after;
        const char* atOne;
        const char* atEnd;
        // The fill is the new gold over the capacity. The float literal in the first row matters,
        // as dividing two ints would cut the fraction off.
        float barEnd;
    } cases[] = {
        {1000, 1500, "1,000", "1,500", 1500.0f / full},
        {full - 500, full, nullptr, "FULL", 1},
        {full, full, "FULL", "FULL", 1},
    };
    for (const auto& c : cases) {
        // The figure last shown is kept apart from the real amount: the roll starts from this one
        // and ends at the stored gold.
        Game().m_showPigGold = c.before;
        Game().SetPig_Gold(c.after);
        PanelPigWin* panel = PanelPigWin::Create();
        panel->SetInit();
        Run(0.9);
        // A null entry skips the early check for the row that rolls up to FULL.
        if (c.atOne) {
            EXPECT_EQ(panel->TextPig->text, c.atOne) << c.before;
        }
        Run(0.9);
        EXPECT_EQ(panel->TextPig->text, c.atEnd) << c.before;
        EXPECT_NEAR(panel->m_bar->fillAmount, c.barEnd, 1e-3);
        EXPECT_FALSE(panel->IsClosing()) << "still shown before 2 s";
        // The runs add up to 1.8 s at the check before and 2.05 s here, on either side of the 2 s
        // limit.
        Run(0.25);
        EXPECT_TRUE(panel->IsClosing()) << "gone after 2 s";
        Run(0.3);
        EXPECT_EQ(PanelPigWin::i.Get(), nullptr);
    }
}

TEST_F(RewardTest, TheSkinPanelShowsARollerForEachKindAndHidesTheRest) {
    PanelCubeUnlock* panel = PanelCubeUnlock::Create(LayerControl::UI3D.Get());
    panel->SetInit(1);
    int shown = 0;
    for (const auto& roller : panel->_listRoll) shown += roller->Object().ActiveSelf() ? 1 : 0;
    EXPECT_EQ(shown, std::min<int>(12, static_cast<int>(panel->_listRoll.size())));
    const UIRoller& first = *panel->_listRoll[0];
    ASSERT_NE(first.m_renderer.Get(), nullptr);
    ASSERT_NE(first.Model(), nullptr) << "shows the model of its kind";
    EXPECT_EQ(first.Model()->name, ModelInfo::GetInfoById(61)->m_model);
    // The model is centred on its own origin; off centre it would swing round in the slot instead
    // of turning in place.
    EXPECT_NEAR(first.Model()->bounds.Center().x, 0, 1e-4) << "turns about its middle";
    EXPECT_GE(first.m_renderer->extent, 0.4f) << "the whole model fits the slot";
    Run(1.5);
    EXPECT_NEAR(first.Turned(), 180, 2) << "half a turn in 1.5 s";
    // The turn runs at 120 degrees a second and is subtracted from a starting angle of 30, giving
    // -150 after 1.5 s. It is applied to the renderer, so the slot's own transform keeps its zero
    // angles.
    EXPECT_NEAR(first.m_renderer->rotation.y, 30 - 180, 2);
    EXPECT_EQ(first.Object().GetTransform().LocalEulerAngles(), Vec3(0, 0, 0)) << "the slot stays upright";
    panel->Btn_Close();
    EXPECT_TRUE(panel->IsClosing());
}

TEST_F(RewardTest, TheSkinPanelOpensWithABlockChestThatBurstsThrowsItsBlocksUpAndGoes) {
    PanelCubeUnlock* panel = PanelCubeUnlock::Create(LayerControl::UI3D.Get());
    panel->SetInit(1);
    const std::vector<SpineFangkuaibaoxiang*> chests = World::Current().FindAll<SpineFangkuaibaoxiang>();
    ASSERT_EQ(chests.size(), 1u);
    EXPECT_EQ(chests[0]->Object().Parent(), &panel->Object()) << "drawn over the new pieces";
    std::vector<GravitySystem*> blocks;
    // The blocks sit two levels down, among the children of the chest's children, and are
    // recognised by their GravitySystem.
    for (SceneObject* bits : chests[0]->Object().Children()) {
        for (SceneObject* child : bits->Children()) {
            if (auto* block = child->GetComponent<GravitySystem>()) blocks.push_back(block);
        }
    }
    ASSERT_EQ(blocks.size(), 6u);
    Run(0.4);
    for (const GravitySystem* block : blocks)
        EXPECT_FALSE(block->Object().ActiveSelf()) << "not before the burst";
    // Taken while the blocks are still hidden, so it is the height they start from, against which
    // both the downward throw and the rise are measured.
    const float startY = blocks[0]->GetTransform().Position().y;
    Run(0.1);
    for (const GravitySystem* block : blocks) EXPECT_TRUE(block->Object().ActiveSelf()) << "out at the burst";
    EXPECT_LT(blocks[0]->GetTransform().Position().y, startY) << "thrown downwards first";
    Run(0.35);
    int arrived = 0;
    for (const GravitySystem* block : blocks) {
        // A block that still has its gravity point is on its way, so only those that have lost it
        // are counted and checked for height.
        if (block->m_gravityPoint) continue;
        ++arrived;
        EXPECT_GT(block->GetTransform().Position().y, startY) << "up in the light above the chest";
    }
    EXPECT_GE(arrived, 4) << "most blocks reach the light before the chest goes";
    // Brings the clock to 1.05 s, past the chest's end. The block pointers gathered above belong
    // to the chest and must not be used after this run.
    Run(0.2);
    EXPECT_TRUE(World::Current().FindAll<SpineFangkuaibaoxiang>().empty()) << "gone after 1 s";
    EXPECT_TRUE(panel->_listRoll[0]->Object().ActiveSelf()) << "the pieces stay";
}

}  // namespace
}  // namespace velmora
